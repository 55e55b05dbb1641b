#!/usr/bin/env bash
# Start-up time: from launching the program to its main window painted with
# the catalogue filled, as a whole process under Xvfb. Prints the minimum,
# median and maximum over the runs, in milliseconds.
#   bench/startup.sh [PROGRAM_FOLDER] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(cd "${1:-$root/build/Zelto5}" && pwd)
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$folder/Data" "$folder/Help" "$work/"
ln -s "$folder/Zelto5" "$work/Zelto5"

cat >"$work/measure.sh" <<INNER
cd "$work"
export ZELTO_EXIT_AFTER_FIRST_FRAME=1
./Zelto5 >/dev/null 2>&1  # warm-up: file and font caches
for _ in \$(seq $runs); do
  start=\$(date +%s%N)
  ./Zelto5 >/dev/null 2>&1
  end=\$(date +%s%N)
  echo \$(((end - start) / 1000000))
done
INNER
xvfb-run -a -s '-screen 0 1280x1024x24' bash "$work/measure.sh" | sort -n |
  awk '{a[NR]=$1} END {printf "runs %d  min %d ms  median %d ms  max %d ms\n", NR, a[1], a[int((NR+1)/2)], a[NR]}'
