#!/usr/bin/env bash
# Re-makes editor.png and editor-ru.png from the built program under Xvfb:
# "Everyday words" open in the word list editor, the word field clicked (the
# indicator shows the list's first language), then the same in Russian with
# the transcription field clicked (empty indicator).
#   docs/screenshots/take-editor.sh [PROGRAM_FOLDER]
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/tests/e2e/lib.sh"
e2e_setup "${1:-$root/build/Zelto5}"

# The main window opens at 32, 55; positions below are window coordinates.
left=32
top=55
at() { xdotool mousemove $((left + $1)) $((top + $2)); sleep 0.3; }
click() { at "$1" "$2"; xdotool click 1; sleep 0.6; }
rest() { xdotool mousemove 1200 1000; sleep 0.4; }
shot() { import -window root -crop 650x326+$left+$top "$here/$1.png"; }

e2e_start
sleep 0.5

at 100 109; xdotool click --repeat 2 --delay 100 1; sleep 0.6  # open "Everyday words"
click 577 71    # WORD LIST
click 400 49    # the word field
rest
shot editor
click 514 15    # main
click 528 16    # the language switch: Russian
click 577 71    # WORD LIST
click 400 73    # the transcription field
rest
shot editor-ru
