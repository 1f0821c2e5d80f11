#!/usr/bin/env bash
# The model builds and runs without a window: its folders never include the interface (ui/), the input
# controls (input/) or the SDL backend (engine/sdl/). Run by ctest (ModelLayering) and by hand.
#
# KNOWN lists the includes that are still there, each to go through a seam (as the interface's did); it may
# only shrink: a new include fails, and so does a listed one that is gone (take it off the list).
set -euo pipefail
cd "$(dirname "$0")/.."

MODEL_FOLDERS=(economy map persistence progression worldgen)
KNOWN=(
  "persistence/ReturningPlayerMessage.cpp input/PlayerInput.h"
  "persistence/UserDataSections.cpp input/PlayerControls.h"
  "progression/Bonuses.cpp input/PlayerInput.h"
  "progression/Chests.cpp input/PlayerInput.h"
  "progression/Items.cpp input/PlayerInput.h"
  "progression/ResearchCompletedHandler.cpp input/PlayerInput.h"
  "progression/TileExploredHandler.cpp input/PlayerControls.h"
  "progression/TreasureMaps.cpp input/PlayerControls.h"
  "progression/WinGameHandler.cpp input/PlayerControls.h"
  "progression/WinGameHandler.cpp input/PlayerInput.h"
)

found="$(grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](ui|input|engine/sdl)/[^">]+' \
           --include='*.cpp' --include='*.h' "${MODEL_FOLDERS[@]}" |
         sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/ /' | sort -u || true)"
known="$(printf '%s\n' "${KNOWN[@]}" | sort -u)"

status=0
while IFS= read -r line; do
  [ -n "$line" ] || continue
  echo "layering: $line (a model file includes ${line#* }; go through a seam)" >&2
  status=1
done < <(comm -23 <(printf '%s\n' "$found") <(printf '%s\n' "$known"))
while IFS= read -r line; do
  [ -n "$line" ] || continue
  echo "layering: \"$line\" is gone: take it off KNOWN in $0" >&2
  status=1
done < <(comm -13 <(printf '%s\n' "$found") <(printf '%s\n' "$known"))
[ $status -eq 0 ] && echo "layering: the model includes no ui/, input/ or engine/sdl/ beyond the ${#KNOWN[@]} known"
exit $status
