#!/usr/bin/env bash
# Re-makes the screenshots in this folder from the built program: a fresh
# copy of the program folder, started under Xvfb and driven with xdotool as
# a learner would (open a list, hover, switch language, open the dialogs,
# work in the exercises). The word lists for the exercises are written with
# the end-to-end tests' list tool.
#   docs/screenshots/take.sh [PROGRAM_FOLDER [LIST_TOOL]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
folder=$(cd "${1:-$root/build/Zelto5}" && pwd)
list_tool=${2:-$folder/../tests/e2e/zelto-e2e-list}
work=$(mktemp -d)
cp -r "$folder/Data" "$folder/Help" "$work/"
sed -i '1s/^FirstStart/0/' "$work/Data/Vocab.ini"  # an ordinary start, not the first
ln -s "$folder/Zelto5" "$work/Zelto5"

source "$root/tests/e2e/lib.sh"
e2e_xvfb
xvfb=$E2E_XVFB
program=
cleanup() {
  [[ -n "$program" ]] && kill "$program" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The main window opens at 32, 55; positions below are window coordinates.
left=32
top=55
at() { xdotool mousemove $((left + $1)) $((top + $2)); sleep 0.3; }
click() { at "$1" "$2"; xdotool click 1; sleep 0.6; }
quick_click() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep 0.15; }
rest() { xdotool mousemove 1200 1000; sleep 0.4; }  # away from every hint
shot_main() { import -window root -crop 650x326+$left+$top "$here/$1.png"; }
shot_window() {
  local id
  id=$(xdotool search --sync --onlyvisible --name "$1" | head -1)
  sleep 0.5
  import -window "$id" "$here/$2.png"
}

start_program() {
  (cd "$work" && exec ./Zelto5) &
  program=$!
  xdotool search --sync --onlyvisible --name '^Zelto5$' >/dev/null
  sleep 1
}
stop_program() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  program=
}

start_program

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

# Spelling on "Everyday words" in list order: the first word is "apple".
# Cancelling the new list dialog above closed the list: open it again.
at 100 104; xdotool click --repeat 2 --delay 100 1; sleep 0.6
click 577 196    # SPELLING
click 232 64     # A-B-C
click 110 85     # Spell check
click 83 308     # START
click 324 223    # into the answer box
xdotool type --delay 60 "app"
rest
shot_main spelling-asking
xdotool type --delay 60 "le"
rest
shot_main spelling-solved
click 515 14     # main

# The analyzer on a licence text: its list created and the mask applied.
click 577 221    # ANALYZER
click 571 124    # Load text
xdotool search --sync --onlyvisible --name '^Open$' >/dev/null
xdotool type --delay 20 /usr/share/common-licenses/GPL-3; xdotool key Return; sleep 1
click 570 150    # phrases
click 571 171    # Create word list
sleep 3
click 571 191    # Apply mask
click 100 194    # the fourth item: its Index
rest
shot_main analyzer
click 571 295    # Back to main window
stop_program

# The word box, and both exercises complete, on lists of our own: "wolf"
# comes first in list order; in "Learnt" every word is learnt in the word
# box but the long phrase, which the word box never asks, and "cat" lacks
# one point in spelling.
rm -f "$work"/Data/*.gls
"$list_tool" "$work/Data/Animals.gls" "wolf|wWlf|волк" "zebra|'zebrE|зебра"
"$list_tool" "$work/Data/Learnt.gls" "cat|kAt|кошка|0,0,0,2,3" "dog|dQg|собака|0,0,0,3,3" \
  "a phrase too long for the word box||слишком длинная фраза|0,0,0,3,0"
printf 'Animals\r\nLearnt\r\n' >"$work/Data/Vocab.lst"
start_program
at 100 88; xdotool click --repeat 2 --delay 100 1; sleep 0.6  # open "Animals"
click 577 171    # WORD BOX
click 232 64     # A-B-C
click 83 308     # START
rest
shot_main wordbox-asking

# The shuffle is not visible from here: try every order of the cubes,
# keeping track of where each cube is, until "OK!" shows.
status() { import -window root -crop 300x40+$((left + 330))+$((top + 244)) ppm:- | md5sum; }
before=$(status)
word=wolf
upper=() lower=()
for ((i = 0; i < ${#word}; i++)); do upper+=("$i"); done
try_order() {
  local cube k j
  for cube in "$@"; do
    for ((k = 0; k < ${#upper[@]}; k++)); do [[ "${upper[k]}" == "$cube" ]] && break; done
    quick_click $((37 + 24 * k + 11)) 167
    lower+=("$cube")
    upper=("${upper[@]:0:k}" "${upper[@]:k+1}")
  done
  sleep 0.3
  [[ "$(status)" != "$before" ]] && return 0
  for ((j = 0; j < ${#word}; j++)); do
    quick_click 48 225
    upper+=("${lower[0]}")
    lower=("${lower[@]:1}")
  done
  return 1
}
permute() {  # permute CHOSEN... -- REST...
  local -a chosen=() rest=()
  while [[ "$1" != -- ]]; do chosen+=("$1"); shift; done
  shift
  rest=("$@")
  ((${#rest[@]} == 0)) && { try_order "${chosen[@]}"; return; }
  local r
  for r in "${!rest[@]}"; do
    permute "${chosen[@]}" "${rest[r]}" -- "${rest[@]:0:r}" "${rest[@]:r+1}" && return 0
  done
  return 1
}
permute -- "${upper[@]}" || { echo "the word box was not solved" >&2; exit 1; }
rest
shot_main wordbox-solved
click 515 14     # main
click 191 45     # save
at 100 104; xdotool click --repeat 2 --delay 100 1; sleep 0.6  # open "Learnt"
click 577 171    # WORD BOX: complete at once
rest
shot_main wordbox-complete
click 515 14     # main
click 577 196    # SPELLING
click 83 308     # START: "cat", the one word left
click 324 223
xdotool type --delay 60 "cat"
rest
shot_main spelling-complete
click 515 14     # main

echo "Screenshots written to $here"
