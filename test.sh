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

# Runs a phase and says how long it took.
timed() {
  local what=$1 start=$SECONDS
  shift
  "$@"
  echo "test.sh: $what took $(((SECONDS - start) / 60))m$(((SECONDS - start) % 60))s"
}

jobs=$(nproc)
cmake -S . -B "$build_dir" "${cmake_flags[@]}" >/dev/null
timed "building $build_dir" cmake --build "$build_dir" -j "$jobs"
timed "the tests in $build_dir" ctest --test-dir "$build_dir" -j "$jobs" "${ctest_flags[@]}"
if [ "$build_dir" = build ] && [ -f web/dist/index.html ]; then
  timed "the browser build" ./web/build.sh
  timed "the browser tests" ./tests/web/run.sh
fi
