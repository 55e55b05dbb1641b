#!/usr/bin/env bash
# zelto-tool export and import: a word list as plain text and back, as the
# word list text window saves and adds it.
set -euo pipefail
tool=$1
seeds=$2
source "$(dirname "$0")/lib.sh"
cd "$dir"

same_bytes() {  # what, actual file, expected file
  cmp -s "$2" "$3" || fail "$1 differs" "$(od -c "$2")" "expected:" "$(od -c "$3")"
}

three=$seeds/three-entries.gls
# The header record alone: a list without entries.
head -c "$(($(stat -c %s "$three") / 4))" "$three" >empty.gls

# Export: UTF-8 without a byte order mark, every line ended by CR LF, in
# record order; nothing at all for an empty list.
"$tool" export "$three" >three.txt
printf 'apple  =  яблоко\r\ngo (went, gone)  =  идти\r\nhouse  =  дом\r\n' >three.expected
same_bytes "export of three entries" three.txt three.expected
"$tool" export empty.gls >empty.txt
[ ! -s empty.txt ] || fail "an empty list must print nothing" "$(od -c empty.txt)"

# The export imported back into its own list: every word replaced, so the
# texts stay and transcriptions and progress are gone, stamped at noon.
"$tool" import "$three" three.txt back.gls --today 46000
dump=$("$tool" gls-dump back.gls --today 46000)
noon=46000.5,46000.5,46000.5,46000.5,46000.5
expect_line "$dump" $'entry_count\t3'
expect_line "$dump" $'learnt\t0,0,0,0,0'
expect_line "$dump" $'1\tapple\t\tяблоко\t3\t0,0,0,0,0\t0,0,0,0,0\t'$noon
expect_line "$dump" $'2\tgo (went, gone)\t\tидти\t3\t0,0,0,0,0\t0,0,0,0,0\t'$noon
expect_line "$dump" $'3\thouse\t\tдом\t3\t0,0,0,0,0\t0,0,0,0,0\t'$noon
"$tool" export back.gls >back.txt
same_bytes "export after the round trip" back.txt three.expected

# --today: the untouched entry is aged at load as of DAY (apple was scored
# ten days before 46000) and the added one is stamped at noon of DAY,
# whatever the time of day DAY holds. Lines without an entry are skipped;
# a text in the old code page reads as well.
printf 'cat = кошка\r\n\tdog = собака\r\nno entry\r\n= no word\r\n' >one.txt
printf 'zebra = \xe7\xe5\xe1\xf0\xe0\n' >cp1251.txt
while IFS='|' read -r today text stamp; do
  "$tool" import "$three" "$text" out.gls --today "$today"
  # Dumped as of apple's own day, which ages nothing further.
  dump=$("$tool" gls-dump out.gls --today 45990)
  expect_line "$dump" $'entry_count\t4'
  expect_line "$dump" $'1\tapple\t\'Apl\tяблоко\t1\t2,0,0,0,4\t1,1,0,0,1\t45990.2,45990.2,45990.2,45990.2,45990.2'
  grep -qxF -- "$stamp" <<<"$dump" || fail "--today $today, $text: missing $stamp" "$dump"
done <<ROWS
46000|one.txt|$(printf '2\tcat\t\tкошка\t4\t0,0,0,0,0\t0,0,0,0,0\t')$noon
46000.9|one.txt|$(printf '2\tcat\t\tкошка\t4\t0,0,0,0,0\t0,0,0,0,0\t')$noon
46000.25|cp1251.txt|$(printf '4\tzebra\t\tзебра\t4\t0,0,0,0,0\t0,0,0,0,0\t')$noon
ROWS

# Without --today the system clock stamps the added entry today.
day=$("$tool" today)
"$tool" import empty.gls one.txt now.gls
dump=$("$tool" gls-dump now.gls)
expect_line "$dump" $'entry_count\t1'
stamped=$(awk -F'\t' '$2 == "cat" { split($8, d, ","); print int(d[1]) }' <<<"$dump")
[ "$stamped" = "${day%%.*}" ] || fail "stamped day $stamped, today $day" "$dump"

# A list that cannot be loaded, an unreadable text and a malformed call are
# errors (exit status 2) that write nothing; the load message goes to stderr.
: >zero.gls
head -c 100 "$three" >short.gls
while IFS='|' read -r verb list text message; do
  status=0
  if [ "$verb" = export ]; then
    "$tool" export "$list" >out.txt 2>err.txt || status=$?
    [ ! -s out.txt ] || fail "export $list printed text" "$(cat out.txt)"
  else
    "$tool" import "$list" "$text" bad.gls 2>err.txt || status=$?
    [ ! -e bad.gls ] || fail "import $list $text wrote bad.gls"
  fi
  [ "$status" = 2 ] || fail "$verb $list $text: exit status $status, not 2" "$(cat err.txt)"
  expect_line "$(cat err.txt)" "$message"
done <<ROWS
export|missing.gls||Cannot open file  missing
export|zero.gls||Cannot open file  zero
import|short.gls|one.txt|Cannot open file  short
import|missing.gls|one.txt|Cannot open file  missing
import|empty.gls|absent.txt|Cannot read file absent.txt: No such file or directory
ROWS
for call in "export" "export empty.gls extra" "import empty.gls one.txt" \
            "import empty.gls one.txt bad.gls --today" "import empty.gls one.txt bad.gls --today nan" \
            "import empty.gls one.txt bad.gls --when 46000"; do
  status=0
  # shellcheck disable=SC2086
  "$tool" $call >/dev/null 2>err.txt || status=$?
  [ "$status" = 2 ] || fail "'$call': exit status $status, not 2"
  [ ! -e bad.gls ] || fail "'$call' wrote bad.gls"
  case ${call%% *} in
    export) usage="usage: zelto-tool export FILE" ;;
    *) usage="usage: zelto-tool import FILE TEXT OUT [--today DAY]" ;;
  esac
  expect_line "$(cat err.txt)" "$usage"
done

# Writing goes through the safe write: an existing file is replaced whole.
cp "$three" over.gls
"$tool" import empty.gls one.txt over.gls --today 46000
expect_line "$("$tool" gls-dump over.gls)" $'entry_count\t1'
echo ok
