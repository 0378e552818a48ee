#!/usr/bin/env bash
# Plays the browser build (web/dist/, from ./web/build.sh) in Debian's
# chromium with a phone's profile, through Playwright (playwright-core from
# npm, kept in web/.tools/; it never downloads a browser). Installs chromium
# and playwright-core when they are missing. The results close with node's
# test runner's summary.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ ! -f web/dist/index.html ]; then
  echo "tests/web/run.sh: no web/dist/ yet; run ./web/build.sh first" >&2
  exit 1
fi
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "tests/web/run.sh: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# 1.55 is the last playwright-core that still runs on Debian 12's node 18.
playwright_version=1.55.1
tools=web/.tools
installed=$(node -p "require('./$tools/node_modules/playwright-core/package.json').version" 2>/dev/null || true)
if [ "$installed" != "$playwright_version" ]; then
  echo "tests/web/run.sh: installing playwright-core $playwright_version into $tools/"
  mkdir -p "$tools"
  npm install --silent --no-audit --no-fund --prefix "$tools" "playwright-core@$playwright_version"
fi
export PLANKQUIZ_CHROMIUM
PLANKQUIZ_CHROMIUM=$(command -v chromium)
export NODE_PATH="$PWD/$tools/node_modules"
exec node --test tests/web/*.test.cjs
