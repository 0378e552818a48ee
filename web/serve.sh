#!/usr/bin/env bash
# Serves web/dist/ (made by ./web/build.sh) for playing in a browser.
#   ./web/serve.sh                        http://127.0.0.1:8080/ on this machine only
#   ./web/serve.sh --port 9000
#   ./web/serve.sh --host 0.0.0.0         a phone on the same network opens http://THIS-MACHINE-IP:8080/
set -euo pipefail
cd "$(dirname "$0")"
host=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --host) host=${2:?--host needs an address}; shift 2 ;;
    --port) port=${2:?--port needs a number}; shift 2 ;;
    *) echo "web/serve.sh: unknown option '$1' (use --host ADDR, --port N)" >&2; exit 2 ;;
  esac
done
if [ ! -f dist/index.html ]; then
  echo "web/serve.sh: no web/dist/index.html yet; run ./web/build.sh first" >&2
  exit 1
fi
command -v python3 >/dev/null || ../tools/install-deps.sh python3
echo "web/serve.sh: serving web/dist/ at http://$host:$port/ (Ctrl-C stops)"
exec python3 serve.py dist "$host" "$port"
