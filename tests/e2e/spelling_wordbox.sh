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
# score nothing. Set ZELTO_E2E_SHOTS=1 to keep the run's folder with a
# screenshot of every step.
set -euo pipefail

word=arm  # the first word in list order; its letters differ, so one order spells it

drive() {
  local work=$1
  cd "$work"
  ./Zelto5 >"$work/program.log" 2>&1 &
  local program=$!
  trap 'kill "$program" 2>/dev/null || true' EXIT
  timeout 30 xdotool search --sync --onlyvisible --name '^Zelto5$' >/dev/null
  sleep 1

  # Every big window opens at the main window's place, 32,55; the positions
  # below are window coordinates.
  local left=32 top=55 step=0
  shot() {
    if [[ -n "${ZELTO_E2E_SHOTS:-}" ]]; then
      step=$((step + 1))
      import -window root "$work/step-$step-$1.png"
    fi
  }
  click() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep "${3:-0.4}"; }
  visible() { xdotool search --onlyvisible --name '^Zelto5$' 2>/dev/null | sort | tr '\n' ' '; }
  # A click that shows another window: later clicks must wait for it, or
  # they land on the window that was there before.
  switch_window() {
    local before tries
    before=$(visible)
    click "$1" "$2" 0.1
    for ((tries = 0; tries < 100; tries++)); do
      [[ "$(visible)" != "$before" && -n "$(visible)" ]] && { sleep 0.5; return 0; }
      sleep 0.1
    done
    shot no-window-change
    echo "no other window came after the click at $1,$2" >&2
    exit 1
  }

  xdotool mousemove $((left + 100)) $((top + 90)) click --repeat 2 --delay 120 1  # the list's row
  sleep 0.8
  shot opened

  # SPELLING: A-B-C, START, type the word.
  switch_window 577 196
  click 232 64      # "A-B-C"
  click 83 308      # START
  click 324 223     # into the answer box
  xdotool type --delay 80 "$word"
  sleep 0.5
  shot spelling
  switch_window 515 14  # main

  # WORD BOX: A-B-C, START, then every order of the cubes.
  switch_window 577 171
  click 232 64      # "A-B-C"
  click 83 308 0.6  # START
  shot wordbox
  local n=${#word}
  local -a upper=() lower=()
  local i
  for ((i = 0; i < n; i++)); do upper+=("$i"); done
  try_order() {
    local cube k j
    for cube in "$@"; do
      for ((k = 0; k < ${#upper[@]}; k++)); do [[ "${upper[k]}" == "$cube" ]] && break; done
      click $((37 + 24 * k + 11)) 167 0.15
      lower+=("$cube")
      upper=("${upper[@]:0:k}" "${upper[@]:k+1}")
    done
    for ((j = 0; j < n; j++)); do  # every cube back up, the first one each time
      click 48 225 0.15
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
  switch_window 515 14  # main

  click 191 45      # save
  click 618 14      # close the program
  for ((i = 0; i < 100; i++)); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$program" 2>/dev/null; then
    shot still-running
    echo "the program did not end after close" >&2
    exit 1
  fi
  trap - EXIT
}

if [[ "${1:-}" == --drive ]]; then
  drive "$2"
  exit 0
fi

folder=$(cd "$1" && pwd)
tool=$2
list_tool=$3
work=$(mktemp -d)
keep() { echo "kept for a look: $work" >&2; }
trap keep ERR
cp -r "$folder/." "$work/"
sed -i '1s/^FirstStart/0/' "$work/Data/Vocab.ini"  # an ordinary start, not the first
"$list_tool" "$work/Data/Typing.gls" "$word||рука" "bell||колокол" "cloud||облако"
printf 'Typing\r\n' >"$work/Data/Vocab.lst"

timeout 180 xvfb-run -a -s '-screen 0 1280x1024x24' "$0" --drive "$work"

dump=$("$tool" gls-dump "$work/Data/Typing.gls")
entry=$(grep -P '^1\t' <<<"$dump" || true)
if [[ "$(cut -f2 <<<"$entry")" != "$word" || "$(cut -f6 <<<"$entry")" != "0,0,0,1,1" ]]; then
  echo "expected $word with scores 0,0,0,1,1 (spelling and word box one point each):" >&2
  echo "$dump" >&2
  exit 1
fi
for other in 2 3; do
  if [[ "$(grep -P "^$other\t" <<<"$dump" | cut -f6)" != "0,0,0,0,0" ]]; then
    echo "entry $other must be untouched:" >&2
    echo "$dump" >&2
    exit 1
  fi
done
if [[ -n "${ZELTO_E2E_SHOTS:-}" ]]; then keep; else rm -rf "$work"; fi
echo ok
