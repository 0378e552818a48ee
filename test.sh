#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
#   ./test.sh             normal build in build/
#   ./test.sh --sanitize  the same tests under ASan + UBSan in build-sanitize/
# When the browser build is there (web/dist/, from ./web/build.sh), the
# normal run also brings it up to date and plays it in chromium (tests/web/).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh

build_dir=build
cmake_flags=()
ctest_flags=(--output-on-failure -LE bench)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  cmake_flags+=(-DPLANKQUIZ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1
elif [ -n "${1:-}" ]; then
  echo "test.sh: unknown option '$1' (use --sanitize)" >&2
  exit 2
fi

jobs=$(nproc)
cmake -S . -B "$build_dir" "${cmake_flags[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" -j "$jobs" "${ctest_flags[@]}"
if [ "$build_dir" = build ] && [ -f web/dist/index.html ]; then
  ./web/build.sh
  ./tests/web/run.sh
fi
