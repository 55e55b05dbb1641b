#!/usr/bin/env bash
# zelto-tool analyze prints the analyzer's counters and list items.
set -euo pipefail
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "$1"; shift; printf '%s\n' "$@"; exit 1; }
same() {  # expected actual label
  [[ "$1" == "$2" ]] || fail "$3: expected" "$1" "--- got" "$2"
}

printf 'The cat saw the cat.\r\n' >"$dir/cat.txt"
# "zzz The cat saw the cat  . zzz": 30 symbols; 8 tokens with the break and both sentinels.
same $'30\n8\n3\nthe     > 2\ncat     > 2\nsaw     > 1' "$("$tool" analyze "$dir/cat.txt" --counters)" "words"
same $'30\n0\n0' "$("$tool" analyze "$dir/cat.txt" --no-words --counters)" "nothing created"

printf 'saw\r\nThe\r\n' >"$dir/mask.msk"
same $'30\n8\n2\nthe   > 2\ncat   > 2' "$("$tool" analyze "$dir/cat.txt" --mask "$dir/mask.msk" --counters)" "mask file"
same $'cat   > 2\nsaw   > 1' "$("$tool" analyze "$dir/cat.txt" --mask "$dir/missing.msk")" "default mask"

{ for i in $(seq 1 12); do printf 'filler%s ' "$i"; done; printf 'in the morning. In the morning, in the morning\r\n'; } >"$dir/phrases.txt"
same 'in the morning     > 3' "$("$tool" analyze "$dir/phrases.txt" --phrases --no-words)" "phrases"

# Windows-1251 bytes: Cyrillic words and the unassigned 0x98, printed as UTF-8.
printf '\xCC\xE8\xF0 \xEC\xE8\xF0 \x98x\r\n' >"$dir/cyr.txt"
same $'мир     > 2\n\xC2\x98x     > 1' "$("$tool" analyze "$dir/cyr.txt")" "code page"

printf 'caf\xC3\xA9 caf\xC3\xA9\r\n' >"$dir/utf8.txt"
out=$("$tool" analyze "$dir/utf8.txt" 2>"$dir/err")
same 'caf     > 2' "$out" "replaced characters"  # read as "caf?", and "?" is a blank
grep -q '^2 characters' "$dir/err" || fail "no message about replaced characters" "$(cat "$dir/err")"

if "$tool" analyze "$dir/none.txt" >"$dir/out" 2>"$dir/err"; then fail "a missing file must fail"; fi
[[ ! -s "$dir/out" ]] || fail "stdout not empty" "$(cat "$dir/out")"
grep -qF "$dir/none.txt" "$dir/err" || fail "message does not name the file" "$(cat "$dir/err")"
echo ok
