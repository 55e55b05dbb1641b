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
# selects "apple,". Its cells are 6 by 13 pixels inside a 2-pixel border. It
# takes its title once the text is out, so a found window shows the text.
xterm -T Starting -geometry 30x3+700+600 -xrm 'XTerm*charClass: 44:48' \
  -e sh -c 'printf "apple, pear\033]2;Words\007"; exec cat >/dev/null' 2>/dev/null &
words_pid=$!
trap 'kill "$words_pid" 2>/dev/null || true; e2e_cleanup' EXIT
[[ -n "$(find_window Words)" ]] || fail "no terminal"
cell() { echo $((700 + 2 + 6 * $1 + 3)) $((600 + 2 + 6)); }  # COLUMN: the first line

# The vocabulary window opened from the main window: sets voc, vx and vy.
open_vocabulary() {
  e2e_click 577 271             # VOCABULARY
  voc=$(find_window ZeltoVocabularyForm)
  [[ -n "$voc" ]] || fail "no vocabulary window"
  eval "$(xdotool getwindowgeometry --shell "$voc")"
  vx=$X
  vy=$Y
}
vclick() { xdotool mousemove $((vx + $1)) $((vy + $2)) click 1; sleep 0.1; }

open_vocabulary
vclick 17 307                   # "capt."
# The double-click on "apple,"; done once the library has signalled the
# window through its name and the program has taken the signal (the word is
# then in the lookup field).
"$E2E_X" double-click $(cell 2) "$voc" || fail "the double-click was not captured"
vclick 128 44                   # insert
vclick 128 63                   # close: saved before the window goes
e2e_gone "$voc"
words=$("$tool" voc-dump "$data/User.voc" | cut -f2) || fail "no User.voc"
[[ "$words" == $'apple\nbank\ncat' ]] || fail "after the capture User.voc holds: $words"

# Closed, the window is no target: no window takes the signal for a title,
# and once it is open again its lookup field holds nothing to insert.
e2e_double_click $(cell 8)      # on "pear"
for i in $(seq 15); do
  [[ -z "$(xdotool search --name '^CAPTURE$' 2>/dev/null)" ]] || fail "a window is titled CAPTURE"
  sleep 0.1
done
open_vocabulary
sleep 1
vclick 128 44                   # insert
vclick 128 63                   # close
e2e_gone "$voc"
e2e_click 618 14                # close the program
e2e_wait_exit
words=$("$tool" voc-dump "$data/User.voc" | cut -f2)
[[ "$words" == $'apple\nbank\ncat' ]] || fail "after the hidden double-click User.voc holds: $words"
echo ok
