#!/usr/bin/env bash
# Plays all twelve levels with the bot at two seeds and keeps each run's log
# and state dump, so that a change meant to keep the game as it is can be
# checked byte for byte:
#   bench/capture_logs.sh /tmp/before            with build/plankquiz
#   bench/capture_logs.sh /tmp/after build-o3    with build-o3/plankquiz
#   diff -r /tmp/before /tmp/after
# PLANKQUIZ_BINARY names another program (the node runner, say: "node web/build/game/plankquiz-node.js").
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: bench/capture_logs.sh OUT_DIR [BUILD_DIR]}
build=${2:-build}
read -r -a program <<<"${PLANKQUIZ_BINARY:-$build/plankquiz}"
jobs=${PLANKQUIZ_JOBS:-4}
mkdir -p "$out"
# Every run stores its progress in a folder of its own: runs at once must not
# read each other's stored guide or best places.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export data
run_one() {
  local level=$1 seed=$2
  mkdir -p "$data/$level-$seed"
  PLANKQUIZ_DATA_DIR="$data/$level-$seed" PLANKQUIZ_CONFIG_DIR="$data/$level-$seed" "${program[@]}" --headless --scene "$level" --autoplay 0.9 --seed "$seed" --no-analytics --dump-state \
    --assets "$PWD/assets" >"$out/level-$level-seed-$seed.txt" 2>&1 || echo "exit $?" >>"$out/level-$level-seed-$seed.txt"
}
export -f run_one
export out
export PROGRAM_STR="${program[*]}"
for level in $(seq 0 11); do
  for seed in 7 1234; do echo "$level $seed"; done
done | xargs -P "$jobs" -n 2 bash -c 'read -r -a program <<<"$PROGRAM_STR"; run_one "$0" "$1"'
ls "$out" | wc -l | xargs echo "runs kept in $out:"
