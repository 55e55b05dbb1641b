#!/usr/bin/env bash
# zelto-tool gls-dump prints a word list as the program loads it.
set -euo pipefail
tool=$1
seeds=$2
out=$("$tool" gls-dump "$seeds/three-entries.gls" --today 46000)
expect() {
  grep -qxF "$1" <<<"$out" || { echo "missing line: $1"; echo "$out"; exit 1; }
}
expect $'entry_count\t3'
expect $'language1\tEn'
expect $'language2\tRu'
expect $'learnt\t0,0,0,0,1'
# apple: slots 0..4 scored 3,1,0,2,5 ten days ago at levels 1,1,0,0,1: level 1
# loses 1 after 9 days, level 0 loses 3 after 9 days.
expect $'1\tapple\t\'Apl\tяблоко\t1\t2,0,0,0,4\t1,1,0,0,1\t45990.2,45990.2,45990.2,45990.2,45990.2'
if "$tool" gls-dump "$seeds/missing.gls" >/tmp/gls-dump-missing.$$ 2>&1; then
  echo "a missing file must fail"; exit 1
fi
grep -qxF "Cannot open file  missing" /tmp/gls-dump-missing.$$
rm -f /tmp/gls-dump-missing.$$
echo ok
