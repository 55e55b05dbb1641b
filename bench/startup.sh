#!/usr/bin/env bash
# Start-up: from launching the program to its main window painted with the
# catalogue filled, as a whole process under Xvfb, side by side with a bare
# Qt Widgets window (bench/bare_window.cpp) started in turn in the same run,
# so that both meet the same machine. Prints, for each, the median, minimum
# and maximum time to the first frame and peak resident memory, and the
# program's medians over the bare window's.
#   bench/startup.sh [PROGRAM_FOLDER] [RUNS]        (RUNS of each, default 21)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(cd "${1:-$root/build/Zelto5}" && pwd)
runs=${2:-21}
bare=${ZELTO_BARE_WINDOW:-$root/build/bench/bare-window}
[[ -x "$bare" ]] || { echo "no bare window program at $bare (build the bare-window target)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$folder/Data" "$folder/Help" "$work/"
sed -i '1s/^FirstStart/0/' "$work/Data/Vocab.ini"  # an ordinary start, not the first
# The program looks for its sound module beside itself.
ln -s "$folder/Zelto5" "$work/Zelto5"
for module in "$folder"/*.so; do [[ -e "$module" ]] && ln -s "$module" "$work/"; done

cat >"$work/measure.py" <<'INNER'
import os, statistics, subprocess, sys, time

work, bare, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
env = dict(os.environ, ZELTO_EXIT_AFTER_FIRST_FRAME="1")
commands = {"bare Qt window": [bare], "bare + text": [bare, "--text"], "Zelto5": ["./Zelto5"]}


def once(command):
    start = time.perf_counter()
    child = subprocess.Popen(command, cwd=work, env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000
    if status != 0:
        sys.exit(f"{command[0]} ended with status {status}")
    return elapsed, usage.ru_maxrss / 1024  # ms, MB


for command in commands.values():  # warm-up: file and font caches
    once(command)
figures = {name: [] for name in commands}
for _ in range(runs):  # in turn, so that drift hits both alike
    for name, command in commands.items():
        figures[name].append(once(command))

medians = {}
for name, runs_of in figures.items():
    times = sorted(t for t, _ in runs_of)
    memory = sorted(m for _, m in runs_of)
    medians[name] = (statistics.median(times), statistics.median(memory))
    print(f"{name:15} runs {len(times)}  first frame median {medians[name][0]:.0f} ms "
          f"(min {times[0]:.0f}, max {times[-1]:.0f})  peak resident median "
          f"{medians[name][1]:.1f} MB (min {memory[0]:.1f}, max {memory[-1]:.1f})")
ratio = medians["Zelto5"][0] / medians["bare Qt window"][0]
print(f"Zelto5 / bare window: time {ratio:.2f}x  resident "
      f"{medians['Zelto5'][1] - medians['bare Qt window'][1]:+.1f} MB")
text_ratio = medians["Zelto5"][0] / medians["bare + text"][0]
print(f"Zelto5 / bare window with text: time {text_ratio:.2f}x")
INNER
xvfb-run -a -s '-screen 0 1280x1024x24' python3 "$work/measure.py" "$work" "$bare" "$runs"
