#!/usr/bin/env bash
# Start-up measured in ways a busy machine does not blur: the instructions
# each process executes up to its first frame (callgrind) and its peak
# resident memory (/usr/bin/time), for the bare Qt window, the bare window
# with one line of text, the program, and the program with a 49,998-entry
# vocabulary that the settings show at start (folders as bench/startup.sh
# makes them). Wall-clock time stays bench/startup.sh's, on a quiet machine.
#   bench/startup_instructions.sh [PROGRAM_FOLDER] [MEMORY_RUNS]   (5 unless told)
# ZELTO_CALLGRIND_KEEP=FOLDER keeps the callgrind files there for
# callgrind_annotate.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
memory_runs=${2:-5}
command -v valgrind >/dev/null || { echo "valgrind is needed (Debian package valgrind)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is needed (Debian package time)" >&2; exit 1; }
source "$root/bench/startup_folders.sh"
startup_work "${1:-}"
[[ -x "$bare" ]] || { echo "no bare window program at $bare (build the bare-window target)" >&2; exit 1; }
keep=${ZELTO_CALLGRIND_KEEP:-$work}
mkdir -p "$keep"

cat >"$work/measure.py" <<'INNER'
import os, statistics, subprocess, sys

work, bare, memory_runs, keep = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
env = dict(os.environ, ZELTO_EXIT_AFTER_FIRST_FRAME="1")
cases = [("bare Qt window", "bare", [bare], work),
         ("bare + text", "bare-text", [bare, "--text"], work),
         ("Zelto5", "zelto5", ["./Zelto5"], f"{work}/plain"),
         ("Zelto5 + voc", "zelto5-voc", ["./Zelto5"], f"{work}/vocabulary")]
instructions, memory = {}, {}
for name, file, command, folder in cases:
    out = f"{keep}/callgrind.{file}"
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"] + command, cwd=folder,
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    instructions[name] = next(int(line.split()[1]) for line in open(out) if line.startswith("summary:"))
    peaks = []
    for _ in range(memory_runs):
        timed = subprocess.run(["/usr/bin/time", "-f", "%M"] + command, cwd=folder, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
        peaks.append(int(timed.stderr.split()[-1]) / 1024)
    memory[name] = statistics.median(peaks)
    print(f"{name:15} instructions {instructions[name] / 1e6:7.1f} M  peak resident median "
          f"{memory[name]:5.1f} MB (min {min(peaks):.1f}, max {max(peaks):.1f}, {memory_runs} runs)")
for name in ("Zelto5", "Zelto5 + voc"):
    print(f"{name}: instructions {instructions[name] / instructions['bare Qt window']:.2f}x the bare window, "
          f"{instructions[name] / instructions['bare + text']:.2f}x the bare window with text "
          f"({(instructions[name] - instructions['bare + text']) / 1e6:+.1f} M); resident "
          f"{memory[name] - memory['bare + text']:+.1f} MB over the bare window with text")
INNER
xvfb-run -a -s '-screen 0 1280x1024x24' python3 "$work/measure.py" "$work" "$bare" "$memory_runs" "$keep"
