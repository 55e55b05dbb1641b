#!/usr/bin/env bash
# Makes src/app/startup_functions.txt: the program's own functions that run
# from launching it to its main window's first frame, in the order callgrind
# first meets them (mangled names, one a line). The program's link lays these
# out first and side by side (src/app/CMakeLists.txt), so the start touches a
# few pages of the program rather than pages all over it. Run it again after
# a large change to the start; bench/startup_instructions.sh and
# bench/startup.sh show the effect.
#   bench/startup_order.sh [PROGRAM_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v valgrind >/dev/null || { echo "valgrind is needed (Debian package valgrind)" >&2; exit 1; }
source "$root/bench/startup_folders.sh"
startup_work "${1:-}"

for start in plain vocabulary; do
  (cd "$work/$start" && ZELTO_EXIT_AFTER_FIRST_FRAME=1 xvfb-run -a -s "-screen 0 1280x900x24" \
    valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/callgrind.$start" ./Zelto5 \
    >/dev/null 2>&1)
done

python3 - "$work/callgrind.plain" "$work/callgrind.vocabulary" >"$root/src/app/startup_functions.txt" <<'INNER'
import re, sys

# callgrind names an object or function in full once, then by number.
order, seen = [], set()
for path in sys.argv[1:]:
    objects, functions, current = {}, {}, None
    for line in open(path, errors="replace"):
        line = line.rstrip("\n")
        match = re.match(r"^(c?)(ob|fn)=\((\d+)\)(?: (.*))?$", line)
        if not match:
            continue
        called, kind, number, name = match.groups()
        names = objects if kind == "ob" else functions
        if name:
            names[number] = name
        if called:
            continue
        if kind == "ob":
            current = objects.get(number, "")
        elif current.endswith("/Zelto5"):
            function = functions.get(number)
            # Only names the linker knows: not "(below main)" nor a bare
            # address.
            if function and re.fullmatch(r"[A-Za-z_][\w.$]*", function) and function not in seen:
                seen.add(function)
                order.append(function)
print("\n".join(order))
INNER
echo "$(wc -l <"$root/src/app/startup_functions.txt") functions in src/app/startup_functions.txt"
