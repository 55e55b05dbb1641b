#!/usr/bin/env bash
# Configures and builds a tree.
#
#   scripts/build.sh [CMAKE OPTION]...
#       build/ (the program folder is build/Zelto5)
#   scripts/build.sh --sanitize [TARGET]...
#       build-asan/: clang with AddressSanitizer and UndefinedBehaviorSanitizer,
#       the core and window tests and the fuzz targets (only the TARGETs when
#       named; scripts/fuzz.sh builds its targets here)
#
# ZELTO_BUILD_DIR=DIR builds the first into DIR instead, ZELTO_ASAN_BUILD_DIR
# the second; ZELTO_CONFIGURE_ONLY=1 stops after configuring.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
options=()
targets=()
if [[ ${1:-} == --sanitize ]]; then
  shift
  build=${ZELTO_ASAN_BUILD_DIR:-$root/build-asan}
  targets=("$@")
  # One tree for the sanitizer tests and the fuzz targets: the core is
  # compiled once, with the fuzzer's coverage (see CMakeLists.txt), and both
  # link it. The benchmarks measure nothing under the sanitizers.
  export CC=clang CXX=clang++
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELTO_SANITIZE=ON -DZELTO_FUZZ=ON -DZELTO_BENCH=OFF)
else
  build=${ZELTO_BUILD_DIR:-$root/build}
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "$@")
fi
launcher=()
# A compiler cache, when the machine has one, makes rebuilds of other trees cheap.
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" "${launcher[@]}"
[[ ${ZELTO_CONFIGURE_ONLY:-} == 1 ]] && exit 0
if ((${#targets[@]})); then
  cmake --build "$build" --target "${targets[@]}"
else
  cmake --build "$build"
fi
