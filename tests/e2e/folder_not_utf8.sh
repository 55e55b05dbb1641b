#!/usr/bin/env bash
# A program folder whose path is not UTF-8 (an archive with a Cyrillic name
# unpacked in Windows-1251): the program says so in a message that names the
# folder, on screen and on its terminal, and ends without writing anything,
# neither in its folder nor in a look-alike folder beside it, nor in HOME.
#   folder_not_utf8.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
E2E_WORK=$(mktemp -d)
log=$(mktemp)
trap 'e2e_cleanup; rm -f "$log"' EXIT
name=$'\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB'  # "Программы" in Windows-1251
folder="$E2E_WORK/$name/Zelto5"
mkdir -p "$folder"
cp -r "$1/Data" "$1/Help" "$folder/"
e2e_past_first_start "$folder"
ln -s "$(cd "$1" && pwd)/Zelto5" "$folder/Zelto5"
export HOME="$E2E_WORK/home"
export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME

# Every name, size and time under the work folder, runtime folder aside.
listing() { (cd "$E2E_WORK" && find . -path ./runtime -prune -o -printf '%p %s %T@\n' | sort); }
before=$(listing)

e2e_xvfb
(cd "$folder" && exec ./Zelto5 >"$log" 2>&1) &
E2E_PROGRAM=$!
program=$E2E_PROGRAM
box=$(find_window Zelto5)
[[ -n "$box" ]] || fail "no message on screen"
xdotool windowfocus "$box"
e2e_key "$box" Return
e2e_wait_exit || fail "the program went on in a folder it cannot reach"
rc=0
wait "$program" || rc=$?
[[ $rc -eq 1 ]] || fail "the program ended with $rc"

grep -qF 'Zelto cannot work in the folder it was started in' "$log" || fail "no message on the terminal: $(cat "$log")"
grep -qF "/\\xCF\\xF0\\xEE\\xE3\\xF0\\xE0\\xEC\\xEC\\xFB/Zelto5" "$log" || fail "the message does not name the folder: $(cat "$log")"
after=$(listing)
[[ "$after" == "$before" ]] || fail "files were written: $(diff <(echo "$before") <(echo "$after") | cat -v)"
echo "folder not UTF-8: ok"
