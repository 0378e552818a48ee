#!/usr/bin/env bash
# The same headless level, natively and in the browser build (WebAssembly
# under node, web/build/game/plankquiz-node.js), same seed, same frames. Each
# process times its own world frames with the same timer (--stats: the
# monotonic clock around World::Frame), so loading and compiling the
# WebAssembly stay out. The two programs run alternately, --repeat times each;
# printed per side are the minimum and the median over the runs of each run's
# per-frame median and per-frame minimum, and the ratio browser / native of
# the medians (goal: 1.45 or less). Both are built at -O3 (the browser build's
# Release; the native one in build-release/ unless PLANKQUIZ_NATIVE_BUILD says
# otherwise), and both logs must be the same byte for byte.
#   bench/web_vs_native.sh                  --scene 0 --autoplay 0.9 --seed 7, 3000 frames, 9 runs each
#   bench/web_vs_native.sh --frames 6000 --repeat 15 --scene 4
#   bench/web_vs_native.sh --no-build       use the programs as they are
set -euo pipefail
cd "$(dirname "$0")/.."
frames=3000
repeat=9
scene=0
build=yes
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames=${2:?--frames needs a number}; shift 2 ;;
    --repeat) repeat=${2:?--repeat needs a number}; shift 2 ;;
    --scene) scene=${2:?--scene needs a level}; shift 2 ;;
    --no-build) build=no; shift ;;
    *) echo "bench/web_vs_native.sh: unknown option '$1' (use --frames N, --repeat N, --scene N, --no-build)" >&2; exit 2 ;;
  esac
done
native_dir=${PLANKQUIZ_NATIVE_BUILD:-build-release}
jobs=${PLANKQUIZ_JOBS:-4}

if [ $build = yes ]; then
  ./tools/install-deps.sh
  cmake -S . -B "$native_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$native_dir" -j "$jobs" --target plankquiz >/dev/null
  PLANKQUIZ_JOBS=$jobs ./web/build.sh --bench >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PLANKQUIZ_DATA_DIR="$work/data"
level=(--headless --scene "$scene" --autoplay 0.9 --seed 7 --no-analytics --dump-state --stats --frames "$frames" --assets "$PWD/assets")
native=("$native_dir/plankquiz")
browser=(node web/build/game/plankquiz-node.js)
# WebAssembly tail calls are on by default from node 20; Debian 12's node 18 has them behind a flag.
if [ "$(node -p 'process.versions.node.split(".")[0]')" -lt 20 ]; then
  browser=(node --experimental-wasm-return-call web/build/game/plankquiz-node.js)
fi

# One run of side $1; appends "min p50" (microseconds per frame) to $work/$1.
run_side() {
  local side=$1
  local program=("${native[@]}")
  [ "$side" = web ] && program=("${browser[@]}")
  "${program[@]}" "${level[@]}" >"$work/$side-log.txt" 2>"$work/$side-err.txt"
  sed -n 's/^stats: \([0-9]*\) headless frames, microseconds per frame: min \([0-9.]*\)  p50 \([0-9.]*\) .*/\2 \3 \1/p' \
    "$work/$side-err.txt" >>"$work/$side"
}
for ((i = 0; i < repeat; i++)); do
  run_side native
  run_side web
done

same=yes
cmp -s "$work/native-log.txt" "$work/web-log.txt" || same="NO (the logs differ)"
# Column $2 of file $1: "minimum median" over the runs.
spread() { sort -g -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { printf "%.3f %.3f\n", v[1], v[int((NR + 1) / 2)] }'; }
read -r native_p50_min native_p50_med < <(spread "$work/native" 2)
read -r web_p50_min web_p50_med < <(spread "$work/web" 2)
read -r native_min_min native_min_med < <(spread "$work/native" 1)
read -r web_min_min web_min_med < <(spread "$work/web" 1)
frames_run=$(head -n 1 "$work/native" | awk '{ print $3 }')
ratio() { awk -v w="$1" -v n="$2" 'BEGIN { printf "%.2fx", w / n }'; }
printf 'level %s, %s frames, %s runs each (microseconds per frame: best run / median run)\n' "$scene" "$frames_run" "$repeat"
printf '%-24s %20s %20s %8s\n' "" "native" "browser (node)" "ratio"
printf '%-24s %9s / %8s %9s / %8s %8s\n' "frame median" "$native_p50_min" "$native_p50_med" "$web_p50_min" "$web_p50_med" "$(ratio "$web_p50_med" "$native_p50_med")"
printf '%-24s %9s / %8s %9s / %8s %8s\n' "frame minimum" "$native_min_min" "$native_min_med" "$web_min_min" "$web_min_med" "$(ratio "$web_min_med" "$native_min_med")"
echo "same output: $same (goal: ratio of the medians 1.45 or less)"
