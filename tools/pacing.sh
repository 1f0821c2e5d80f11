#!/usr/bin/env bash
# Plays seeds FIRST..LAST in both schedules with the console's bot and prints the pacing table of data/README.md.
#   bash tools/pacing.sh [FIRST] [LAST] [-- extra autoplay flags, e.g. --by-touch]
# Uses the optimised build (build/default); runs the games in parallel, one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
first="${1:-1}"
last="${2:-20}"
shift $(( $# < 2 ? $# : 2 ))
[ "${1:-}" = "--" ] && shift
extra=("$@")
console=build/default/app/skerry-console
[ -x "$console" ] || { echo "pacing: build first ($console is missing)" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

run() { # seed schedule
    "$console" --autoplay --seed "$1" --schedule "$2" "${extra[@]}" 2>/dev/null | tail -n 1 >"$out/$1-$2" || true
}
export -f run
export console out
export extra_flags="${extra[*]}"
jobs=()
for seed in $(seq "$first" "$last"); do
    for schedule in active casual; do
        run "$seed" "$schedule" &
        jobs+=($!)
        while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 0.1; done
    done
done
wait

# "launched after game 10h28m30s calendar 0.44 days" -> active as h:mm of game time, casual as calendar days.
active_time() { sed -n 's/^launched after game \([0-9]*\)h\([0-9]*\)m.*/\1:\2/p' "$1"; }
casual_days() { sed -n 's/^launched after .* calendar \([0-9.]*\) days$/\1/p' "$1"; }
echo "| seed | active (game h:mm) | casual (calendar days) |"
echo "|---:|---:|---:|"
won=0 total=0
for seed in $(seq "$first" "$last"); do
    a="$(active_time "$out/$seed-active")"; c="$(casual_days "$out/$seed-casual")"
    total=$((total + 2))
    [ -n "$a" ] && won=$((won + 1)) || a="not won: $(cat "$out/$seed-active")"
    [ -n "$c" ] && won=$((won + 1)) || c="not won: $(cat "$out/$seed-casual")"
    echo "| $seed | $a | $c |"
done
echo
echo "Won $won of $total games."
