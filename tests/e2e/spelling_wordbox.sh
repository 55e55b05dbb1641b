#!/usr/bin/env bash
# End to end, as a learner would: open a word list, answer its first word in
# SPELLING (alphabetical order) by typing it, compose the same word in WORD
# BOX (alphabetical order) by clicking cubes, go back, save, close. The list
# file must then hold one point for that entry in both exercise slots.
#
#   spelling_wordbox.sh PROGRAM_FOLDER ZELTO_TOOL LIST_TOOL
#
# The cubes are shuffled where the test cannot see them, so the word box is
# solved by trying every order of the cubes: the test keeps track of which
# cube lies where while it moves them, and takes all cubes back after each
# try. One order spells the word and scores; the others, and solving again,
# score nothing. Set ZELTO_E2E_SHOTS to a folder to keep a screenshot of
# every step there.
source "$(dirname "$0")/lib.sh"
tool=$2
list_tool=$3
word=arm  # the first word in list order; its letters differ, so one order spells it

e2e_setup "$1"
data="$E2E_WORK/Data"
"$list_tool" "$data/Typing.gls" "$word||рука" "bell||колокол" "cloud||облако"
printf 'Typing\r\n' >"$data/Vocab.lst"

step=0
shot() {
  if [[ -n "${ZELTO_E2E_SHOTS:-}" ]]; then
    step=$((step + 1))
    mkdir -p "$ZELTO_E2E_SHOTS"
    import -window root "$ZELTO_E2E_SHOTS/step-$step-$1.png"
  fi
}

e2e_start
e2e_open_list 0
shot opened

# SPELLING: A-B-C, START, type the word.
e2e_switch 577 196
e2e_click 232 64                # "A-B-C"
e2e_click 83 308                # START
e2e_click 324 223               # into the answer box
e2e_type "$(e2e_front)" "$word"
shot spelling
e2e_switch 515 14               # main

# WORD BOX: A-B-C, START, then every order of the cubes.
e2e_switch 577 171
e2e_click 232 64                # "A-B-C"
e2e_click 83 308                # START
shot wordbox
n=${#word}
upper=() lower=()
for ((i = 0; i < n; i++)); do upper+=("$i"); done
try_order() {
  local cube k j
  for cube in "$@"; do
    for ((k = 0; k < ${#upper[@]}; k++)); do [[ "${upper[k]}" == "$cube" ]] && break; done
    e2e_click $((37 + 24 * k + 11)) 167
    lower+=("$cube")
    upper=("${upper[@]:0:k}" "${upper[@]:k+1}")
  done
  for ((j = 0; j < n; j++)); do  # every cube back up, the first one each time
    e2e_click 48 225
    upper+=("${lower[0]}")
    lower=("${lower[@]:1}")
  done
}
permute() {  # permute CHOSEN... -- REST...
  local -a chosen=() rest=()
  while [[ "$1" != -- ]]; do chosen+=("$1"); shift; done
  shift
  rest=("$@")
  if ((${#rest[@]} == 0)); then
    try_order "${chosen[@]}"
    return
  fi
  local r
  for r in "${!rest[@]}"; do
    permute "${chosen[@]}" "${rest[r]}" -- "${rest[@]:0:r}" "${rest[@]:r+1}"
  done
}
permute -- "${upper[@]}"
shot wordbox-tried
e2e_switch 515 14               # main

e2e_click 191 45                # save
e2e_click 618 14                # close the program
e2e_wait_exit

dump=$("$tool" gls-dump "$data/Typing.gls")
entry=$(grep -P '^1\t' <<<"$dump" || true)
[[ "$(cut -f2 <<<"$entry")" == "$word" && "$(cut -f6 <<<"$entry")" == "0,0,0,1,1" ]] ||
  fail "expected $word with scores 0,0,0,1,1 (spelling and word box one point each): $dump"
for other in 2 3; do
  [[ "$(grep -P "^$other\t" <<<"$dump" | cut -f6)" == "0,0,0,0,0" ]] || fail "entry $other must be untouched: $dump"
done
echo ok
