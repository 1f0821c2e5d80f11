#!/usr/bin/env bash
# Builds the browser version once and plays it in Debian's chromium, headless, as a phone (tests/web).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/web-build.sh
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
node tests/web/browser-test.js build/web/site
