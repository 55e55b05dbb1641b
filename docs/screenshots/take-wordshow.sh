#!/usr/bin/env bash
# Re-makes the word show's screenshots from the built program: a fresh copy
# of the program folder under Xvfb, driven with xdotool as a learner would
# (open a list, WORD SHOW, START, full screen, STOP, main).
#   docs/screenshots/take-wordshow.sh [PROGRAM_FOLDER]
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/tests/e2e/lib.sh"
e2e_setup "${1:-$root/build/Zelto5}"

# The main window opens at 32, 55; the display at 0, 0 and the panel at 0, 60.
screen_click() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool click 1; sleep 0.6; }
main_click() { screen_click $((32 + $1)) $((55 + $2)); }
panel_click() { screen_click "$1" $((60 + $2)); }

e2e_start
sleep 0.5

xdotool mousemove 132 165; sleep 0.3; xdotool click --repeat 2 --delay 100 1; sleep 0.6  # "Everyday words"
main_click 577 96     # WORD SHOW
panel_click 68 103    # START
sleep 4.5             # the first word comes after a second, the next after its own time
xdotool mousemove 900 700; sleep 0.3
import -window root -crop 610x55+0+0 "$here/wordshow-strip.png"
import -window root -crop 392x122+0+60 "$here/wordshow-panel.png"

panel_click 24 79     # Full Screen
sleep 3
xdotool mousemove 1270 1010; sleep 0.3
import -window root -resize 640x512 "$here/wordshow-full.png"

panel_click 68 103    # STOP
panel_click 342 103   # main
echo "Screenshots written to $here"
