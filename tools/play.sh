#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; extra arguments go to skerry.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target skerry
exec ./build/default/app/skerry "$@"
