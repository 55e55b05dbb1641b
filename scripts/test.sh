#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core, window and
# end-to-end tests; the same core and window tests under AddressSanitizer and
# UndefinedBehaviorSanitizer; and a short run of each fuzz target. Ends with
# the time each phase took.
#
# Two trees: build/ (the program as delivered) and build-asan/ (clang with
# both sanitizers, holding the sanitizer tests and the fuzz targets alike).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/phases.sh"
trap phase_report EXIT
jobs=$(nproc)

phase packages "$root/scripts/install-deps.sh"

phase configure env ZELTO_CONFIGURE_ONLY=1 ZELTO_BUILD_DIR="$root/build" "$root/scripts/build.sh"
phase build cmake --build "$root/build"
phase test ctest --test-dir "$root/build" -j"$jobs" --output-on-failure --timeout 600

phase "sanitizer configure" env ZELTO_CONFIGURE_ONLY=1 ZELTO_ASAN_BUILD_DIR="$root/build-asan" \
  "$root/scripts/build.sh" --sanitize
phase "sanitizer build" cmake --build "$root/build-asan"
phase "sanitizer test" env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" -j"$jobs" --output-on-failure --timeout 900 --label-exclude e2e

phase fuzz env ZELTO_ASAN_BUILD_DIR="$root/build-asan" "$root/scripts/fuzz.sh" "${ZELTO_FUZZ_SECONDS:-20}"
echo "All tests passed."
