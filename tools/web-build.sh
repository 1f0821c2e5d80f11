#!/usr/bin/env bash
# Builds the browser version into build/web/site: the desktop build's skerry-bake draws the art and
# renders the font first, then Emscripten builds the page (release mode). Extra arguments go to the web
# preset's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
export NODE_PATH=/usr/share/nodejs # Emscripten's optimiser needs Debian's acorn
cmake --preset default >/dev/null
cmake --build --preset default --target skerry-bake >/dev/null
cmake --preset web "$@" >/dev/null
cmake --build --preset web
