#!/usr/bin/env bash
# Per-frame CPU time of two commits on the same levels, interleaved in one run.
# Each commit is exported (git archive) into a scratch folder and built there
# the same way (plankquiz only, -O2 as the default build); then every level is
# played headless by the bot with both programs, alternating A and B, a long
# run (the whole level) and a one-frame run (loading only). The per-frame
# figure is (CPU of the long run - CPU of the short run) / (frames - 1), CPU
# being user + system seconds of the process (getrusage, to the microsecond),
# each the minimum over the repetitions (loading swings by milliseconds on a
# busy machine; the minima are steady). Reports per level both programs'
# figures and the ratio B / A, then the mean of the ratios.
#   bench/compare_commits.sh 293891a HEAD                levels 0-11, seed 7, 9 repetitions
#   bench/compare_commits.sh 293891a HEAD --repeat 9 --levels "0 5 11"
#   bench/compare_commits.sh 293891a HEAD --assets-of a  both play A's scenes
# With --assets-of, both programs read the assets of one side, so the two
# play the same courses even where the commits' scenes differ (the newer
# program reads older scenes).
# PLANKQUIZ_COMPARE_DIR keeps the scratch builds between runs (default /tmp/plankquiz-compare).
set -euo pipefail
cd "$(dirname "$0")/.."
a=${1:?usage: bench/compare_commits.sh COMMIT_A COMMIT_B [--repeat N] [--levels "0 1 ..."] [--seed S] [--assets-of a|b]}
b=${2:?usage: bench/compare_commits.sh COMMIT_A COMMIT_B [--repeat N] [--levels "0 1 ..."] [--seed S] [--assets-of a|b]}
shift 2
repeat=9
levels=$(seq 0 11)
seed=7
assets_of=
while [ $# -gt 0 ]; do
  case "$1" in
    --repeat) repeat=${2:?}; shift 2 ;;
    --levels) levels=${2:?}; shift 2 ;;
    --seed) seed=${2:?}; shift 2 ;;
    --assets-of) assets_of=${2:?}; shift 2 ;;
    *) echo "bench/compare_commits.sh: unknown option '$1'" >&2; exit 2 ;;
  esac
done
scratch=${PLANKQUIZ_COMPARE_DIR:-/tmp/plankquiz-compare}
jobs=${PLANKQUIZ_JOBS:-4}

# Builds commit $1 into $scratch/<sha>/ once; prints the program's path.
build_commit() {
  local sha
  sha=$(git rev-parse --short=12 "$1^{commit}")
  local dir="$scratch/$sha"
  if [ ! -x "$dir/build/plankquiz" ]; then
    rm -rf "$dir/src"
    mkdir -p "$dir/src"
    git archive "$sha" | tar -x -C "$dir/src"
    cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLANKQUIZ_BENCH=OFF >/dev/null
    cmake --build "$dir/build" -j "$jobs" --target plankquiz >/dev/null
  fi
  echo "$dir"
}
dir_a=$(build_commit "$a")
dir_b=$(build_commit "$b")
case "$assets_of" in
  '') ;;
  a) assets="$dir_a/src/assets" ;;
  b) assets="$dir_b/src/assets" ;;
  *) echo "bench/compare_commits.sh: --assets-of needs a or b, not '$assets_of'" >&2; exit 2 ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PLANKQUIZ_DATA_DIR="$work/data"

# CPU seconds (user + system, to the microsecond) of one run of $1's program on level $2; the rest are extra flags.
cpu_of() {
  local dir=$1 level=$2
  shift 2
  python3 - "$work/out" "$dir/build/plankquiz" --headless --scene "$level" --autoplay 0.9 --seed "$seed" --no-analytics \
    --dump-state --assets "${assets:-$dir/src/assets}" "$@" <<'PY'
import resource, subprocess, sys
with open(sys.argv[1], "w") as out:
    subprocess.run(sys.argv[2:], stdout=out, stderr=subprocess.DEVNULL)
used = resource.getrusage(resource.RUSAGE_CHILDREN)
print("%.6f" % (used.ru_utime + used.ru_stime))
PY
}
frames_of() { python3 -c 'import json,sys; t=open(sys.argv[1]).read(); print(json.loads(t[t.rindex("\n{\n")+1:])["frame"])' "$work/out"; }

printf '%-6s %8s %8s %14s %14s %8s\n' level "A frames" "B frames" "A us/frame" "B us/frame" "B/A"
ratios=()
for level in $levels; do
  la=() sa=() lb=() sb=()
  for ((i = 0; i < repeat; i++)); do
    for side in a b; do
      dir=$dir_a; [ $side = b ] && dir=$dir_b
      long=$(cpu_of "$dir" "$level")
      frames=$(frames_of)
      short=$(cpu_of "$dir" "$level" --frames 1)
      if [ $side = a ]; then la+=("$long"); sa+=("$short"); frames_a=$frames; else lb+=("$long"); sb+=("$short"); frames_b=$frames; fi
    done
  done
  least() { printf '%s\n' "$@" | sort -g | head -n 1; }
  per_frame() { awk -v l="$1" -v s="$2" -v f="$3" 'BEGIN { printf "%.3f", (l - s) * 1e6 / (f - 1) }'; }
  # The two runs may differ in length (each commit's own scenes): each divides by its own frames.
  min_a=$(per_frame "$(least "${la[@]}")" "$(least "${sa[@]}")" "$frames_a")
  min_b=$(per_frame "$(least "${lb[@]}")" "$(least "${sb[@]}")" "$frames_b")
  ratio=$(awk -v x="$min_a" -v y="$min_b" 'BEGIN { printf "%.3f", y / x }')
  ratios+=("$ratio")
  printf '%-6s %8s %8s %14s %14s %8s\n' "$level" "$frames_a" "$frames_b" "$min_a" "$min_b" "$ratio"
done
printf '%s\n' "${ratios[@]}" | awk '{ s += $1; n++ } END { printf "mean B/A over %d levels: %.3f (goal: 0.60 or less)\n", n, s / n }'
