# Shared by the tool's test scripts: a scratch folder removed at exit
# ($dir), and the two checks every script uses.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "$1"; shift; printf '%s\n' "$@"; exit 1; }
expect_line() {  # text, line
  grep -qxF -- "$2" <<<"$1" || fail "missing line: $2" "$1"
}
