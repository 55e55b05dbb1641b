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
class=$(xprop -id "$voc" WM_CLASS)
[[ "$class" == *'= "TVocabularyForm", "TVocabularyForm"' ]] || fail "window class: $class"
[[ "$(xdotool search --class '^TVocabularyForm$' 2>/dev/null | head -1)" == "$voc" ]] ||
  fail "not found by its class"
[[ -f "$data/User.bak" ]] || fail "no backup at the load"
cmp -s "$data/User.voc" "$data/User.bak" || fail "the backup differs from the vocabulary"

eval "$(xdotool getwindowgeometry --shell "$voc")"
vx=$X
vy=$Y
vclick() { xdotool mousemove $((vx + $1)) $((vy + $2)) click 1; sleep 0.1; }

# open: the file dialog takes the path, the import dialog a new vocabulary.
vclick 46 63
dialog=$(find_window Open)
[[ -n "$dialog" ]] || fail "no file dialog"
e2e_type "$dialog" "$E2E_WORK/Travel.txd"
e2e_key "$dialog" Return
add=$(find_window 'Zelto - Add Text')
[[ -n "$add" ]] || fail "no import dialog"
eval "$(xdotool getwindowgeometry --shell "$add")"
xdotool mousemove $((X + 24)) $((Y + 56)) click 1   # into a new one
e2e_key "$add" Return
e2e_gone "$add"

# Look "fox" up, give it a translation and insert it; then delete "dog".
vclick 120 282
e2e_type "$voc" "fox"
vclick 120 96
e2e_key "$voc" ctrl+a
e2e_type "$voc" "lisa"
vclick 128 44                   # insert
vclick 120 282
e2e_key "$voc" ctrl+a
e2e_type "$voc" "dog"
vclick 208 44                   # delete
vclick 128 63                   # close: saved before the window goes
e2e_gone "$voc"

dump=$("$tool" voc-dump "$data/Travel.voc") || fail "no Travel.voc"
expected=$'0\tcat\t\tkoshka\n1\telk\t\tlos\n2\tfox\t\tlisa'
[[ "$dump" == "$expected" ]] || fail "Travel.voc holds: $dump"
[[ "$("$tool" voc-dump "$data/User.voc")" == $'0\tapple\t\tyabloko\n1\tbank\t\tbereg' ]] ||
  fail "User.voc changed"
e2e_click 618 14                # close the program
e2e_wait_exit
grep -q "Travel.voc" "$data/Vocab.ini" || fail "settings line 2 does not name Travel.voc"
echo ok
