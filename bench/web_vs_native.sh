#!/usr/bin/env bash
# The same headless level natively and in the browser build, same seed, same
# frames: under node (web/build/game/plankquiz-node.js) and in headless
# chromium (the shipped page, web/dist/, with ?headless&scene=0&...; see
# bench/chromium_headless.cjs). Each process times its own world frames with
# the same timer (--stats: the monotonic clock around World::Frame), so
# loading and compiling the WebAssembly stay out. The programs run in turn,
# --repeat times each, every run with a data folder of its own (a first play,
# as a fresh page is); printed per side are the minimum and the median over
# the runs of each run's per-frame median, median of 16-frame means, minimum
# and mean, and the ratio browser / native of the medians (goal: 1.45 or
# less), and the median of the ratios of each browser run to the native run
# just before it. Chromium's clock ticks in 5 microseconds (the page is served
# cross-origin isolated), so its per-frame median and minimum are rounded to
# that, a third of a frame; the mean of 16 frames is not, and the median of
# those means still leaves the rare slow frame out. With --plays 2 every side
# plays the level twice in its one process and the figures are the second
# play's: a player's second level in one page. On the first, V8 runs much of
# the level in its baseline tier, since it moves a function on to its
# optimising tier only after that function has run some 1.8 MB of its code
# under node 20, and 13 MB in chromium 156 (V8's --wasm-tiering-budget). Both
# builds are -O3 (the browser build's Release; the native one in
# build-release/ unless PLANKQUIZ_NATIVE_BUILD says otherwise), and every
# side's log must be the same byte for byte.
#   bench/web_vs_native.sh                  --scene 0 --autoplay 0.9 --seed 7, 3000 frames, 9 runs each, node and chromium
#   bench/web_vs_native.sh --frames 6000 --repeat 15 --scene 4
#   bench/web_vs_native.sh --browser chromium     (or node; both is the default)
#   bench/web_vs_native.sh --plays 2        time the second play of the level in each process
#   bench/web_vs_native.sh --no-build       use the programs as they are
# To see what V8's tiers make of it, PLANKQUIZ_NODE_FLAGS goes to node before
# the runner and PLANKQUIZ_CHROMIUM_JS_FLAGS to chromium as --js-flags (say
# --no-liftoff: every function straight to the optimising tier, compiled at its
# first call; the medians then show the optimised code, the means the compiling).
set -euo pipefail
cd "$(dirname "$0")/.."
frames=3000
repeat=9
scene=0
build=yes
plays=1
browsers=both
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames=${2:?--frames needs a number}; shift 2 ;;
    --repeat) repeat=${2:?--repeat needs a number}; shift 2 ;;
    --scene) scene=${2:?--scene needs a level}; shift 2 ;;
    --plays) plays=${2:?--plays needs a number}; shift 2 ;;
    --browser) browsers=${2:?--browser needs node, chromium or both}; shift 2 ;;
    --no-build) build=no; shift ;;
    *) echo "bench/web_vs_native.sh: unknown option '$1' (use --frames N, --repeat N, --scene N, --plays N, --browser node|chromium|both, --no-build)" >&2; exit 2 ;;
  esac
done
case "$browsers" in
  node) sides=(native node) ;;
  chromium) sides=(native chromium) ;;
  both) sides=(native node chromium) ;;
  *) echo "bench/web_vs_native.sh: --browser takes node, chromium or both, not '$browsers'" >&2; exit 2 ;;
esac
native_dir=${PLANKQUIZ_NATIVE_BUILD:-build-release}
jobs=${PLANKQUIZ_JOBS:-4}

if [ $build = yes ]; then
  ./tools/install-deps.sh
  cmake -S . -B "$native_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$native_dir" -j "$jobs" --target plankquiz >/dev/null
  PLANKQUIZ_JOBS=$jobs ./web/build.sh --bench >/dev/null
fi
if [ "$browsers" != node ]; then
  export PLANKQUIZ_CHROMIUM=${PLANKQUIZ_CHROMIUM:-$(command -v chromium || echo /usr/bin/chromium)}
  export NODE_PATH="$PWD/web/.tools/node_modules"
  if ! node -e "require('playwright-core')" 2>/dev/null || [ ! -x "$PLANKQUIZ_CHROMIUM" ]; then
    echo "bench/web_vs_native.sh: chromium runs need chromium and playwright-core in web/.tools/ (tests/web/run.sh installs both)" >&2
    exit 1
  fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=(--scene "$scene" --autoplay 0.9 --seed 7 --no-analytics --dump-state --stats --frames "$frames" --plays "$plays")
level=(--headless "${game[@]}" --assets "$PWD/assets")
native=("$native_dir/plankquiz")
read -r -a node_flags <<<"${PLANKQUIZ_NODE_FLAGS:-}"
# WebAssembly tail calls are on by default from node 20; Debian 12's node 18 has them behind a flag.
if [ "$(node -p 'process.versions.node.split(".")[0]')" -lt 20 ]; then
  node_flags+=(--experimental-wasm-return-call)
fi
browser=(node "${node_flags[@]}" web/build/game/plankquiz-node.js)

# One run of side $1; appends its last play's "min p50 frames mean p50-of-16" (microseconds per frame) to $work/$1.
run_side() {
  local side=$1
  rm -rf "$work/data"
  export PLANKQUIZ_DATA_DIR="$work/data"
  local code=0
  case "$side" in
    native) "${native[@]}" "${level[@]}" >"$work/$side-log.txt" 2>"$work/$side-err.txt" || code=$? ;;
    node) "${browser[@]}" "${level[@]}" >"$work/$side-log.txt" 2>"$work/$side-err.txt" || code=$? ;;
    chromium) node bench/chromium_headless.cjs "$work/$side-log.txt" "$work/$side-err.txt" --headless "${game[@]}" \
      2>>"$work/$side-err.txt" || code=$? ;;
  esac
  if [ "$code" -ne 0 ]; then
    echo "bench/web_vs_native.sh: the $side run stopped with exit code $code; the end of its stderr:" >&2
    tail -n 20 "$work/$side-err.txt" >&2
    exit 1
  fi
  sed -n 's/^stats: \([0-9]*\) headless frames, microseconds per frame: min \([0-9.]*\)  p50 \([0-9.]*\)  mean \([0-9.]*\) .* means \([0-9.]*\)$/\2 \3 \1 \4 \5/p' \
    "$work/$side-err.txt" | tail -n 1 >>"$work/$side"
}
for ((i = 0; i < repeat; i++)); do
  for side in "${sides[@]}"; do run_side "$side"; done
done

# Column $2 of file $1: "minimum median" over the runs.
spread() { sort -g -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { printf "%.3f %.3f\n", v[1], v[int((NR + 1) / 2)] }'; }
ratio() { awk -v w="$1" -v n="$2" 'BEGIN { printf "%.2fx", w / n }'; }
# Median over the runs of browser / native, run i of $1 against run i of $2 (column $3): runs made
# one after the other share the machine's moment, which the medians of each side alone do not.
pair_ratio() {
  paste -d' ' "$1" "$2" | awk -v c="$3" -v n=5 '{ print $(c + n) / $c }' | sort -g |
    awk '{ v[NR] = $1 } END { printf "%.2fx", (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'
}
frames_run=$(head -n 1 "$work/native" | awk '{ print $3 }')
printf 'level %s, play %s of each run, %s frames, %s runs each (microseconds per frame: best run / median run; ratio: of the median runs)\n' \
  "$scene" "$plays" "$frames_run" "$repeat"
same=yes
for side in "${sides[@]:1}"; do
  printf '%-16s %20s %20s %8s\n' "" "native" "browser ($side)" "ratio"
  for row in "frame median:2" "16-frame median:5" "frame minimum:1" "frame mean:4"; do
    read -r native_best native_med < <(spread "$work/native" "${row#*:}")
    read -r side_best side_med < <(spread "$work/$side" "${row#*:}")
    printf '%-16s %9s / %8s %9s / %8s %8s\n' "${row%:*}" "$native_best" "$native_med" "$side_best" "$side_med" "$(ratio "$side_med" "$native_med")"
  done
  printf '%-16s %39s %8s\n' "frame median" "(median of the per-run ratios)" "$(pair_ratio "$work/native" "$work/$side" 2)"
  printf '%-16s %39s %8s\n' "16-frame median" "(median of the per-run ratios)" "$(pair_ratio "$work/native" "$work/$side" 5)"
  cmp -s "$work/native-log.txt" "$work/$side-log.txt" || same="NO (the $side log differs)"
done
echo "same output: $same (goal: ratio of the frame medians 1.45 or less)"
