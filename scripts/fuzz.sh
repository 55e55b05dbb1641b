#!/usr/bin/env bash
# Builds the fuzz targets with clang under address and undefined sanitizers
# and runs each one.
#
#   scripts/fuzz.sh [SECONDS] [TARGET[=SECONDS]]...
#
# SECONDS (default 20) is each target's time; naming targets runs only those,
# each for its own time when given. ZELTO_FUZZ_RUNS=N stops a target after N
# inputs (the time still caps it). Inputs are at most 64 KB. One summary line
# per target: inputs, seconds, inputs per second, crashes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
all_targets=(fuzz_gls fuzz_settings fuzz_analyzer fuzz_voc fuzz_txd fuzz_csv fuzz_kvtml)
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

build=$root/build-fuzz
mkdir -p "$build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# Edge coverage guides the fuzzer; tracing every integer comparison as well
# would cost the .gls target over half its speed (each load, edit and reload
# scans the 1001 records a dozen times) for little guidance: these formats
# hold lengths and counts, not magic numbers, and libFuzzer still watches
# memcmp and strcmp.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELTO_FUZZ=ON -DZELTO_SANITIZE=ON -DZELTO_GUI=OFF -DZELTO_TESTS=OFF -DZELTO_BENCH=OFF \
  -DCMAKE_CXX_FLAGS=-fno-sanitize-coverage=trace-cmp "${launcher[@]}" > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target "${order[@]}"
for target in "${order[@]}"; do
  time=${chosen[$target]:-}
  time=${time:-$seconds}
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  cp -n "$root"/tests/fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true
  log=$build/$target.log
  start=$(date +%s.%N)
  status=0
  "$build/tests/fuzz/$target" -max_total_time="$time" "${runs[@]}" -max_len=65536 -rss_limit_mb=4096 \
    -artifact_prefix="$build/$target-" "$corpus" > "$log" 2>&1 || status=$?
  end=$(date +%s.%N)
  crashes=0
  [[ $status -eq 0 ]] || crashes=1
  inputs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -1)
  [[ -n $inputs ]] || inputs=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -1)
  awk -v t="$target" -v n="${inputs:-0}" -v a="$start" -v b="$end" -v c="$crashes" \
    'BEGIN { s = b - a; printf "-- %s: %d inputs in %.1f s, %.0f inputs/s, %d crashes\n", t, n, s, (s > 0 ? n / s : 0), c }'
  if [[ $status -ne 0 ]]; then
    tail -50 "$log"
    exit 1
  fi
done
