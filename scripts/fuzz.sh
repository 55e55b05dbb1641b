#!/usr/bin/env bash
# Builds the fuzz targets with clang under address and undefined sanitizers
# and runs each for the given number of seconds (default 20).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELTO_FUZZ=ON -DZELTO_SANITIZE=ON -DZELTO_GUI=OFF -DZELTO_TESTS=OFF -DZELTO_BENCH=OFF
cmake --build "$build"
for target in fuzz_gls fuzz_settings fuzz_analyzer fuzz_voc fuzz_txd; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  cp -n "$root"/tests/fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true
  echo "-- $target for ${seconds}s"
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=480000 -rss_limit_mb=4096 "$corpus" \
    > "$build/$target.log" 2>&1 || { tail -50 "$build/$target.log"; exit 1; }
  tail -1 "$build/$target.log"
done
