#!/usr/bin/env bash
# The fuzz step of .ci/run: installs clang (only here), builds every fuzz
# target in build-fuzz/ and runs each for a few seconds.
#   tests/fuzz/ci.sh [SECONDS]   default 5 a target
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-5}
tools/install-deps.sh --fuzz
cmake -S . -B build-fuzz -DPLANKQUIZ_FUZZ=ON -DPLANKQUIZ_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzzers
tests/fuzz/run.sh build-fuzz "$seconds"
