#!/usr/bin/env bash
# zelto-tool progress prints a list's progress figures and its 30-day
# forecast; they must agree with the list as gls-dump loads it on each day.
set -euo pipefail
tool=$1
seeds=$2
python=$3
source "$(dirname "$0")/lib.sh"


# The seed list on day 46000: apple's slots, dated ten days earlier, hold
# 3,1,0,2,5 at levels 1,1,0,0,1; go and house are new at level 0. Apple's
# slot 0 loses 1 (in progress), slot 3 loses 3 (new), slot 4 keeps 4 until
# the day its date is 31 days old, 21 days on.
out=$("$tool" progress "$seeds/three-entries.gls" --today 46000)
[ "$(wc -l <<<"$out")" -eq 35 ] || fail "five slot lines and thirty day lines expected" "$out"
expect_line "$out" $'slot\t0\t0\t1\t2\t2\t1\t0\t0'
expect_line "$out" $'slot\t3\t0\t0\t3\t3\t0\t0\t0'
expect_line "$out" $'slot\t4\t1\t0\t2\t2\t1\t0\t0'
expect_line "$out" $'day\t20\t0\t0\t0\t0\t0'
expect_line "$out" $'day\t21\t0\t0\t0\t0\t1'

# A list with a slot at every step of the table around the forecast, on
# either side of the day: generated, then checked against gls-dump's loads on
# each of the 31 days.
"$python" - "$dir/steps.gls" <<'PY'
import struct, sys
today = 46000
steps = {0: (3, 9, 30), 1: (9, 30, 90), 2: (30, 90, 300), 3: (3, 9, 30)}
cases = [(level, score, step + 1 - after)
         for level, row in steps.items() for step in row
         for after in (-1, 0, 1, 2, 29, 30, 31) for score in range(10)]
cases.append((0, 5, float("nan")))
def text(s):
    b = s.encode("cp1251")
    return bytes([len(b)]) + b + bytes(128 - len(b))
def record(word, slots):
    r = bytearray(456)
    r[0:129] = text(word)
    dates = [0.0] * 5
    levels = 0
    for k, (level, score, ago) in enumerate(slots):
        struct.pack_into("<H", r, 436 + 2 * k, score)
        levels |= level << (2 * k)
        dates[k] = today - ago + (0.97 if len(word) % 2 else 0.03)
    struct.pack_into("<H", r, 446, levels)
    for k, at in enumerate((400, 408, 416, 424, 392)):
        struct.pack_into("<d", r, at, dates[k])
    return bytes(r)
header = bytearray(456)
header[0:129] = text("Zelto5")
out = [bytes(header)]
for i in range(len(cases)):
    out.append(record("w%d" % (1000 + i), [cases[(i + 211 * k) % len(cases)] for k in range(5)]))
    if i == 100:
        out.append(bytes(456))  # a gap, which a load closes
open(sys.argv[1], "wb").write(b"".join(out))
PY
for n in $(seq 0 31); do
  "$tool" gls-dump "$dir/steps.gls" --today $((46000 + n)).5 >"$dir/dump.$n"
done
"$tool" progress "$dir/steps.gls" --today 46000.5 >"$dir/progress"
"$python" - "$dir" <<'PY'
import sys
folder = sys.argv[1]
def loaded(n):
    entries = []
    for line in open("%s/dump.%d" % (folder, n), encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if fields[0].isdigit():
            entries.append(([int(s) for s in fields[5].split(",")], [int(l) for l in fields[6].split(",")]))
    return entries
first = loaded(0)
expected = []
for k in range(5):
    scores = [e[0][k] for e in first]
    levels = [e[1][k] for e in first]
    expected.append("slot\t%d\t%d\t%d\t%d\t%s" % (k, sum(s > 2 for s in scores), sum(0 < s < 3 for s in scores),
                    sum(s == 0 for s in scores), "\t".join(str(levels.count(l)) for l in range(4))))
learnt = [[s > 2 for s in e[0]] for e in first]
falls = 0
for n in range(1, 31):
    day = loaded(n)
    counts = [0] * 5
    for i, e in enumerate(day):
        for k in range(5):
            if learnt[i][k] and e[0][k] < 3:
                learnt[i][k] = False
                counts[k] += 1
    falls += sum(counts)
    expected.append("day\t%d\t%s" % (n, "\t".join(map(str, counts))))
actual = open(folder + "/progress", encoding="utf-8").read().splitlines()
if actual != expected:
    for a, e in zip(actual, expected):
        if a != e:
            print("progress: %r\ngls-dump: %r" % (a, e))
    sys.exit("the figures disagree with the loads")
if falls == 0 or len(first) != 841:
    sys.exit("the generated list does not exercise the forecast")
PY

# Failures: a missing list gives the load's message; bad arguments the usage.
if "$tool" progress "$dir/missing.gls" 2>"$dir/err"; then fail "a missing file must fail"; fi
expect_line "$(cat "$dir/err")" "Cannot open file  missing"
for bad in "" "--today" "--today x" "--today 46000x" "--today nan" "--when 46000"; do
  set +e
  # shellcheck disable=SC2086
  "$tool" progress "$seeds/three-entries.gls" $bad >/dev/null 2>&1
  code=$?
  set -e
  if [ -z "$bad" ]; then
    [ "$code" -eq 0 ] || fail "progress without --today must run on today"
  else
    [ "$code" -eq 2 ] || fail "\"$bad\" must give the usage (exit $code)"
  fi
done
echo ok
