#!/usr/bin/env bash
# Start-up: from launching the program to its main window painted with the
# catalogue filled, as a whole process under Xvfb, side by side with a bare
# Qt Widgets window (bench/bare_window.cpp, also painting one line of text
# with --text) started in turn in the same run, so that all meet the same
# machine. The program starts twice over: as delivered, and with a vocabulary
# of 49,998 entries that the settings show at start (line 1 "0"). Prints, for
# each, the median, minimum and maximum time to the first frame and peak
# resident memory, and the program's medians over the bare windows'. Then it
# starts the program with that vocabulary a few times more with the event
# loop watched (ZELTO_MEASURE_STALLS) and prints the longest pause after the
# first frame, while the vocabulary fills in. Last, a verdict per target
# ("met" or "MISSED") and the load average. Idle wake-ups are bench/idle.sh's,
# instruction counts bench/startup_instructions.sh's. Needs the build's
# bare-window and zelto-tool targets, xvfb-run and python3.
#   bench/startup.sh [PROGRAM_FOLDER] [RUNS]        (RUNS of each, default 21)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${2:-21}
source "$root/bench/startup_folders.sh"
startup_work "${1:-}"
[[ -x "$bare" ]] || { echo "no bare window program at $bare (build the bare-window target)" >&2; exit 1; }

cat >"$work/measure.py" <<'INNER'
import os, statistics, subprocess, sys, time

work, bare, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
env = dict(os.environ, ZELTO_EXIT_AFTER_FIRST_FRAME="1")
commands = {
    "bare Qt window": ([bare], work),
    "bare + text": ([bare, "--text"], work),
    "Zelto5": (["./Zelto5"], f"{work}/plain"),
    "Zelto5 + voc": (["./Zelto5"], f"{work}/vocabulary"),
}


def once(command, folder):
    start = time.perf_counter()
    child = subprocess.Popen(command, cwd=folder, env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000
    if status != 0:
        sys.exit(f"{command[0]} ended with status {status}")
    return elapsed, usage.ru_maxrss / 1024  # ms, MB


for command, folder in commands.values():  # warm-up: file and font caches
    once(command, folder)
figures = {name: [] for name in commands}
for _ in range(runs):  # in turn, so that drift hits all alike
    for name, (command, folder) in commands.items():
        figures[name].append(once(command, folder))

medians = {}
for name, runs_of in figures.items():
    times = sorted(t for t, _ in runs_of)
    memory = sorted(m for _, m in runs_of)
    medians[name] = (statistics.median(times), statistics.median(memory))
    print(f"{name:15} runs {len(times)}  first frame median {medians[name][0]:.0f} ms "
          f"(min {times[0]:.0f}, max {times[-1]:.0f})  peak resident median "
          f"{medians[name][1]:.1f} MB (min {memory[0]:.1f}, max {memory[-1]:.1f})")
for program in ("Zelto5", "Zelto5 + voc"):
    bare_ratio = medians[program][0] / medians["bare Qt window"][0]
    text_ratio = medians[program][0] / medians["bare + text"][0]
    print(f"{program} / bare window: time {bare_ratio:.2f}x  resident "
          f"{medians[program][1] - medians['bare Qt window'][1]:+.1f} MB;  / bare window with text: "
          f"time {text_ratio:.2f}x  resident {medians[program][1] - medians['bare + text'][1]:+.1f} MB")

# The vocabulary filling in after the first frame: the longest pause of the
# event loop, three starts.
pauses = []
for _ in range(3):
    result = subprocess.run(["./Zelto5"], cwd=f"{work}/vocabulary",
                            env=dict(os.environ, ZELTO_MEASURE_STALLS="3"),
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    lines = [line for line in result.stderr.splitlines() if line.startswith("stalls:")]
    print("Zelto5 + voc " + (lines[-1] if lines else f"gave no stall figure (status {result.returncode})"))
    if lines:
        pauses.append(float(lines[-1].split("longest pause ")[1].split(" ms")[0]))

# The verdict per target.
def verdict(name, value, limit, unit):
    print(f"{'met    ' if value <= limit else 'MISSED '} {name}: {value:.2f}{unit} (at most {limit}{unit})")

print(f"load average while measured: {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
verdict("first frame / bare window with text", medians["Zelto5"][0] / medians["bare + text"][0], 1.10, "x")
verdict("first frame / bare window", medians["Zelto5"][0] / medians["bare Qt window"][0], 1.25, "x")
verdict("peak resident over the bare window with text", medians["Zelto5"][1] - medians["bare + text"][1], 5, " MB")
verdict("vocabulary shown at start: first frame / bare window with text",
        medians["Zelto5 + voc"][0] / medians["bare + text"][0], 1.25, "x")
if pauses:
    verdict("vocabulary shown at start: longest pause after the first frame, median of 3",
            statistics.median(pauses), 50, " ms")
else:
    print("MISSED  vocabulary shown at start: no pause measured")
INNER
xvfb-run -a -s '-screen 0 1280x1024x24' python3 "$work/measure.py" "$work" "$bare" "$runs"
