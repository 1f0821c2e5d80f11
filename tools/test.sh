#!/usr/bin/env bash
# Installs what is missing, builds from scratch with the given preset (default: "default") and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash tools/deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="${XDG_DATA_HOME:-$(mktemp -d)}"
cmake --preset "$preset" -DSKERRY_WERROR=ON >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
