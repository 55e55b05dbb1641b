#!/usr/bin/env bash
# End to end, the first start of an installed program folder: `cmake
# --install` into a folder with a blank in its path, a private HOME with its
# XDG variables, the welcome window, START with every box checked, OK on both
# messages; the program ends by itself, the desktop's files are where the
# desktop looks and pass the validator, and the next start shows the main
# window directly.
#
#   first_start.sh BUILD_DIR [CMAKE]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
cmake=${2:-cmake}

E2E_WORK=$(mktemp -d)
trap e2e_cleanup EXIT
prefix="$E2E_WORK/My Programs/Zelto5"
"$cmake" --install "$build" --prefix "$prefix" >"$E2E_WORK/install.log" 2>&1 || fail "install"

export HOME="$E2E_WORK/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset XDG_DATA_DIRS XDG_CONFIG_DIRS

start_program() {
  (cd "$prefix" && exec ./Zelto5 >>"$E2E_WORK/program.log" 2>&1) &
  E2E_PROGRAM=$!
}

# The window's top left corner: X and Y.
corner() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y"
}

click_in() {  # WINDOW X Y
  local left top
  read -r left top < <(corner "$1")
  xdotool mousemove $((left + $2)) $((top + $3)) click 1
}

# Waits for the message window and presses its OK; prints the window's
# height. The same window shows both messages, taller for the second, which
# has more lines: a height to pass over tells them apart.
press_ok() {  # [HEIGHT TO PASS OVER]
  local message=
  e2e_until "the message window" message_shown "${1:-}"
  message=$(find_window 'Zelto Message Dialog')
  # OK sits centred, 13 pixels above the bottom edge.
  eval "$(xdotool getwindowgeometry --shell "$message")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 26)) click 1
  echo "$HEIGHT"
}
message_shown() {  # [HEIGHT TO PASS OVER]
  local message
  message=$(xdotool search --onlyvisible --name '^Zelto Message Dialog$' 2>/dev/null | head -1) || true
  [[ -n "$message" ]] || return 1
  eval "$(xdotool getwindowgeometry --shell "$message")"
  [[ "$HEIGHT" != "${1:-}" ]]
}

e2e_xvfb
start_program
welcome=$(find_window ' Welcome to Zelto')
[[ -n "$welcome" ]] || fail "no welcome window"
click_in "$welcome" 544 486  # START
first=$(press_ok)            # "You are now ready to install Zelto."
press_ok "$first" >/dev/null # "Zelto is successfully installed on your system !"
e2e_wait_exit

ini=$(tr -d '\r' <"$prefix/Data/Vocab.ini")
[[ "$(sed -n 1p <<<"$ini")" != FirstStart ]] || fail "the first-start mark stayed"
[[ "$(sed -n 5p <<<"$ini")" == "Zelto Basic Cr" && "$(sed -n 6p <<<"$ini")" == "Zelto Basic Cr" ]] ||
  fail "the fonts were not chosen: $(sed -n 5,6p <<<"$ini" | tr '\n' '|')"
[[ "$(sed -n 16p <<<"$ini")" == 0 ]] || fail "the interface language is not English"

share=$HOME/.local/share
for file in "$share/fonts/Rudade__.ttf" "$share/fonts/Zeltbc__.ttf" \
            "$share/applications/Zelto5/Zelto5.desktop" "$share/applications/Zelto5/Zelto5_Help.desktop" \
            "$share/desktop-directories/zelto5.directory" "$HOME/.config/menus/applications-merged/zelto5.menu" \
            "$HOME/Desktop/Zelto5.desktop" "$prefix/Shortcuts/Zelto5_Help.desktop" \
            "$prefix/Help/Rudade__.ttf"; do
  [[ -f "$file" ]] || fail "missing: $file"
done
[[ -x "$HOME/Desktop/Zelto5.desktop" ]] || fail "the desktop launcher is not executable"
[[ "$(ls "$prefix/Shortcuts")" == Zelto5_Help.desktop ]] || fail "the program folder kept: $(ls "$prefix/Shortcuts")"
for entry in "$share/applications/Zelto5/"*.desktop "$share/desktop-directories/zelto5.directory" \
             "$HOME/Desktop/Zelto5.desktop" "$prefix/Shortcuts/Zelto5_Help.desktop"; do
  desktop-file-validate "$entry" || fail "invalid entry: $entry"
done
grep -qxF "Path=$prefix" "$HOME/Desktop/Zelto5.desktop" || fail "the launcher's working folder"
grep -qxF "Exec=\"$prefix/Zelto5\"" "$HOME/Desktop/Zelto5.desktop" || fail "the launcher's command"

# The next start is an ordinary one.
start_program
e2e_until "the main window at the next start" e2e_in_front
sleep 1
xdotool search --onlyvisible --name 'Welcome to Zelto$' >/dev/null 2>&1 && fail "the welcome window came again"
echo "first start: ok"
