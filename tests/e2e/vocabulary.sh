#!/usr/bin/env bash
# A learner opens the vocabulary window from the main window, imports a text
# into a new vocabulary, looks a word up, inserts and deletes entries and
# closes the window; the files are checked with zelto-tool. The window
# carries the class and title word capture finds it by.
#   vocabulary.sh PROGRAM_FOLDER ZELTO_TOOL
source "$(dirname "$0")/lib.sh"
tool=$2
e2e_setup "$1"
data="$E2E_WORK/Data"
printf 'cat=koshka\r\ndog=sobaka\r\nno sign here\r\nelk=los\r\n' >"$E2E_WORK/Travel.txd"
printf 'apple=yabloko\r\nbank=bereg\r\n' >"$E2E_WORK/user.txd"
"$tool" voc-import "$E2E_WORK/user.txd" "$data/User.voc"

e2e_start
e2e_click 577 271               # VOCABULARY
voc=$(find_window ZeltoVocabularyForm)
[[ -n "$voc" ]] || fail "no vocabulary window"
xprop -id "$voc" WM_CLASS | grep -q '= "TVocabularyForm", "TVocabularyForm"$' ||
  fail "window class: $(xprop -id "$voc" WM_CLASS)"
[[ "$(xdotool search --class '^TVocabularyForm$' 2>/dev/null | head -1)" == "$voc" ]] ||
  fail "not found by its class"
[[ -f "$data/User.bak" ]] || fail "no backup at the load"
cmp -s "$data/User.voc" "$data/User.bak" || fail "the backup differs from the vocabulary"

eval "$(xdotool getwindowgeometry --shell "$voc")"
vx=$X
vy=$Y
vclick() { xdotool mousemove $((vx + $1)) $((vy + $2)); sleep 0.2; xdotool click 1; sleep 0.5; }

# open: the file dialog takes the path, the import dialog a new vocabulary.
vclick 46 63
sleep 1
xdotool type --delay 20 "$E2E_WORK/Travel.txd"
xdotool key Return
add=$(find_window 'Zelto - Add Text')
[[ -n "$add" ]] || fail "no import dialog"
eval "$(xdotool getwindowgeometry --shell "$add")"
xdotool mousemove $((X + 24)) $((Y + 56)); sleep 0.2; xdotool click 1; sleep 0.3   # into a new one
xdotool key Return; sleep 1

# Look "fox" up, give it a translation and insert it; then delete "dog".
vclick 120 282
xdotool type --delay 20 "fox"
vclick 120 96
xdotool key ctrl+a
xdotool type --delay 20 "lisa"
vclick 128 44                   # insert
vclick 120 282
xdotool key ctrl+a
xdotool type --delay 20 "dog"
vclick 208 44                   # delete
vclick 128 63                   # close
sleep 0.5

dump=$("$tool" voc-dump "$data/Travel.voc") || fail "no Travel.voc"
expected=$'0\tcat\t\tkoshka\n1\telk\t\tlos\n2\tfox\t\tlisa'
[[ "$dump" == "$expected" ]] || fail "Travel.voc holds: $dump"
[[ "$("$tool" voc-dump "$data/User.voc")" == $'0\tapple\t\tyabloko\n1\tbank\t\tbereg' ]] ||
  fail "User.voc changed"
e2e_click 618 14                # close the program
e2e_wait_exit
grep -q "Travel.voc" "$data/Vocab.ini" || fail "settings line 2 does not name Travel.voc"
echo ok
