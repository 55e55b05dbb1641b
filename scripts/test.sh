#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core, window and
# end-to-end tests; the same core and window tests under AddressSanitizer and
# UndefinedBehaviorSanitizer; and a short run of each fuzz target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

echo "== build and test"
ZELTO_BUILD_DIR=$root/build "$root/scripts/build.sh"
(cd "$root/build" && ctest --output-on-failure --timeout 600)

echo "== sanitizer build and test"
ZELTO_BUILD_DIR=$root/build-asan "$root/scripts/build.sh" -DZELTO_SANITIZE=ON -DZELTO_BENCH=OFF
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure --timeout 900 --label-exclude e2e)

echo "== fuzz"
"$root/scripts/fuzz.sh" "${ZELTO_FUZZ_SECONDS:-20}"
echo "All tests passed."
