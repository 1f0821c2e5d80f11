#!/usr/bin/env bash
# Installs what is missing, builds with the given preset (default: "default") in build/PRESET and runs every
# test. The build is incremental; a clean clone (as CI uses) or SKERRY_FRESH=1 builds from scratch.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash tools/deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="${XDG_DATA_HOME:-$(mktemp -d)}"
if [ "${SKERRY_FRESH:-0}" = 1 ]; then rm -rf "build/$preset"; fi
cmake --preset "$preset" -DSKERRY_WERROR=ON >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
