#!/usr/bin/env bash
# The model builds and runs without a window: its folders never include the interface (ui/), the input
# controls (input/) or the SDL backend (engine/sdl/); what it asks of them goes through core/GameInterface.h.
# Run by ctest (ModelLayering) and by hand.
set -euo pipefail
cd "$(dirname "$0")/.."

MODEL_FOLDERS=(economy map persistence progression worldgen)

found="$(grep -rHnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](ui|input|engine/sdl)/' \
           --include='*.cpp' --include='*.h' "${MODEL_FOLDERS[@]}" || true)"
if [ -n "$found" ]; then
  while IFS= read -r line; do echo "layering: $line (the model goes through core/GameInterface.h)" >&2; done <<<"$found"
  exit 1
fi
echo "layering: the model includes no ui/, input/ or engine/sdl/"
