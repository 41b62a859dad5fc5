#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the game and runs it. Extra arguments go to the
# program (see ./play.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target borrak
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]] && [[ " $* " != *" --help "* ]]; then
  echo "play.sh: there is no display to open the game's window on." >&2
  echo "Run it on a desktop, or under a virtual display:  xvfb-run -a ./play.sh" >&2
  exit 1
fi
exec ./build/borrak "$@"
