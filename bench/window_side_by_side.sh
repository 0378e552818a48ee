#!/usr/bin/env bash
# Two builds of the game in the window under Xvfb at the same moment, each
# pinned to 4 cores of its own (0-3 and 4-7, swapped every round; the X
# servers on the cores after them), so that the machine's load, which swings
# single runs of the software-GL window from 47 to 83 fps, weighs on both
# alike. Prints each round's fps, then per build the median, and the median
# of the per-round ratios B / A.
#   bench/window_side_by_side.sh 8 /tmp/build-old/plankquiz build/plankquiz
#   bench/window_side_by_side.sh 8 A B --scene 8 --seconds 15
# The game's arguments after the two programs replace the defaults'
# --scene 4 --seconds 10 (--window-size 540x960, --autoplay 0.9 --seed 7
# --stats --no-analytics always go first).
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: bench/window_side_by_side.sh ROUNDS PROGRAM_A PROGRAM_B [game arguments]" >&2
  exit 2
fi
rounds=$1 a=$2 b=$3
shift 3
extra=("$@")
[ ${#extra[@]} -gt 0 ] || extra=(--scene 4 --seconds 10)
if [ "$(nproc)" -lt 10 ]; then
  echo "bench/window_side_by_side.sh: needs 10 cores (two sets of 4 and the X servers'), this machine has $(nproc)" >&2
  exit 1
fi
for tool in xvfb-run taskset; do
  command -v "$tool" >/dev/null || { echo "bench/window_side_by_side.sh: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=(--window-size 540x960 --autoplay 0.9 --seed 7 --stats --no-analytics "${extra[@]}")

# One run of program $1 on cores $2; its fps into file $3.
run() {
  taskset -c 8-"$(($(nproc) - 1))" xvfb-run -a -s "-screen 0 1920x1200x24" taskset -c "$2" "$1" "${game[@]}" 2>&1 |
    sed -n 's/^stats: [0-9]* frames, \([0-9.]*\) fps.*/\1/p' >"$3"
}
for ((r = 1; r <= rounds; r++)); do
  if ((r % 2)); then sets=(0-3 4-7); else sets=(4-7 0-3); fi
  run "$a" "${sets[0]}" "$work/a" &
  run "$b" "${sets[1]}" "$work/b" &
  wait
  fa=$(cat "$work/a") fb=$(cat "$work/b")
  if [ -z "$fa" ] || [ -z "$fb" ]; then
    echo "bench/window_side_by_side.sh: round $r gave no fps (does the program open a window here?)" >&2
    exit 1
  fi
  echo "$fa $fb" >>"$work/rounds"
  printf 'round %d: A %s fps, B %s fps\n' "$r" "$fa" "$fb"
done
median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.2f", (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'; }
printf 'median fps: A %s, B %s; median of the per-round ratios B / A: %sx\n' \
  "$(awk '{ print $1 }' "$work/rounds" | median)" "$(awk '{ print $2 }' "$work/rounds" | median)" \
  "$(awk '{ print $2 / $1 }' "$work/rounds" | median)"
