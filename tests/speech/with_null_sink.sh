#!/bin/sh
# Runs the given command with a private sound server whose only output is a
# null sink, so that the playing path can be tested on machines without
# sound hardware, and without a sound on machines that have it. When no such
# server can be started, the command runs without ZELTO_SOUND_TESTS and its
# sound tests skip themselves: the learner's own speakers are never used.
set -u
if ! command -v pulseaudio >/dev/null 2>&1; then
  unset ZELTO_SOUND_TESTS
  exec "$@"
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_SERVER="unix:$runtime/pulse/native"
# -n: no default configuration; the server lives only as long as this run.
pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit \
  --load="module-null-sink sink_name=zelto_null" \
  --load="module-native-protocol-unix" >"$runtime/server.log" 2>&1 &
server=$!
i=0
while [ ! -S "$runtime/pulse/native" ] && [ $i -lt 50 ]; do
  sleep 0.1
  i=$((i + 1))
done
[ -S "$runtime/pulse/native" ] || unset ZELTO_SOUND_TESTS
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$runtime"
exit $status
