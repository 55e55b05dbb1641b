#!/usr/bin/env bash
# The program keeps all its files under its folder: under a fresh HOME with
# no XDG variables, a learner opens a list, opens the analyzer's file dialog
# and leaves it, and quits; nothing appeared under HOME, and the dialog's
# state (its last folder and history) is kept in the program's Data/.
#   files_stay_in_folder.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
export HOME="$E2E_WORK/home"
export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME

e2e_start
e2e_open_list 1                 # "Everyday words"
e2e_switch 577 221              # ANALYZER
e2e_click 571 124               # Load text
dialog=$(find_window Open)
[[ -n "$dialog" ]] || fail "no file dialog"
e2e_key "$dialog" Escape
e2e_gone "$dialog"
e2e_switch 571 295              # Back to main window
e2e_click 618 14                # close
e2e_wait_exit

written=$(cd "$HOME" && find . -mindepth 1)
[[ -z "$written" ]] || fail "written under HOME: $written"
grep -q '^\[FileDialog\]' "$E2E_WORK/Data/QtProject.conf" || fail "the file dialog's state is not in Data/"
echo "files stay in the folder: ok"
