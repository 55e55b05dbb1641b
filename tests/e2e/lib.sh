# Helpers for the end-to-end tests: a private copy of the program folder, the
# program started in it on a private Xvfb display, and clicks in window
# coordinates (the big windows open at 32, 55).
set -euo pipefail

E2E_LEFT=32
E2E_TOP=55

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

# A private Xvfb display, never the learner's own desktop: sets DISPLAY and
# E2E_XVFB (the server's process).
e2e_xvfb() {
  local display
  for display in $(seq 90 130); do
    [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    E2E_XVFB=$!
    sleep 1
    if kill -0 "$E2E_XVFB" 2>/dev/null; then
      export DISPLAY=":$display"
      return 0
    fi
  done
  echo "no free display for Xvfb"; return 1
}

e2e_start() {
  e2e_xvfb
  (cd "$E2E_WORK" && exec ./Zelto5 >"$E2E_WORK/program.log" 2>&1) &
  E2E_PROGRAM=$!
  timeout 20 xdotool search --sync --onlyvisible --name '^Zelto5$' >/dev/null
  sleep 0.5
}

# click X Y [double]: a click at window coordinates.
e2e_click() {
  xdotool mousemove $((E2E_LEFT + $1)) $((E2E_TOP + $2))
  sleep 0.2
  if [[ "${3:-}" == double ]]; then
    xdotool click --repeat 2 --delay 80 1
  else
    xdotool click 1
  fi
  sleep 0.5
}

# A visible window by its exact title; polling, as a search that waits can
# stumble on a short-lived window (a tooltip) that goes while it looks.
find_window() {
  local i id
  for i in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.2
  done
}

e2e_wait_exit() {
  local i
  for i in $(seq 50); do
    kill -0 "$E2E_PROGRAM" 2>/dev/null || { E2E_PROGRAM=; return 0; }
    sleep 0.2
  done
  echo "the program did not end"; return 1
}

# The catalogue row of a list in the main window (rows are 18 pixels tall).
e2e_open_list() {  # ROW (0-based)
  e2e_click 100 $((92 + 18 * $1)) double
}

fail() { echo "FAIL: $*"; cat "$E2E_WORK/program.log" 2>/dev/null | tail -5; exit 1; }
