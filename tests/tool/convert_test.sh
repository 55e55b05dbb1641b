#!/usr/bin/env bash
# zelto-tool convert: a word list, a vocabulary, the word list text, KVTML
# and CSV/TSV into one another; what does not fit in a store is counted, a
# damaged file is refused and nothing is written.
set -euo pipefail
tool=$1
source "$(dirname "$0")/lib.sh"
cd "$dir"

# The entries of a word list as "word|transcription|translation" lines.
entries() { "$tool" gls-dump "$1" | awk -F'\t' '$1 ~ /^[0-9]+$/ { print $2 "|" $3 "|" $4 }'; }

# A spreadsheet's CSV with a header row, quoting, IPA and a line break.
printf 'Word,Translation,Transcription\r\ncat,кошка,kæt\r\n"say ""hi""","привет, пока",\r\napple,"яблоко\r\nплод",ˈæpl\r\n' >in.csv
"$tool" convert in.csv list.gls 2>err.txt || fail "csv to gls failed" "$(cat err.txt)"
[ ! -s err.txt ] || fail "no message expected" "$(cat err.txt)"
expected=$(printf '%s\n' "apple|'Apl|яблоко; плод" "cat|kAt|кошка" 'say "hi"||привет, пока')
[ "$(entries list.gls)" = "$expected" ] || fail "the list differs" "$(entries list.gls)" "expected:" "$expected"

# The list through KVTML, TSV and CSV back into a list: the same entries.
for via in kvtml tsv csv; do
  "$tool" convert list.gls "via.$via" 2>err.txt || fail "gls to $via failed" "$(cat err.txt)"
  "$tool" convert "via.$via" back.gls 2>err.txt || fail "$via to gls failed" "$(cat err.txt)"
  [ "$(entries back.gls)" = "$expected" ] || fail "the round trip through $via differs" "$(entries back.gls)"
done
grep -qF '<pronunciation>kæt</pronunciation>' via.kvtml || fail "no pronunciation in signs" "$(cat via.kvtml)"

# Into a vocabulary and back out as the word list text.
"$tool" convert via.kvtml words.voc
expect_line "$("$tool" voc-dump words.voc)" $'1\tcat\tkAt\tкошка'
"$tool" convert words.voc words.txt
printf 'apple  =  яблоко; плод\r\ncat  =  кошка\r\nsay "hi"  =  привет, пока\r\n' >words.expected
cmp -s words.txt words.expected || fail "the text differs" "$(od -c words.txt)"
"$tool" convert words.txt again.csv
expect_line "$(cat again.csv)" $'cat,кошка,\r'

# More than a word list holds, and a text longer than it keeps.
{ printf 'Word\tTranslation\n'; for i in $(seq 1 1001); do printf 'w%04d\tt\n' "$i"; done
  printf 'long\t%s\n' "$(printf 'x%.0s' {1..130})"; } >big.tsv
"$tool" convert big.tsv big.gls 2>err.txt
expect_line "$(cat err.txt)" "3 entries left out: a word list holds 999"
[ "$(stat -c %s big.gls)" = $((1000 * 456)) ] || fail "big.gls should hold 999 entries"
{ printf 'long,%s\n' "$(printf 'x%.0s' {1..130})"; } >long.csv
"$tool" convert long.csv long.gls 2>err.txt
expect_line "$(cat err.txt)" "1 texts cut to the length a word list keeps"

# A damaged file: refused naming it, nothing written; a name of no known kind.
printf '<?xml version="1.0"?>\n<kvtml>\n<e><o>cat</e>\n</kvtml>\n' >bad.kvtml
if "$tool" convert bad.kvtml bad.csv 2>err.txt; then fail "a damaged file must fail"; fi
grep -qF "Cannot read bad.kvtml: it is not well-formed XML (line 3" err.txt || fail "no message naming the file" "$(cat err.txt)"
[ ! -e bad.csv ] || fail "nothing may be written for a damaged file"
status=0
"$tool" convert list.gls list.doc 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "an unknown kind must be a usage error, got $status"
echo ok
