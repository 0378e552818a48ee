#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: in a window when
# there is a display, else a headless level played by the bot. Extra
# arguments go to the game, e.g. ./run.sh --scene 3 or ./run.sh --headless --frames 600
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target plankquiz
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display, so the bot plays a level headless; to see the window, xvfb-run -a ./run.sh --scene 0 --seconds 5 --screenshot shot.png saves it as a picture, or pass --headless and your own flags, e.g. ./run.sh --headless --scene 3 --frames 600 (--help)" >&2
  set -- --headless --autoplay 0.8
fi
exec ./build/plankquiz "$@"
