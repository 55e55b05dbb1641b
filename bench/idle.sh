#!/usr/bin/env bash
# Idle: whether anything wakes the program while it only shows a window. For
# each window in turn, a fresh start under Xvfb with the first word list of
# the catalogue open, the window opened as a learner would (a click), then
# SECONDS of nothing: prints the CPU ticks (user + system, of the kernel's
# clock ticks) and the context switches of all the program's threads in that
# time. Nothing that needs a timer is running in any of these windows, so
# every figure should be 0 (a wake-up of a thread is a context switch).
#   bench/idle.sh [PROGRAM_FOLDER] [SECONDS]        (30 seconds unless told)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(cd "${1:-$root/build/Zelto5}" && pwd)
seconds=${2:-30}
tool=${ZELTO_TOOL:-$root/build/tools/zelto-tool/zelto-tool}
[[ -x "$tool" ]] || { echo "no zelto-tool at $tool (build the zelto-tool target)" >&2; exit 1; }
# The end-to-end helpers send keys through zelto-e2e-x (built with the tests).
export ZELTO_E2E_X=${ZELTO_E2E_X:-$root/build/tests/e2e/zelto-e2e-x}
source "$root/tests/e2e/lib.sh"

# CPU ticks and context switches of the process, all threads.
sample() {
  local pid=$1 ticks switches=0 task
  ticks=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  for task in /proc/"$pid"/task/*; do
    switches=$((switches + $(awk '/ctxt_switches/ {s += $2} END {print s}' "$task/status" 2>/dev/null || echo 0)))
  done
  echo "$ticks $switches"
}

# case NAME [X Y]...: the clicks (window coordinates) that open the window.
measure() {
  local name=$1
  shift
  e2e_setup "$folder"
  if [[ "$name" == "vocabulary shown at start" ]]; then
    sed -i '2s/^1/0/' "$E2E_WORK/Data/Vocab.ini"
    # A vocabulary to show (one entry): without one the start stops at its
    # "Cannot open Vocabulary" message.
    printf 'apple=yabloko\r\n' >"$E2E_WORK/user.txd"
    "$tool" voc-import "$E2E_WORK/user.txd" "$E2E_WORK/Data/User.voc" >/dev/null
    e2e_start
    # The main window hides itself then: no list is opened there (clicks at
    # its place would land in the vocabulary window and put the caret, which
    # blinks, into a text field).
  else
    e2e_start
    e2e_open_list 0
  fi
  while (($# >= 2)); do
    e2e_click "$1" "$2"
    shift 2
  done
  sleep 2
  read -r ticks0 switches0 < <(sample "$E2E_PROGRAM")
  sleep "$seconds"
  read -r ticks1 switches1 < <(sample "$E2E_PROGRAM")
  printf '%-28s CPU ticks %3d  context switches %4d  in %s s\n' "$name" $((ticks1 - ticks0)) \
    $((switches1 - switches0)) "$seconds"
  e2e_cleanup
  trap - EXIT
  E2E_PROGRAM= E2E_XVFB=
}

measure "main window"
measure "vocabulary (capture off)" 577 271
measure "vocabulary shown at start"
measure "word list editor" 577 71
measure "word show, not started" 577 96
measure "multiple choice" 577 121
measure "flash card" 577 146
measure "word box" 577 171
measure "spelling" 577 196
measure "analyzer" 577 221
measure "icon bar (main minimised)" 570 14
measure "help" 467 45
