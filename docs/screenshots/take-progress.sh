#!/usr/bin/env bash
# Re-makes progress-en.png and progress-ru.png from the built program under
# Xvfb: the shipped lists given the progress of a few weeks of learning
# (scores, levels and dates spread by a fixed seed around today), then
# "Progress…" from the catalogue's context menu on "Everyday words", in
# English and in Russian.
#   docs/screenshots/take-progress.sh [PROGRAM_FOLDER]
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/tests/e2e/lib.sh"
e2e_setup "${1:-$root/build/Zelto5}"

python3 - "$E2E_WORK/Data" <<'PY'
import datetime, glob, random, struct, sys
today = (datetime.date.today() - datetime.date(1899, 12, 30)).days + 0.5
random.seed(25)
date_at = (400, 408, 416, 424, 392)
for path in sorted(glob.glob(sys.argv[1] + "/*.gls")):
    data = bytearray(open(path, "rb").read())
    learnt_share = {"Everyday": 0.6, "Common": 0.35, "Irregular": 0.15}
    share = next(v for k, v in learnt_share.items() if k in path)
    for start in range(456, len(data) - 455, 456):
        if data[start] == 0:
            continue
        levels = 0
        for k in range(5):
            if random.random() < share:
                level = random.choice((0, 1, 1, 2, 2, 3))
                score = random.choice((3, 3, 4, 4, 5, 6))
                ago = random.randint(0, {0: 6, 1: 14, 2: 40, 3: 90}[level])
            elif random.random() < 0.4:
                level, score, ago = random.choice((0, 1)), random.choice((1, 2)), random.randint(0, 5)
            else:
                level, score, ago = 0, 0, 0
            struct.pack_into("<H", data, start + 436 + 2 * k, score)
            levels |= level << (2 * k)
            struct.pack_into("<d", data, start + date_at[k], today - ago)
        struct.pack_into("<H", data, start + 446, levels)
    open(path, "wb").write(bytes(data))
PY

# The main window opens at 32, 55; the progress window where it stands.
left=32
top=55
at() { xdotool mousemove $((left + $1)) $((top + $2)); sleep 0.3; }
click() { at "$1" "$2"; xdotool click 1; sleep 0.6; }
rest() { xdotool mousemove 1200 1000; sleep 0.4; }
shot() { import -window root -crop 650x326+$left+$top "$here/$1.png"; }
progress_of_row() {  # Y: right-click the row, choose "Progress…"
  at 100 "$1"; xdotool click 3; sleep 0.6
  xdotool key Down Return; sleep 1
}

e2e_start
sleep 0.5

progress_of_row 104  # "Everyday words"
rest
shot progress-en
xdotool key Escape; sleep 0.6
click 528 16         # the language switch: Russian
progress_of_row 104
rest
shot progress-ru
xdotool key Escape; sleep 0.6
