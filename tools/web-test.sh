#!/usr/bin/env bash
# Builds the browser version once (release mode) and plays it in Debian's chromium, headless, as a phone
# (tests/web). A browser build that does not compile, or art the bake cannot give it, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/web-build.sh
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
node tests/web/browser-test.js build/web/site
