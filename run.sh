#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Extra arguments go to
# the game, e.g. ./run.sh --seed 3 --frames 600
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target plankquiz
if [ $# -eq 0 ]; then
  set -- --headless --seconds 10
fi
exec ./build/plankquiz "$@"
