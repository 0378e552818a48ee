#!/usr/bin/env bash
# The fuzz step of .ci/run: installs clang (only here), builds every fuzz
# target in build-fuzz/ and runs each for a few seconds.
#   tests/fuzz/ci.sh [SECONDS]   default 5 a target
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-5}
tools/install-deps.sh --fuzz
# -O1 without debug information: the quickest build that still fuzzes well;
# the sanitizers name functions from the symbols alone.
cmake -S . -B build-fuzz -DPLANKQUIZ_FUZZ=ON -DPLANKQUIZ_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzzers
tests/fuzz/run.sh build-fuzz "$seconds"
