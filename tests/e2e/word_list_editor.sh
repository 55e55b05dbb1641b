#!/usr/bin/env bash
# A learner opens a list, goes to WORD LIST, types three entries with the
# Enter chain (word, transcription on the on-screen phonetic keys,
# translation), deletes one, saves the list as text, goes back and saves;
# then opens a second list, loads that text into it, goes back and saves.
# The text file and both lists are checked.
#   word_list_editor.sh PROGRAM_FOLDER ZELTO_TOOL LIST_TOOL
source "$(dirname "$0")/lib.sh"
tool=$2
list_tool=$3
e2e_setup "$1"
data="$E2E_WORK/Data"
text="$E2E_WORK/words.txt"
"$list_tool" "$data/Alpha.gls" "ant|ent|муравей"
"$list_tool" "$data/Beta.gls" "yak|jak|як"
printf 'Alpha\r\nBeta\r\n' >"$data/Vocab.lst"

# The phonetic keyboard's keys: six rows of 25-pixel keys, rows 20 pixels
# apart, the lower rows stepped right.
indent=(0 0 6 6 12 12)
phonetic() {  # ROW KEY...
  local row=$1 k
  shift
  for k; do e2e_click $((204 + indent[row] + 25 * k + 12)) $((118 + 20 * row + 9)); done
}
field() { e2e_click 400 $((49 + 24 * $1)); }   # 0 word, 1 transcription, 2 translation
clear_type() { e2e_key "$editor" ctrl+a BackSpace; [[ -z "${1:-}" ]] || e2e_type "$editor" "$1"; }
enter() { e2e_key "$editor" Return; }
# A file dialog takes the path and Enter; the test goes on once it has gone.
answer_dialog() {  # TITLE PATH
  local dialog
  dialog=$(find_window "$1")
  [[ -n "$dialog" ]] || fail "no dialog \"$1\""
  e2e_type "$dialog" "$2"
  e2e_key "$dialog" Return
  e2e_gone "$dialog"
}
# A button of the text window's bottom row, by its distance from the left
# (positive) or right (negative) edge.
text_button() {  # WINDOW X
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local x=$2
  ((x < 0)) && x=$((WIDTH + x))
  xdotool mousemove $((X + x)) $((Y + HEIGHT - 20)) click 1
}
# The text window's Close; the editor is in front again once it has gone.
close_text() {  # WINDOW
  text_button "$1" -40
  e2e_gone "$1"
}

e2e_start
e2e_open_list 0                 # Alpha
e2e_switch 577 71               # WORD LIST
editor=$(e2e_front)

field 0
clear_type cat; enter           # on to the transcription
clear_type
phonetic 3 7                    # k
phonetic 2 0                    # A
phonetic 0 0                    # Q, taken back by the backspace key
e2e_click $((204 + 250 + 6 + 44)) $((118 + 19))   # <--- Bk Sp
phonetic 1 4                    # t
enter                           # on to the translation
clear_type кошка
phonetic 5 0                    # z: the translation is active, nothing happens
enter                           # insert, back to the word
clear_type dog; enter
clear_type; phonetic 3 2; phonetic 0 0; phonetic 3 4; enter   # dQg
clear_type собака; enter
clear_type fox; enter
clear_type; phonetic 3 3; phonetic 0 0; phonetic 3 7 1; enter # fQks
clear_type лиса; enter

field 0
clear_type dog                  # the list follows to "dog"
e2e_click 605 248               # delete
e2e_click 605 210               # export
tw=$(find_window ' Zelto - Word List - Alpha')
[[ -n "$tw" ]] || fail "no text window for export"
text_button "$tw" 40            # Save as Text
answer_dialog 'Save As' "$text"
close_text "$tw"
e2e_switch 515 14               # main
e2e_click 191 45                # save

e2e_open_list 1                 # Beta
e2e_switch 577 71               # WORD LIST
e2e_click 605 186               # import
tw=$(find_window ' Zelto - Word List - Beta')
[[ -n "$tw" ]] || fail "no text window for import"
text_button "$tw" 40            # Load Text
answer_dialog Open "$text"
text_button "$tw" 170           # Add to Word List
close_text "$tw"
e2e_switch 515 14               # main
e2e_click 191 45                # save
e2e_click 618 14                # close the program
e2e_wait_exit

entries() { "$tool" gls-dump "$1" | grep -P '^\d+\t' | cut -f2-4; }
cmp -s "$text" <(printf 'ant  =  муравей\r\ncat  =  кошка\r\nfox  =  лиса\r\n') ||
  fail "the text file: $(od -c "$text" | head -8)"
[[ "$(entries "$data/Alpha.gls")" == $'ant\tent\tмуравей\ncat\tkAt\tкошка\nfox\tfQks\tлиса' ]] ||
  fail "Alpha.gls holds: $(entries "$data/Alpha.gls")"
[[ "$(entries "$data/Beta.gls")" == $'ant\t\tмуравей\ncat\t\tкошка\nfox\t\tлиса\nyak\tjak\tяк' ]] ||
  fail "Beta.gls holds: $(entries "$data/Beta.gls")"
echo ok
