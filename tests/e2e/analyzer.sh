#!/usr/bin/env bash
# A learner opens a list, goes to the analyzer, loads a text, creates its
# list with phrases, applies the mask, cuts after the second item, adds the
# rest to the exercise, goes back, saves and quits; the saved list holds the
# two words, and the mask file is written.
#   analyzer.sh PROGRAM_FOLDER ZELTO_TOOL
source "$(dirname "$0")/lib.sh"
tool=$2
e2e_setup "$1"
list="$E2E_WORK/Data/Everyday words.gls"
text="$E2E_WORK/story.txt"
# "zebu" five times and "quokka" four rank first; "the" is masked; the
# phrases repeat three times.
printf '%s\r\n' "Zebu quokka zebu. In the morning zebu walks." "Quokka in the morning." \
  "Zebu quokka, in the morning! Zebu quokka alpha beta gamma delta epsilon zeta eta" \
  "theta iota kappa lambda mu nu xi omicron pi rho sigma tau." >"$text"
"$tool" gls-dump "$list" | grep -qP '^\d+\t(zebu|quokka)\t' && fail "the list already holds the words"
before=$("$tool" gls-dump "$list" | grep -cP '^\d+\t')

e2e_start
e2e_open_list 1                 # "Everyday words"
e2e_switch 577 221              # ANALYZER
e2e_click 571 124               # Load text
dialog=$(find_window Open)
[[ -n "$dialog" ]] || fail "no file dialog"
e2e_type "$dialog" "$text"
e2e_key "$dialog" Return
e2e_gone "$dialog"
e2e_click 570 150               # phrases
# The list is made on a worker thread; the buttons that act on it wake up
# once it is there: Apply mask's face changes.
mask=(521 184 100 15)
before=$(e2e_picture "${mask[@]}")
e2e_click 571 171               # Create word list
e2e_until "the word list to be made" e2e_picture_changed "${mask[@]}" "$before"
e2e_click 571 191               # Apply mask
e2e_click 100 180               # the third item: Index 2
e2e_click 571 211               # Cut word list
e2e_click 571 251               # Add to exercise
e2e_switch 571 295              # Back to main window
e2e_click 191 45                # save
e2e_click 618 14                # close
e2e_wait_exit

dump=$("$tool" gls-dump "$list")
after=$(grep -cP '^\d+\t' <<<"$dump")
[[ $after == $((before + 2)) ]] || fail "$before entries before, $after after"
for word in zebu quokka; do
  grep -qP "^\\d+\\t$word\\t" <<<"$dump" || fail "$word was not added"
done
[[ "$(cat "$E2E_WORK/Wordlistmsk.msk")" == $'a\r\nand\r\nthe\r' ]] ||
  fail "mask file: $(od -c "$E2E_WORK/Wordlistmsk.msk" | head -3)"
echo ok
