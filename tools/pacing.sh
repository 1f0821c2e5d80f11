#!/usr/bin/env bash
# Plays seeds FIRST..LAST in both schedules with both bots (console commands and taps on the interface) and
# prints the pacing table of data/README.md.
#   bash tools/pacing.sh [FIRST] [LAST] [-- extra autoplay flags]
# Uses the optimised build (build/default); runs the games in parallel, PACING_JOBS at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
first="${1:-1}"
last="${2:-20}"
shift $(( $# < 2 ? $# : 2 ))
[ "${1:-}" = "--" ] && shift
extra=("$@")
jobs_at_once="${PACING_JOBS:-$(nproc)}"
console=build/default/app/skerry-console
[ -x "$console" ] || { echo "pacing: build first ($console is missing)" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

run() { # seed schedule bot
    local flags=()
    [ "$3" = touch ] && flags=(--by-touch)
    "$console" --autoplay --seed "$1" --schedule "$2" "${flags[@]}" "${extra[@]}" 2>/dev/null | tail -n 1 \
        >"$out/$1-$2-$3" || true
}
for seed in $(seq "$first" "$last"); do
    for schedule in active casual; do
        for bot in command touch; do
            run "$seed" "$schedule" "$bot" &
            while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do sleep 0.1; done
        done
    done
done
wait

# "launched after game 10h28m30s calendar 0.44 days" -> active as h:mm of game time, casual as calendar days.
active_time() { sed -n 's/^launched after game \([0-9]*\)h\([0-9]*\)m.*/\1:\2/p' "$1"; }
casual_days() { sed -n 's/^launched after .* calendar \([0-9.]*\) days$/\1/p' "$1"; }
active_minutes() { sed -n 's/^launched after game \([0-9]*\)h\([0-9]*\)m\([0-9]*\)s.*/\1 \2 \3/p' "$1" |
    awk '{ printf "%.1f", $1 * 60 + $2 + $3 / 60 }'; }
echo "| seed | active, commands (game h:mm) | active, by touch | casual, commands (calendar days) | casual, by touch |"
echo "|---:|---:|---:|---:|---:|"
declare -A won=([command]=0 [touch]=0)
total=0 widest=0 widest_seed=-
for seed in $(seq "$first" "$last"); do
    row="| $seed"
    total=$((total + 2))
    for schedule in active casual; do
        for bot in command touch; do
            file="$out/$seed-$schedule-$bot"
            if [ "$schedule" = active ]; then v="$(active_time "$file")"; else v="$(casual_days "$file")"; fi
            if [ -n "$v" ]; then won[$bot]=$((won[$bot] + 1)); else v="not won: $(cat "$file")"; fi
            row="$row | $v"
        done
    done
    echo "$row |"
    a="$(active_minutes "$out/$seed-active-command")" b="$(active_minutes "$out/$seed-active-touch")"
    if [ -n "$a" ] && [ -n "$b" ]; then
        d="$(awk -v a="$a" -v b="$b" 'BEGIN { d = b - a; printf "%.0f", d < 0 ? -d : d }')"
        [ "$d" -gt "$widest" ] && widest="$d" widest_seed="$seed"
    fi
done
echo
echo "Won by commands ${won[command]} of $total games, by touch ${won[touch]} of $total."
echo "Largest gap between the bots in active play: $widest minutes of game time (seed $widest_seed)."
