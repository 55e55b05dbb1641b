#!/usr/bin/env bash
# Re-makes the screenshots in this folder from the built program: a fresh
# copy of the program folder, started under Xvfb and driven with xdotool as
# a learner would (open a list, hover, switch language, open the dialogs).
#   docs/screenshots/take.sh [PROGRAM_FOLDER]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
folder=$(cd "${1:-$root/build/Zelto5}" && pwd)
work=$(mktemp -d)
cp -r "$folder/Data" "$folder/Help" "$work/"
ln -s "$folder/Zelto5" "$work/Zelto5"

Xvfb :0 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:0
program=
cleanup() {
  [[ -n "$program" ]] && kill "$program" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

# The main window opens at 32, 55; positions below are window coordinates.
left=32
top=55
at() { xdotool mousemove $((left + $1)) $((top + $2)); sleep 0.3; }
click() { at "$1" "$2"; xdotool click 1; sleep 0.6; }
shot_main() { import -window root -crop 650x326+$left+$top "$here/$1.png"; }
shot_window() {
  local id
  id=$(xdotool search --sync --onlyvisible --name "$1" | head -1)
  sleep 0.5
  import -window "$id" "$here/$2.png"
}

(cd "$work" && exec ./Zelto5) &
program=$!
xdotool search --sync --onlyvisible --name '^Zelto5$' >/dev/null
sleep 1

at 100 109; xdotool click --repeat 2 --delay 100 1; sleep 0.6  # open "Everyday words"
at 577 146                                                      # hover TRAINING 2
shot_main main-window-en

click 528 16     # the language switch: Russian
at 610 96        # hover WORD LIST
at 260 45        # hover delete
shot_main main-window-ru
click 528 16     # back to English

click 122 45     # new
xdotool type --delay 40 "Travel"
shot_window 'New Word List' new-list-dialog
xdotool key Escape; sleep 0.5

click 398 45     # fonts
shot_window 'Fonts Dialog' fonts-dialog
xdotool key Escape; sleep 0.5

click 467 45     # help
shot_window 'Zelto  Help' help-window
xdotool key Escape; sleep 0.5

click 570 14     # minimise to the icon bar
import -window root -crop 140x34+1145+0 "$here/icon-bar.png"
xdotool mousemove $((1280 - 125 + 96)) 12 click 1; sleep 0.6  # restore

echo "Screenshots written to $here"
