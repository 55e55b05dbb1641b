#!/usr/bin/env bash
# Builds the fuzz targets in the sanitizer tree build-asan/ (clang, address
# and undefined sanitizers) and runs each one.
#
#   scripts/fuzz.sh [SECONDS] [TARGET[=SECONDS]]...
#
# SECONDS (default 20) is each target's time; naming targets runs only those,
# each for its own time when given. ZELTO_FUZZ_RUNS=N stops a target after N
# inputs (the time still caps it). ZELTO_FUZZ_JOBS targets run at once (one
# per core by default; each has a core of its own on an otherwise idle
# machine, so each still gets its full time). Inputs are at most 64 KB. One
# summary line per target, in order: inputs, seconds, inputs per second,
# crashes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
all_targets=(fuzz_gls fuzz_settings fuzz_analyzer fuzz_voc fuzz_txd fuzz_csv fuzz_kvtml fuzz_mask
             fuzz_wordlist_text fuzz_catalogue)
seconds=20
declare -A chosen=()
order=()
for arg in "$@"; do
  if [[ $arg =~ ^[0-9]+$ ]]; then
    seconds=$arg
  elif [[ $arg =~ ^(fuzz_[a-z_]+)(=([0-9]+))?$ ]]; then
    order+=("${BASH_REMATCH[1]}")
    chosen[${BASH_REMATCH[1]}]=${BASH_REMATCH[3]}
  else
    echo "usage: scripts/fuzz.sh [SECONDS] [TARGET[=SECONDS]]...  (targets: ${all_targets[*]})" >&2
    exit 2
  fi
done
[[ ${#order[@]} -gt 0 ]] || order=("${all_targets[@]}")
for target in "${order[@]}"; do
  [[ " ${all_targets[*]} " == *" $target "* ]] || { echo "unknown fuzz target $target" >&2; exit 2; }
done
runs=()
[[ -n ${ZELTO_FUZZ_RUNS:-} ]] && runs=(-runs="$ZELTO_FUZZ_RUNS")
jobs=${ZELTO_FUZZ_JOBS:-$(nproc)}

build=${ZELTO_ASAN_BUILD_DIR:-$root/build-asan}
mkdir -p "$build"
"$root/scripts/build.sh" --sanitize "${order[@]}" > "$build/fuzz-build.log" 2>&1 ||
  { cat "$build/fuzz-build.log"; exit 1; }

# Runs one target; its summary line goes to TARGET.summary, and the file
# TARGET.failed marks a crash.
run_target() {
  local target=$1 time corpus log start end status=0 inputs
  time=${chosen[$target]:-}
  time=${time:-$seconds}
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  cp -n "$root"/tests/fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true
  log=$build/$target.log
  rm -f "$build/$target.failed"
  start=$(date +%s.%N)
  "$build/tests/fuzz/$target" -max_total_time="$time" "${runs[@]}" -max_len=65536 -rss_limit_mb=4096 \
    -artifact_prefix="$build/$target-" "$corpus" > "$log" 2>&1 || status=$?
  end=$(date +%s.%N)
  inputs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -1)
  [[ -n $inputs ]] || inputs=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -1)
  awk -v t="$target" -v n="${inputs:-0}" -v a="$start" -v b="$end" -v c="$((status != 0))" \
    'BEGIN { s = b - a; printf "-- %s: %d inputs in %.1f s, %.0f inputs/s, %d crashes\n", t, n, s, (s > 0 ? n / s : 0), c }' \
    > "$build/$target.summary"
  [[ $status -eq 0 ]] || touch "$build/$target.failed"
}

for target in "${order[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do
    wait -n || true
  done
  run_target "$target" &
done
wait

failed=0
for target in "${order[@]}"; do
  cat "$build/$target.summary"
  if [[ -e $build/$target.failed ]]; then
    tail -50 "$build/$target.log"
    failed=1
  fi
done
exit "$failed"
