#!/usr/bin/env bash
# Builds the browser version and serves it on a local port (first argument, default 8080): open the
# address it prints in a browser, or on a phone through a tunnel to this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
bash tools/web-build.sh >/dev/null
exec node tools/web-server.js build/web/site "$port"
