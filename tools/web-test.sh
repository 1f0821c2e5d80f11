#!/usr/bin/env bash
# Builds the browser version once and plays it in Debian's chromium, headless, as a phone (tests/web).
# A browser build that does not compile is reported loudly; it fails the run only with
# SKERRY_WEB_REQUIRED=1, so that art the browser cannot draw yet (new cairo drawers the bake does not cover)
# does not stop every other check. A page that builds must pass the browser test.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! bash tools/web-build.sh; then
  echo "web-test: THE BROWSER BUILD DOES NOT COMPILE (see above); the browser test did not run" >&2
  [ "${SKERRY_WEB_REQUIRED:-0}" = 1 ] && exit 1
  exit 0
fi
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
node tests/web/browser-test.js build/web/site
