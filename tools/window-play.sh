#!/usr/bin/env bash
# Plays the first minutes of a new game in a real window with real mouse events, then comes back to it:
# skerry runs under Xvfb with a window manager; xdotool moves and clicks the pointer. Every position comes
# from the game's own interface dump (skerry --dev --ui-dump FILE), never from fixed pixels.
#
#   tools/window-play.sh [BUILD_DIR]      (default build/default; built already by tools/test.sh)
#
# New game: the tutorial's welcome sequence, the first farm on the cell the hand points at, the farm's
# objective claimed, the scouting research bought in the tech tree, its objective's explore point claimed
# and a fogged cell explored from its face. Then the window is closed (the game saves on quit) and the game
# starts again as a returning player: the farm, the research and the explored cell are there, and the
# welcome sequence is not shown again.
#
# Each step's screenshot and the dump at a failure go to build/window-play/ (printed at the start; kept
# after a failure, removed after a pass unless WINDOW_PLAY_KEEP=1).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build="${1:-build/default}"
case "$build" in
  /*) skerry="$build/app/skerry" ;;
  *) skerry="$root/$build/app/skerry" ;;
esac

# Outside an X server: start one (a free display number, so parallel runs do not meet) and come back in.
if [ -z "${WINDOW_PLAY_INSIDE:-}" ]; then
  [ -x "$skerry" ] || { echo "window-play: no $skerry (build first: bash tools/test.sh)" >&2; exit 1; }
  for tool in xvfb-run xdotool openbox wmctrl import; do
    command -v "$tool" >/dev/null || { echo "window-play: $tool is missing (bash tools/deps.sh)" >&2; exit 1; }
  done
  export WINDOW_PLAY_INSIDE=1
  exec xvfb-run -a -s "-screen 0 720x1080x24 -nolisten tcp" bash "$0" "$build"
fi

shots="$root/build/window-play"
rm -rf "$shots"
mkdir -p "$shots"
echo "window-play: screenshots in $shots"
work="$(mktemp -d)"
data="$work/data"
dump="$work/ui.txt"
mkdir -p "$data"
game_pid=""
wm_pid=""
step=0
exits=0
started=$(date +%s)

cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

shot() { # NAME: the whole X screen as a player sees it
  step=$((step + 1))
  import -window root "$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")" 2>/dev/null || true
}

fail() {
  echo "window-play: FAILED: $*" >&2
  shot failure
  [ -f "$dump" ] && cp "$dump" "$shots/ui-dump.txt"
  [ -f "$work/game.log" ] && cp "$work/game.log" "$shots/game.log"
  echo "window-play: the screenshots, the last interface dump and the game's log are in $shots" >&2
  exit 1
}

# Waits (at most SECONDS) until the awk program finds what it looks for in the dump; prints what it printed.
# The program reads tab-separated records (see ui/InterfaceDump.h) and sets found=1 when satisfied.
await() { # SECONDS DESCRIPTION AWK-PROGRAM [awk -v assignments...]
  local seconds="$1" what="$2" program="$3"
  shift 3
  local deadline=$(($(date +%s) + seconds)) out
  while true; do
    [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null && fail "the game stopped while waiting for $what"
    if [ -f "$dump" ] && out="$(awk -F'\t' "$@" "$program END { exit found ? 0 : 1 }" "$dump")"; then
      printf '%s' "$out"
      return 0
    fi
    [ "$(date +%s)" -ge "$deadline" ] && fail "no $what within ${seconds} s"
    sleep 0.1
  done
}

# The tap point of a widget a finger can press now, once it holds still (a panel may still be sliding in).
widget_point() { # PATH
  local first second
  first="$(await 30 "a pressable $1" '$1 == "widget" && $9 == path && $8 == "tap" { print $6, $7; found = 1; exit }' -v path="$1")"
  while true; do
    sleep 0.25
    second="$(await 30 "a pressable $1" '$1 == "widget" && $9 == path && $8 == "tap" { print $6, $7; found = 1; exit }' -v path="$1")"
    [ "$first" = "$second" ] && break
    first="$second"
  done
  printf '%s' "$first"
}

click_at() { # X Y: a real press and release of the left button at a point of the window
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.1
  xdotool click 1
}

tap() { # PATH
  local point
  point="$(widget_point "$1")"
  echo "window-play: tap $1 at $point"
  # shellcheck disable=SC2086
  click_at $point
}

# A widget whose path matches a regular expression (the first in drawing order that can be pressed).
tap_matching() { # REGEX DESCRIPTION
  local path
  path="$(await 30 "$2" '$1 == "widget" && $9 ~ pattern && $8 == "tap" { print $9; found = 1; exit }' -v pattern="$1")"
  tap "$path"
}

# Continues a tutorial message once its title shows.
tutorial() { # TITLE
  await 30 "the tutorial message '$1'" '$1 == "widget" && $9 == "Notifications/Tutorial/Box/Title" && $10 == title { found = 1 }' \
    -v title="text '$1'" >/dev/null
  shot "tutorial-$(echo "$1" | tr -c 'A-Za-z0-9\n' '-')"
  tap Notifications/Tutorial/Box/ContinueButton
}

# A map cell, clicked where it is on screen once nothing covers it.
tap_cell() { # X Y
  local first second
  first="$(await 30 "cell $1 $2 on screen and uncovered" '$1 == "cell" && $2 == x && $3 == y && $6 == "open" { print $4, $5; found = 1 }' -v x="$1" -v y="$2")"
  sleep 0.25
  second="$(await 30 "cell $1 $2 on screen and uncovered" '$1 == "cell" && $2 == x && $3 == y && $6 == "open" { print $4, $5; found = 1 }' -v x="$1" -v y="$2")"
  [ "$first" = "$second" ] || fail "cell $1 $2 moved on screen ($first, then $second)"
  echo "window-play: tap cell $1 $2 at $first"
  # shellcheck disable=SC2086
  click_at $first
}

start_game() { # extra skerry options
  rm -f "$dump"
  # A real X11 window even where the environment asks for SDL's dummy video (CI and the test command do);
  # sound goes nowhere.
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$skerry" --dev --still --ui-dump "$dump" --data-dir "$data" --size 540x960 "$@" >>"$work/game.log" 2>&1 &
  game_pid=$!
  local deadline=$(($(date +%s) + 30))
  window=""
  while [ -z "$window" ]; do
    window="$(xdotool search --onlyvisible --pid "$game_pid" --name '^Skerry' 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game did not start"
    [ "$(date +%s)" -ge "$deadline" ] && fail "no game window within 30 s"
    sleep 0.1
  done
  await 60 "the game scene" '$1 == "scene" && $2 == 1 { found = 1 }' >/dev/null
  # Clicks are placed in window coordinates; the dump's are the drawing surface's pixels.
  local geometry size
  geometry="$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }')"
  size="$(await 5 "the screen size" '$1 == "screen" { print $2 "x" $3; found = 1 }')"
  [ "$geometry" = "$size" ] || fail "the window is $geometry but the game draws $size"
  # F3 hides the developer overlay's log lines, which would hide the tabs in the screenshots.
  xdotool key F3
}

close_game() { # the window manager's close, as the title bar's close button does it
  local saved_before
  saved_before="$(stat -c %y "$data/GameData.savb" 2>/dev/null || true)"
  wmctrl -i -c "$window"
  local deadline=$(($(date +%s) + 30))
  while kill -0 "$game_pid" 2>/dev/null; do
    [ "$(date +%s)" -ge "$deadline" ] && fail "the game did not quit within 30 s of its window's close"
    sleep 0.1
  done
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game quit with status $status"
  # The close went through the game's quit: a pause that saves, then the exit.
  exits=$((exits + 1))
  [ "$(grep -c '(SceneController.OnGameExit) Game exit!' "$work/game.log")" -ge "$exits" ] ||
    fail "the window closed without the game's exit (no save on quit)"
  [ -s "$data/UserData.savb" ] && [ -s "$data/GameData.savb" ] || fail "no save files after the close"
  [ "$(stat -c %y "$data/GameData.savb")" != "$saved_before" ] || fail "the close wrote no save"
}

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

# ---- A new game ----------------------------------------------------------------------------------------
start_game --seed 7
shot new-game
tutorial "Welcome to Skerry!"
tutorial "Food first"
# The hand points at the farm's cell; with it hidden the cell is tapped and its face offers the farm.
target="$(await 30 "the pointing hand" '$1 == "pointer" { print $4, $5; found = 1 }')"
read -r farm_x farm_y <<<"$target"
shot pointer
tap_cell "$farm_x" "$farm_y"
shot farm-cell
tap "ContextMenu/SafeZone/Empty/Body/ListArea/List/Content/Construct[farm]/ConstructButton"
await 30 "a farm on cell $farm_x $farm_y" '$1 == "cell" && $2 == x && $3 == y && $10 == "farm" { found = 1 }' \
  -v x="$farm_x" -v y="$farm_y" >/dev/null
tutorial "Well done!"
tutorial "Your stocks"
tutorial "Look around"
await 30 "the tabs back in play" '$1 == "widget" && $9 == "MainTabs/ResearchButton" && $8 == "tap" { found = 1 }' >/dev/null
shot tabs

# The farm's objective, claimed; the next one asks for scouting.
tap MainTabs/ObjectivesButton
tutorial "Objectives"
tap_matching '^ObjectivesMenu/.*/ClaimButton$' "the farm objective's claim button"
shot farm-claimed

# Scouting, bought in the tech tree.
tap MainTabs/ResearchButton
tutorial "Research"
tap ResearchMenu/ResearchPanel/Content/Techtree/Content/scouting
tap ResearchMenu/ResearchPanel/Content/Technology/ResearchButton
await 30 "scouting researched" '$1 == "research" && $2 == "scouting" { found = 1 }' >/dev/null
shot scouting

# Its objective gives the first explore point.
tap MainTabs/ObjectivesButton
tap_matching '^ObjectivesMenu/.*/ClaimButton$' "the scouting objective's claim button"
await 30 "an explore point" '$1 == "points" && $2 >= 1 { found = 1 }' >/dev/null
shot point-claimed
tap MainTabs/ObjectivesButton
# A fogged land cell next to the start, explored from its face.
fringe="$(await 30 "a fogged land cell on screen" '$1 == "cell" && $7 == "fringe" && $6 == "open" && $8 != "ocean" { print $2, $3; found = 1; exit }')"
read -r fog_x fog_y <<<"$fringe"
tap_cell "$fog_x" "$fog_y"
tap ContextMenu/SafeZone/Unexplored/Body/ExploreButton
await 30 "cell $fog_x $fog_y explored" '$1 == "cell" && $2 == x && $3 == y && $7 == "explored" { found = 1 }' \
  -v x="$fog_x" -v y="$fog_y" >/dev/null
shot explored
close_game

# ---- The same game, as a returning player --------------------------------------------------------------
start_game
shot returned
await 30 "the farm again on cell $farm_x $farm_y" '$1 == "cell" && $2 == x && $3 == y && $10 == "farm" { found = 1 }' \
  -v x="$farm_x" -v y="$farm_y" >/dev/null
await 30 "scouting still researched" '$1 == "research" && $2 == "scouting" { found = 1 }' >/dev/null
await 30 "cell $fog_x $fog_y still explored" '$1 == "cell" && $2 == x && $3 == y && $7 == "explored" { found = 1 }' \
  -v x="$fog_x" -v y="$fog_y" >/dev/null
await 30 "the tabs in play" '$1 == "widget" && $9 == "MainTabs/ResearchButton" && $8 == "tap" { found = 1 }' >/dev/null
if grep -q "text 'Welcome to Skerry!'" "$dump"; then fail "the welcome sequence came back for a returning player"; fi
# As the player sees it: the tech tree shows scouting researched, and the farm's cell opens the farm's face.
tap MainTabs/ResearchButton
tap ResearchMenu/ResearchPanel/Content/Techtree/Content/scouting
await 30 "scouting shown as researched" '$1 == "widget" && $9 ~ /^ResearchMenu\// && $10 ~ /Researched/ { found = 1 }' >/dev/null
shot research-kept
tap MainTabs/ResearchButton
tap_cell "$farm_x" "$farm_y"
await 30 "the farm's face" '$1 == "widget" && $9 == "ContextMenu/SafeZone/Occupied/Header/Title" && $10 ~ /Farm/ { found = 1 }' >/dev/null
shot farm-kept
close_game

echo "window-play: passed in $(($(date +%s) - started)) s"
[ -n "${WINDOW_PLAY_KEEP:-}" ] || rm -rf "$shots"
