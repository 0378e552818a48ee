#!/usr/bin/env bash
# The same headless level, natively and in the browser build (WebAssembly
# under node, web/build/game/plankquiz-node.js), same seed, same frames:
# prints the time per frame of both and their ratio (goal: 1.45 or less),
# and whether both logs are the same byte for byte. Each side runs a long and a short run of the same level; their
# difference divided by the frames between them leaves start-up (loading,
# compiling the WebAssembly) out of the per-frame time.
#   bench/web_vs_native.sh                 --scene 0 --autoplay 0.9 --seed 7, 3000 frames
#   bench/web_vs_native.sh --frames 6000
#   bench/web_vs_native.sh --repeat 1      each run once (default 5, the fastest kept: the per-frame
#                                          work is a few hundredths of a millisecond, so a busy
#                                          machine's noise would swamp a single run)
# PLANKQUIZ_NATIVE_BUILD names the native build folder (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
frames=3000
short_frames=200
repeat=5
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames=${2:?--frames needs a number}; shift 2 ;;
    --repeat) repeat=${2:?--repeat needs a number}; shift 2 ;;
    *) echo "bench/web_vs_native.sh: unknown option '$1' (use --frames N, --repeat N)" >&2; exit 2 ;;
  esac
done
native_dir=${PLANKQUIZ_NATIVE_BUILD:-build}
jobs=${PLANKQUIZ_JOBS:-$(nproc)}

./tools/install-deps.sh
cmake -S . -B "$native_dir" >/dev/null
cmake --build "$native_dir" -j "$jobs" --target plankquiz >/dev/null
./web/build.sh --bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PLANKQUIZ_DATA_DIR="$work/data"
level=(--headless --scene 0 --autoplay 0.9 --seed 7 --no-analytics --dump-state --assets "$PWD/assets")
native=("$native_dir/plankquiz")
browser=(node web/build/game/plankquiz-node.js)
# WebAssembly tail calls are on by default from node 20; Debian 12's node 18 has them behind a flag.
if [ "$(node -p 'process.versions.node.split(".")[0]')" -lt 20 ]; then
  browser=(node --experimental-wasm-return-call web/build/game/plankquiz-node.js)
fi

# Runs "$@" for N frames, --repeat times; prints the fastest run's seconds and
# the frames actually run (the bot may end the level sooner).
timed_run() {
  local n=$1 out=$2
  shift 2
  local start end best="" i
  for ((i = 0; i < repeat; i++)); do
    start=$(date +%s.%N)
    "$@" "${level[@]}" --frames "$n" >"$out"
    end=$(date +%s.%N)
    best=$(awk -v a="$start" -v b="$end" -v best="$best" 'BEGIN { t = b - a; if (best != "" && best < t) t = best; printf "%.6f", t }')
  done
  local ran
  ran=$(node -e 'const t = require("fs").readFileSync(process.argv[1], "utf8"); console.log(JSON.parse(t.slice(t.lastIndexOf("\n{\n") + 1)).frame)' "$out")
  echo "$best $ran"
}

read -r native_long native_frames < <(timed_run "$frames" "$work/native-long.txt" "${native[@]}")
read -r native_short native_short_frames < <(timed_run "$short_frames" "$work/native-short.txt" "${native[@]}")
read -r web_long web_frames < <(timed_run "$frames" "$work/web-long.txt" "${browser[@]}")
read -r web_short web_short_frames < <(timed_run "$short_frames" "$work/web-short.txt" "${browser[@]}")

same=yes
cmp -s "$work/native-long.txt" "$work/web-long.txt" || same="NO (the logs differ)"
per_frame() { awk -v a="$1" -v b="$2" -v f="$3" -v g="$4" 'BEGIN { printf "%.6f", (a - b) * 1000 / (f - g) }'; }
native_ms=$(per_frame "$native_long" "$native_short" "$native_frames" "$native_short_frames")
web_ms=$(per_frame "$web_long" "$web_short" "$web_frames" "$web_short_frames")
printf '%-22s %14s %18s %8s\n' "" "native" "browser (node)" "ratio"
printf '%-22s %14s %18s\n' "frames" "$native_frames" "$web_frames"
printf '%-22s %11.4f ms %15.4f ms %7.2fx\n' "time per frame" "$native_ms" "$web_ms" "$(awk -v w="$web_ms" -v n="$native_ms" 'BEGIN { printf "%.4f", w / n }')"
printf '%-22s %12.3f s %16.3f s\n' "whole run" "$native_long" "$web_long"
echo "same output: $same (goal: ratio 1.45 or less)"
