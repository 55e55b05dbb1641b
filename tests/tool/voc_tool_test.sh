#!/usr/bin/env bash
# zelto-tool voc-import, voc-dump and voc-lookup: the vocabulary table's
# results from the command line.
set -euo pipefail
tool=$1
source "$(dirname "$0")/lib.sh"
cd "$dir"


printf 'cat=кошка=кот\r\nBank=берег\tреки\r\nback\\slash=x\nno equals\r=skipped\r%s=too long\nüber=x\n' \
  "$(printf 'w%.0s' {1..36})" >words.txd
"$tool" voc-import words.txd out.voc 2>err.txt || fail "voc-import failed" "$(cat err.txt)"
expect_line "$(cat err.txt)" "Сократите длину фразы!"
expect_line "$(cat err.txt)" '1 characters outside the code page were read as "?"'
[ "$(stat -c %s out.voc)" = $((4 * 203)) ] || fail "out.voc should hold 4 records"
[ ! -e out.bak ] || fail "no backup may be written"

dump=$("$tool" voc-dump out.voc)
expected=$(printf '0\t?ber\t\tx\n1\tback\\\\slash\t\tx\n2\tBank\t\tберег\\tреки\n3\tcat\t\tкошка=кот')
[ "$dump" = "$expected" ] || fail "voc-dump differs" "$dump"

# Nearest entries: one back from the insertion point, rows 0 and 1 kept.
expect_line "$("$tool" voc-lookup out.voc bank)" $'2\tBank'
expect_line "$("$tool" voc-lookup out.voc cap)" $'2\tBank'
expect_line "$("$tool" voc-lookup out.voc back)" $'1\tback\\\\slash'
expect_line "$("$tool" voc-lookup out.voc 'über')" $'0\t?ber'

# Into a loaded table; an empty result table is saved as the one entry "a".
printf 'apple=Apfel\nCAT=Katze\n' >more.txd
"$tool" voc-import more.txd merged.voc --into out.voc
dump=$("$tool" voc-dump merged.voc)
expect_line "$dump" $'0\t?ber\t\tx'
expect_line "$dump" $'1\tapple\t\tApfel'
expect_line "$dump" $'4\tCAT\t\tKatze'
# A vocabulary to add to that does not load: an error, and nothing written,
# least of all over the vocabulary itself.
head -c 500 out.voc >damaged.voc
mkdir folder.voc
for into in missing.voc folder.voc damaged.voc; do
  for out in result.voc "$into"; do
    [ "$out" = folder.voc ] && continue
    before=$(md5sum "$into" 2>/dev/null || true)
    if "$tool" voc-import more.txd "$out" --into "$into" 2>err.txt; then
      fail "voc-import --into $into must fail" "$(cat err.txt)"
    fi
    expect_line "$(cat err.txt)" "Cannot open Vocabulary"
    [ "$out" = "$into" ] || [ ! -e "$out" ] || fail "voc-import --into $into wrote $out"
    [ "$(md5sum "$into" 2>/dev/null || true)" = "$before" ] || fail "voc-import --into $into changed it"
  done
done
printf 'nothing here\n' >empty.txd
"$tool" voc-import empty.txd one.voc
[ "$("$tool" voc-dump one.voc)" = $'0\ta\t\tfirst letter of alphabet' ] || fail "empty import must save a"

# A file that cannot be loaded: the placeholder table a, b, c.
out=$("$tool" voc-lookup missing.voc b 2>err.txt)
[ "$out" = $'1\tb' ] || fail "lookup in the placeholder table" "$out"
expect_line "$(cat err.txt)" "Cannot open Vocabulary"
if "$tool" voc-dump missing.voc 2>/dev/null; then fail "voc-dump of a missing file must fail"; fi
# Fewer than two entries: no lookup, the first entry stays selected.
[ "$("$tool" voc-lookup one.voc zzz)" = $'0\ta' ] || fail "single-entry lookup"
[ ! -e Data ] && [ -z "$(ls ./*.bak 2>/dev/null)" ] || fail "the tool wrote files of its own"
echo ok
