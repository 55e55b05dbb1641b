#!/usr/bin/env bash
# zelto-tool's usage: --help lists every verb on a line of its own, the
# README documents each of them, and a call without a verb, with an unknown
# verb or with a verb's arguments missing prints the usage and fails.
set -euo pipefail
tool=$1
readme=$2
source "$(dirname "$0")/lib.sh"
cd "$dir"


# Each verb and a call of it that lacks arguments.
verbs=(
  "gls-dump|"
  "gls-set-scores|list.gls 1 2 3"
  "export|"
  "import|list.gls text.txt"
  "today|extra"
  "progress|"
  "voc-dump|"
  "voc-lookup|words.voc"
  "voc-import|words.txd"
  "analyze|"
  "convert|list.gls"
)

help=$("$tool" --help) || fail "--help failed"
[ "$(head -1 <<<"$help")" = "usage: zelto-tool VERB [ARGUMENTS]" ] || fail "--help: first line" "$help"
for row in "${verbs[@]}" "--help|"; do
  verb=${row%%|*}
  [ "$(grep -cE "^  $verb( |\$)" <<<"$help")" = 1 ] || fail "--help: no line of its own for $verb" "$help"
  grep -qE "^ *(build/)?[^ ]*zelto-tool $verb( |\$)" "$readme" || fail "README: $verb is not documented"
done
# Nothing beyond the verbs: the usage line, a blank line, one line each.
[ "$(wc -l <<<"$help")" = $((2 + ${#verbs[@]} + 1)) ] || fail "--help: lines other than the verbs" "$help"

for row in "${verbs[@]}"; do
  verb=${row%%|*}
  read -r -a args <<<"${row#*|}"
  status=0
  "$tool" "$verb" "${args[@]}" >out.txt 2>err.txt || status=$?
  [ "$status" = 2 ] || fail "$verb ${args[*]}: exit status $status, not 2"
  [ ! -s out.txt ] || fail "$verb ${args[*]}: printed on stdout" "$(cat out.txt)"
  grep -qE "^usage: zelto-tool $verb( |\$)" err.txt || fail "$verb ${args[*]}: no usage of $verb" "$(cat err.txt)"
done

for call in "" "frobnicate" "GLS-DUMP"; do
  status=0
  # shellcheck disable=SC2086
  "$tool" $call >out.txt 2>err.txt || status=$?
  [ "$status" = 2 ] || fail "'$call': exit status $status, not 2"
  [ ! -s out.txt ] || fail "'$call': printed on stdout" "$(cat out.txt)"
  expect_line "$(cat err.txt)" "usage: zelto-tool VERB [ARGUMENTS]"
  expect_line "$(cat err.txt)" "$(grep -E '^  voc-lookup ' <<<"$help")"
done
echo ok
