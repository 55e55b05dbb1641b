#!/usr/bin/env bash
# A learner opens a sample list, answers multiple choice until slot 0 is
# complete, goes back, saves and quits; the saved file holds the progress.
#   multiple_choice.sh PROGRAM_FOLDER ZELTO_TOOL
source "$(dirname "$0")/lib.sh"
tool=$2
e2e_setup "$1"
list="$E2E_WORK/Data/Everyday words.gls"

# Every entry but the first is learnt in slot 0, so each question has one
# choice, the right one, and three answers complete the slot.
"$tool" gls-set-scores "$list" 2 999 0 3
before=$("$tool" today)

e2e_start
e2e_open_list 1                 # "Everyday words"
e2e_switch 577 121              # TRAINING 1
for question in 1 2 3; do
  e2e_click 83 308              # START / NEXT
  e2e_click 80 182              # the first (only) choice
done
e2e_switch 515 14               # main
e2e_click 191 45                # save
e2e_click 618 14                # close
e2e_wait_exit

dump=$("$tool" gls-dump "$list")
entry=$(grep -P '^1\t' <<<"$dump") || fail "no entry 1 in: $dump"
IFS=$'\t' read -r _ word _ _ _ scores levels dates <<<"$entry"
[[ "${scores%%,*}" == 3 ]] || fail "slot 0 score of $word is ${scores%%,*}, not 3"
[[ "${levels%%,*}" == 1 ]] || fail "slot 0 level of $word is ${levels%%,*}, not 1"
[[ "$(cut -d, -f2 <<<"$scores")" == 0 ]] || fail "slot 1 score changed: $scores"
date0=${dates%%,*}
awk -v d="$date0" -v b="$before" 'BEGIN { exit !(d >= b && d < b + 1) }' ||
  fail "slot 0 date $date0 is not the time of the answers ($before)"
grep -qP '^learnt\t60,0,0,0,0$' <<<"$dump" || fail "learnt counts: $(grep learnt <<<"$dump")"
echo ok
