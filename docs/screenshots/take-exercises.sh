#!/usr/bin/env bash
# Re-makes the screenshots of the multiple-choice and flash-card windows:
# asking, answered and complete, from a copy of the sample lists.
#   docs/screenshots/take-exercises.sh [PROGRAM_FOLDER] [ZELTO_TOOL]
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/tests/e2e/lib.sh"
folder=${1:-$root/build/Zelto5}
tool=${2:-$root/build/tools/zelto-tool/zelto-tool}
e2e_setup "$folder"
shot() { sleep 0.4; import -window root -crop 650x326+$E2E_LEFT+$E2E_TOP "$here/$1.png"; }

# "Irregular verbs" with one entry left to learn in slots 0 and 2, for the
# completion screens.
verbs="$E2E_WORK/Data/Irregular verbs.gls"
"$tool" gls-set-scores "$verbs" 2 999 0 3
"$tool" gls-set-scores "$verbs" 2 999 2 3
"$tool" gls-set-scores "$verbs" 1 1 0 2
"$tool" gls-set-scores "$verbs" 1 1 2 2

e2e_start
e2e_open_list 1                 # "Everyday words"
e2e_click 577 121               # TRAINING 1
e2e_click 83 308                # START
shot multiple-choice-asking
e2e_click 80 182                # a choice
shot multiple-choice-answered
e2e_click 515 14                # main

e2e_click 577 146               # TRAINING 2
e2e_click 83 308                # START: a card
shot flash-card-asking
e2e_click 83 308                # SHOW
shot flash-card-revealed
e2e_click 515 14

e2e_open_list 2                 # "Irregular verbs"
e2e_click 577 121               # TRAINING 1: one entry left in slot 0
e2e_click 83 308
e2e_click 80 182
shot multiple-choice-complete
e2e_click 515 14
e2e_click 577 146               # TRAINING 2
e2e_click 83 308
e2e_click 83 308
e2e_click 83 280                # I know
shot flash-card-complete
e2e_click 515 14
echo "Screenshots written to $here"
