#!/usr/bin/env bash
# A learner switches word capture on in the vocabulary window and
# double-clicks "apple," in a terminal beside it: the lookup field takes the
# word without the comma, which insert then adds to the vocabulary. With the
# vocabulary window closed, the same double-click captures nothing.
#   word_capture.sh PROGRAM_FOLDER ZELTO_TOOL
source "$(dirname "$0")/lib.sh"
tool=$2
e2e_setup "$1"
data="$E2E_WORK/Data"
printf 'bank=bereg\r\ncat=koshka\r\n' >"$E2E_WORK/user.txd"
"$tool" voc-import "$E2E_WORK/user.txd" "$data/User.voc"

e2e_start
# The other application: a terminal at 700, 600 showing "apple, pear" in its
# first line, with the comma counted as part of a word so that a double-click
# selects "apple,". Its cells are 6 by 13 pixels inside a 2-pixel border.
xterm -T Words -geometry 30x3+700+600 -xrm 'XTerm*charClass: 44:48' \
  -e sh -c 'printf "apple, pear"; exec cat >/dev/null' 2>/dev/null &
words_pid=$!
trap 'kill "$words_pid" 2>/dev/null || true; e2e_cleanup' EXIT
[[ -n "$(find_window Words)" ]] || fail "no terminal"
double_click_cell() {  # COLUMN: a double-click in the terminal's first line
  xdotool mousemove $((700 + 2 + 6 * $1 + 3)) $((600 + 2 + 6))
  sleep 0.2
  xdotool click --repeat 2 --delay 80 1
}

# The vocabulary window opened from the main window: sets voc, vx and vy.
open_vocabulary() {
  e2e_click 577 271             # VOCABULARY
  voc=$(find_window ZeltoVocabularyForm)
  [[ -n "$voc" ]] || fail "no vocabulary window"
  eval "$(xdotool getwindowgeometry --shell "$voc")"
  vx=$X
  vy=$Y
}
vclick() { xdotool mousemove $((vx + $1)) $((vy + $2)); sleep 0.2; xdotool click 1; sleep 0.5; }

open_vocabulary
vclick 17 307                   # "capt."
double_click_cell 2             # on "apple,"
sleep 1                         # the capture is due within a second
vclick 128 44                   # insert
vclick 128 63                   # close: the window hides
words=$("$tool" voc-dump "$data/User.voc" | cut -f2) || fail "no User.voc"
[[ "$words" == $'apple\nbank\ncat' ]] || fail "after the capture User.voc holds: $words"

# Closed, the window is no target: no window takes the signal for a title,
# and once it is open again its lookup field holds nothing to insert.
double_click_cell 8             # on "pear"
for i in $(seq 15); do
  [[ -z "$(xdotool search --name '^CAPTURE$' 2>/dev/null)" ]] || fail "a window is titled CAPTURE"
  sleep 0.1
done
open_vocabulary
sleep 1
vclick 128 44                   # insert
vclick 128 63                   # close
e2e_click 618 14                # close the program
e2e_wait_exit
words=$("$tool" voc-dump "$data/User.voc" | cut -f2)
[[ "$words" == $'apple\nbank\ncat' ]] || fail "after the hidden double-click User.voc holds: $words"
echo ok
