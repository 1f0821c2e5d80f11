#!/usr/bin/env bash
# Pictures of the interface shell for docs/screenshots: the main tabs with their badges at 0, 3 and 9+, and
# every notification open (the chest opening at two stages), at 540x960, 1080x1920 and 1080x1920 with a safe
# area. Drives the game through skerry-console by taps, as a player would.
# usage: tools/shell-screenshots.sh [BUILD_DIR]   (default build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
console="${1:-build/default}/app/skerry-console"
out=docs/screenshots
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

shots() { # SUFFIX ALL
    local s="$1"
    # With a safe area only the tabs and a few messages are kept (the rest look the same, moved inside).
    local rest="$out"
    [ "$2" = all ] || rest="$scratch"
    cat <<SCRIPT
new 7
tutorial done
overlay off
build farm 0 0
frames 60
shot $out/shell-tabs-badges-0$s.png
giveitem map 3
frames 30
shot $out/shell-tabs-badges-3$s.png
giveitem map 7
frames 30
shot $out/shell-tabs-badges-9plus$s.png
select map
frames 30
shot $rest/shell-basic-item$s.png
tap Notifications/BasicItem/Box/LaterButton
frames 30
giveitem chest3 1
select chest3
frames 30
shot $rest/shell-treasure$s.png
tap Notifications/Treasure/Box/OpenButton
frames 30
shot $rest/shell-chest-opening-closed$s.png
frames 60
shot $out/shell-chest-opening-open$s.png
tap ChestOpen/Panel/Box/AcceptButton
frames 30
giveitem golden_age 1
select golden_age
frames 30
shot $rest/shell-bonus$s.png
tap Notifications/Bonus/Box/CancelButton
frames 30
complete carpentry
frames 30
shot $rest/shell-new-building$s.png
tap Notifications/NewBuilding/Box/AcceptButton
frames 30
tap MainTabs/SettingsButton
frames 30
shot $out/shell-settings$s.png
tap Notifications/Settings/Box/RestartButton
frames 30
shot $rest/shell-settings-restart$s.png
tap Notifications/RestartConfirm/Box/CancelButton
frames 30
tap Notifications/Settings/Box/RateButton
frames 30
tap Notifications/Rating/Box/Star4
frames 5
shot $rest/shell-rating$s.png
tap Notifications/Rating/Box/LaterButton
frames 30
tap Notifications/Settings/Box/CloseButton
frames 30
show resource lumber
frames 30
shot $rest/shell-resource-details$s.png
tap Notifications/ResourceDetails/Box/CloseButton
frames 30
show tutorial Welcome_to_your_island
frames 30
shot $rest/shell-tutorial$s.png
tap Notifications/Tutorial/Box/ContinueButton
frames 30
show winning
frames 30
shot $rest/shell-winning$s.png
tap Notifications/Winning/Box/ContinueButton
frames 30
setting tutWelcome 1
restart
overlay off
away 5400 open
frames 30
shot $out/shell-welcome-back$s.png
tap Notifications/Welcome/Box/AcceptButton
frames 30
close
damage GameData
restart
overlay off
frames 30
shot $rest/shell-loading-failure$s.png
SCRIPT
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

run() { # SUFFIX ALL ARGS...
    local suffix="$1" all="$2"
    shift 2
    shots "$suffix" "$all" | "$console" "$@" --strict >/dev/null
}

run "-540x960" all --size 540x960
run "-1080x1920" all --size 1080x1920
run "-1080x1920-safe" some --size 1080x1920 --safe-area 0,132,0,102
echo "wrote $(ls $out/shell-*.png | wc -l) pictures to $out"
