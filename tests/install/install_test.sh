#!/usr/bin/env bash
# `cmake --install` into a fresh prefix (with a blank in its path) lays out a
# complete program folder; installing again renews the program's own files
# and keeps every file the learner has in Data/.
#
#   install_test.sh BUILD_DIR [CMAKE]
set -euo pipefail
build=$1
cmake=${2:-cmake}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/opt/My Zelto"

fail() { echo "FAIL: $*"; exit 1; }
install_into() { "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; }; }

install_into
for file in Zelto5 libzelto_qt_audio.so Readme_en.htm Readme_ru.htm Data/Vocab.ini Data/Vocab.lst \
            Help/index.htm Help/index_ru.htm Help/Rudade__.ttf Help/Zeltbc__.ttf Help/icons/zelto-256.png; do
  [[ -f "$prefix/$file" ]] || fail "$file is missing"
done
[[ -x "$prefix/Zelto5" ]] || fail "the program is not executable"
readelf -d "$prefix/Zelto5" | grep -E '\((RUNPATH|RPATH)\)' | grep -qF '$ORIGIN' || fail "no \$ORIGIN run path"
lists=("$prefix"/Data/*.gls)
[[ -f "${lists[0]}" ]] || fail "no sample word list"
[[ "$(head -1 "$prefix/Data/Vocab.ini" | tr -d '\r')" == FirstStart ]] || fail "the settings lack the first-start mark"

# The learner works: settings, catalogue and a list change; a page goes stale.
printf '0\r\n' >"$prefix/Data/Vocab.ini"
printf 'My list\r\n' >"$prefix/Data/Vocab.lst"
printf 'progress' >"${lists[0]}"
printf 'my own list' >"$prefix/Data/Mine.gls"
printf 'stale' >"$prefix/Readme_en.htm"
printf 'stale' >"$prefix/Help/index.htm"
install_into
[[ "$(cat "$prefix/Data/Vocab.ini")" == $'0\r' ]] || fail "the settings were replaced"
[[ "$(cat "$prefix/Data/Vocab.lst")" == $'My list\r' ]] || fail "the catalogue was replaced"
[[ "$(cat "${lists[0]}")" == progress ]] || fail "a learner's word list was replaced"
[[ "$(cat "$prefix/Data/Mine.gls")" == 'my own list' ]] || fail "the learner's own list was touched"
[[ "$(cat "$prefix/Readme_en.htm")" != stale ]] || fail "the readme page was not renewed"
[[ "$(cat "$prefix/Help/index.htm")" != stale ]] || fail "the help page was not renewed"
[[ -z "$(find "$prefix" -name '*.part')" ]] || fail "a half-copied file was left"
echo "install: ok"
