#!/usr/bin/env bash
# Plays the first prompt of level 1 in a real window under Xvfb (start, type
# part of an answer), saves a screenshot and checks that it shows the game's
# panels where they belong: the orange prompt panel at the top, the pale
# answer field under it, the dark keys at the bottom, and the scene between
# (the sea under the course shows around the planks).
#   render_smoke.sh PLANKQUIZ FRAME_CHECK WORK_DIR
# Exits 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
game=$1 check=$2 work=$3
if ! command -v xvfb-run >/dev/null; then
  echo "render_smoke: xvfb-run is not installed; skipped"
  exit 77
fi
unset PLANKQUIZ_HEADLESS
# Under the sanitizers, Mesa's software renderer leaves a few driver
# allocations behind at exit (from a module unloaded by then); the game's own
# memory is checked by the rest of the suite, so leaks are not counted here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
rm -rf "$work"
mkdir -p "$work"
# A fresh stored level (so scene 0 stays loaded) and no sound device.
export XDG_DATA_HOME="$work/data"
export ALSOFT_DRIVERS=null
# Script waits and the stop count drawn frames, so a slow, busy machine takes
# longer but still photographs the same moment; panels slide in real time,
# which only gives them longer to settle.
cat > "$work/script.txt" <<'SCRIPT'
wait 1
press StartButton
wait 2
type BAN
wait 1
SCRIPT
xvfb-run -a -s "-screen 0 1080x1920x24" "$game" --scene 0 --seed 1 --no-analytics --script "$work/script.txt" \
  --screenshot "$work/prompt.png" --frames 300 > "$work/game.log" 2>&1 || {
  echo "render_smoke: the game failed; its log:"
  cat "$work/game.log"
  exit 1
}
# Regions as fractions of the window, y down; colours as the level draws them
# today, with room for small changes of shade.
"$check" "$work/prompt.png" \
  "prompt-panel:0.1,0.08,0.9,0.17:255,160,40:45:0.6" \
  "answer-field:0.3,0.21,0.8,0.27:240,243,250:25:0.6" \
  "scene-sea:0,0.3,1,0.7:40,110,160:50:0.15" \
  "keyboard-keys:0.03,0.72,0.97,0.98:10,10,10:40:0.35" \
  "keyboard-letters:0.03,0.72,0.97,0.98:250,250,250:20:0.02"
