#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 5), seeded from assets/ and
# tests/fuzz/seeds/, growing a corpus in BUILD/fuzz-corpus/. Needs a build
# configured with -DPLANKQUIZ_FUZZ=ON (clang):
#   tools/install-deps.sh --fuzz
#   cmake -S . -B build-fuzz -DPLANKQUIZ_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ && cmake --build build-fuzz -j4 --target fuzzers
#   tests/fuzz/run.sh build-fuzz 5          # a few seconds each (CI)
#   tests/fuzz/run.sh build-fuzz 1200       # twenty minutes each
# A crash stops the run with the input saved as BUILD/fuzz-crashes/NAME-*;
# shrink it (fuzz_NAME -minimize_crash=1 FILE), fix the loader, and keep the
# small file as tests/fuzz/regressions/NAME/SOMETHING so ctest replays it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-fuzz}
seconds=${2:-5}

seeds() {
  case "$1" in
    bank) echo assets/resources/TitleAndAnswerJS.json ;;
    scene) ls assets/scenes/*.json ;;
    template) find assets/templates -name '*.json' ;;
    asset) find assets/resources -name '*.json' ! -name TitleAndAnswerJS.json ;;
    wav) find assets/sounds -name '*.wav' | head -20 ;;
    locale) ls assets/locales/*.json ;;
  esac
  [ -d "tests/fuzz/seeds/$1" ] && find "tests/fuzz/seeds/$1" -type f
  [ -d "tests/fuzz/regressions/$1" ] && find "tests/fuzz/regressions/$1" -type f
  return 0
}

mkdir -p "$build/fuzz-crashes"
for program in "$build"/fuzz_*; do
  name=${program##*/fuzz_}
  [ "$name" = replay ] && continue
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  # libFuzzer takes folders as corpora: the seeds are copied into the corpus.
  seeds "$name" | while read -r seed; do cp "$seed" "$corpus/seed-$(basename "$seed")"; done
  echo "fuzz $name: $seconds s"
  "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
             -artifact_prefix="$build/fuzz-crashes/$name-" -print_final_stats=0 "$corpus" 2>"$build/fuzz-$name.log" ||
    { tail -40 "$build/fuzz-$name.log"; echo "fuzz $name: crashed, input in $build/fuzz-crashes/"; exit 1; }
done
