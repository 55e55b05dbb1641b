#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program folder build/Zelto5
# (the program, Data/, Help/) and starts the program from that folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
folder=${ZELTO_BUILD_DIR:-$root/build}/Zelto5
cd "$folder"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "The program is built in $folder, but there is no display to show it on."
  echo "Run it under a virtual display with:"
  echo "  cd $folder && xvfb-run -a -s '-screen 0 1280x1024x24' ./Zelto5"
  exit 0
fi
exec ./Zelto5
