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
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -eq 0 ] || ./tools/install-deps.sh "${missing[@]}"
# 1.55 is the last playwright-core that still runs on Debian 12's node 18.
playwright_version=1.55.1
tools=web/.tools
installed=$(node -p "require('./$tools/node_modules/playwright-core/package.json').version" 2>/dev/null || true)
if [ "$installed" != "$playwright_version" ]; then
  echo "tests/web/run.sh: installing playwright-core $playwright_version into $tools/"
  mkdir -p "$tools"
  if ! npm install --no-audit --no-fund --loglevel=error --prefix "$tools" "playwright-core@$playwright_version"; then
    echo "tests/web/run.sh: could not install playwright-core $playwright_version from npm (npm's errors above); install it by hand with: npm install --prefix $tools playwright-core@$playwright_version" >&2
    exit 1
  fi
fi
export PLANKQUIZ_CHROMIUM
PLANKQUIZ_CHROMIUM=$(command -v chromium)
export NODE_PATH="$PWD/$tools/node_modules"
exec node --test tests/web/*.test.cjs
