# Helpers for the end-to-end tests: a private copy of the program folder, the
# program started in it on a private Xvfb display, and clicks in window
# coordinates (the big windows open at 32, 55).
#
# Nothing here counts on an idle machine. A step that depends on what an
# earlier one made the program do waits for its sign (a window shown or gone,
# the keyboard focus, a window's name, a file) with a generous deadline,
# E2E_PATIENCE seconds. Clicks into the window in front need no wait: the
# program takes the events of one window in the order they were sent. Keys
# and double-clicks go through zelto-e2e-x (ZELTO_E2E_X, set by ctest) where
# xdotool would lose them on a busy machine.
set -euo pipefail

E2E_LEFT=32
E2E_TOP=55
E2E_PATIENCE=${E2E_PATIENCE:-90}
E2E_X=${ZELTO_E2E_X:?the path of zelto-e2e-x (ctest sets it)}

e2e_setup() {  # PROGRAM_FOLDER
  E2E_WORK=$(mktemp -d)
  cp -r "$1/Data" "$1/Help" "$E2E_WORK/"
  e2e_past_first_start "$E2E_WORK"
  ln -s "$(cd "$1" && pwd)/Zelto5" "$E2E_WORK/Zelto5"
  trap e2e_cleanup EXIT
}

# A copy of a fresh program folder would open with the welcome window; tests
# of the main window start it as an ordinary start.
e2e_past_first_start() {  # FOLDER
  sed -i '1s/^FirstStart/0/' "$1/Data/Vocab.ini"
}

e2e_cleanup() {
  [[ -n "${E2E_PROGRAM:-}" ]] && kill "$E2E_PROGRAM" 2>/dev/null || true
  [[ -n "${E2E_XVFB:-}" ]] && kill "$E2E_XVFB" 2>/dev/null || true
  rm -rf "$E2E_WORK"
}

fail() { echo "FAIL: $*"; cat "$E2E_WORK/program.log" 2>/dev/null | tail -5; exit 1; }

# Runs the command until it succeeds, every tenth of a second; fails the
# test once E2E_PATIENCE seconds have gone.
e2e_until() {  # WHAT COMMAND...
  local what=$1 end=$((SECONDS + E2E_PATIENCE))
  shift
  until "$@"; do
    ((SECONDS < end)) || fail "waited ${E2E_PATIENCE}s for $what"
    sleep 0.1
  done
}

# A private Xvfb display, never the learner's own desktop: sets DISPLAY and
# E2E_XVFB (the server's process). The server picks a free display itself
# and names it once it takes connections. The Cyrillic letters are bound to
# keys before anything is typed (see zelto-e2e-x); the server keeps them
# when its last client goes (-noreset).
e2e_xvfb() {
  local named number=
  named=$(mktemp)  # outside E2E_WORK, which some tests list before and after
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$named" >/dev/null 2>&1 &
  E2E_XVFB=$!
  e2e_until "Xvfb to take connections" e2e_read_display "$named"
  read -r number <"$named"
  rm -f "$named"
  export DISPLAY=":$number"
  "$E2E_X" keymap || fail "could not bind the Cyrillic letters"
}

e2e_read_display() {  # FILE
  kill -0 "$E2E_XVFB" 2>/dev/null || fail "Xvfb ended"
  [[ "$(cat "$1")" =~ ^[0-9]+$ ]]
}

e2e_start() {
  e2e_xvfb
  (cd "$E2E_WORK" && exec ./Zelto5 >"$E2E_WORK/program.log" 2>&1) &
  E2E_PROGRAM=$!
  e2e_until "the main window" e2e_in_front
  E2E_MAIN=$(e2e_front)
}

# The big windows (the main window and every mode window) are all titled
# Zelto5; one of them is in front at a time.
e2e_visible() { xdotool search --onlyvisible --name '^Zelto5$' 2>/dev/null | sort | tr '\n' ' ' || true; }
e2e_in_front() { [[ "$(e2e_visible)" =~ ^[0-9]+\ $ ]]; }
e2e_front() { local shown; shown=$(e2e_visible); echo "${shown% }"; }

e2e_focused() {  # WINDOW
  [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]
}

# click X Y: a click at window coordinates.
e2e_click() {
  xdotool mousemove $((E2E_LEFT + $1)) $((E2E_TOP + $2)) click 1
  sleep 0.1
}

# A click that puts another big window in front (a mode button, "main"):
# later clicks wait for it, or they land on the one before. A mode window
# takes the keyboard as it shows; the main window only once clicked.
e2e_switch() {  # X Y
  local before
  before=$(e2e_visible)
  e2e_click "$1" "$2"
  e2e_until "another window in front after the click at $1,$2" e2e_switched_from "$before"
  [[ "$(e2e_front)" == "$E2E_MAIN" ]] || e2e_until "the keyboard in the new window" e2e_focused "$(e2e_front)"
}

e2e_switched_from() {  # WINDOWS
  [[ "$(e2e_visible)" != "$1" ]] && e2e_in_front
}

# Keys for a window once it has the keyboard (a click in it gives it the
# keyboard, a dialog takes it as it shows): sent earlier, they would go to
# the window before it and be lost.
e2e_type() {  # WINDOW TEXT
  e2e_until "the keyboard in window $1" e2e_focused "$1"
  xdotool type --delay 20 "$2"
}
e2e_key() {  # WINDOW KEY...
  e2e_until "the keyboard in window $1" e2e_focused "$1"
  shift
  xdotool key "$@"
}

# The same for a dialog found by its title.
e2e_type_into() {  # TITLE TEXT
  local window
  window=$(find_window "$1")
  [[ -n "$window" ]] || fail "no window \"$1\""
  e2e_type "$window" "$2"
}

# A double-click at screen coordinates, its two clicks sent at once.
e2e_double_click() {  # X Y
  "$E2E_X" double-click "$1" "$2"
}

# A visible window by its exact title; polling, as a search that waits can
# stumble on a short-lived window (a tooltip) that goes while it looks.
find_window() {
  local end=$((SECONDS + E2E_PATIENCE)) id
  while ((SECONDS < end)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.2
  done
}

# Waits until a window is no longer shown.
e2e_gone() {  # WINDOW
  e2e_until "window $1 to go" e2e_not_shown "$1"
}
e2e_not_shown() {
  local shown
  shown=$(xdotool search --onlyvisible --name '' 2>/dev/null) || true
  ! grep -qx "$1" <<<"$shown"
}

# A fingerprint of what the screen shows in a rectangle of window
# coordinates: the sign of a change the program shows and tells no other way.
e2e_picture() {  # X Y WIDTH HEIGHT
  import -window root -crop "$3x$4+$((E2E_LEFT + $1))+$((E2E_TOP + $2))" ppm:- | md5sum
}
e2e_picture_changed() {  # X Y WIDTH HEIGHT BEFORE
  [[ "$(e2e_picture "$1" "$2" "$3" "$4")" != "$5" ]]
}

e2e_ended() { ! kill -0 "$E2E_PROGRAM" 2>/dev/null; }

e2e_wait_exit() {
  e2e_until "the program to end" e2e_ended
  E2E_PROGRAM=
}

# Opens a list of the main window's catalogue: its row (rows are 18 pixels
# tall), then OPEN.
e2e_open_list() {  # ROW (0-based)
  e2e_click 100 $((92 + 18 * $1))
  e2e_click 53 45
}
