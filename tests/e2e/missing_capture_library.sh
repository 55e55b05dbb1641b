#!/usr/bin/env bash
# The capture library is bound when the program loads, from the program's
# own folder: without it the loader refuses to start the program and names
# the library; with it beside a copy, the copy binds to that one.
set -euo pipefail
folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$folder/Zelto5" "$work/"

set +e
out=$(cd "$work" && env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen timeout 20 ./Zelto5 2>&1)
rc=$?
set -e
# 127: the loader's refusal (a program that started would be ended by timeout: 124).
[[ $rc -eq 127 ]] || { echo "FAIL: the program without libzelto7lib.so ended with $rc: $out"; exit 1; }
grep -q "libzelto7lib.so: cannot open shared object file" <<<"$out" ||
  { echo "FAIL: the loader's message does not name the library: $out"; exit 1; }

cp "$folder/libzelto7lib.so" "$work/"
# The listing whole first: grep -q would stop reading at the match, and ldd,
# killed by the broken pipe, would fail the pipeline under pipefail.
bound=$(env -u LD_LIBRARY_PATH ldd "$work/Zelto5")
grep -qF "libzelto7lib.so => $work/libzelto7lib.so" <<<"$bound" ||
  { echo "FAIL: the copy does not bind to the library beside it"; echo "$bound"; exit 1; }
echo "ok"
