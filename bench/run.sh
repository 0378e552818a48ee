#!/usr/bin/env bash
# Builds and runs the benchmarks (optimised build in build/).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target plank_bench
exec ./build/plank_bench "$@"
