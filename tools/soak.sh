#!/usr/bin/env bash
# Soak: the casual bot plays each seed for up to DAYS game days twice, once unbroken and once killed with
# SIGKILL at random moments and started again with --continue until it ends by itself. Prints both endings
# per seed, how often it was killed and the difference in calendar days between the two launches. Exits 1
# when a killed game does not launch while the unbroken one does, when a start after the first save does
# not continue it, or when a load fails. The day difference is reported, not judged: a restart goes on
# from the last save (at most a minute of play back), but the bot rebuilds its casual schedule from the
# clock, and its visits drift a little per visit in an unbroken game, so the two games part ways.
#
#   tools/soak.sh                      seeds 1 2 3, 30 days, a kill 0.2-0.8 s into each start's play
#                                      (a few game hours of the casual schedule)
#   SOAK_SEEDS="4 5" SOAK_DAYS=10 SOAK_MIN_MS=100 SOAK_MAX_MS=500 SOAK_RANDOM=7 tools/soak.sh
set -euo pipefail
cd "$(dirname "$0")/.."
console="${SKERRY_CONSOLE:-build/default/app/skerry-console}"
[ -x "$console" ] || { echo "soak: build $console first" >&2; exit 2; }
read -r -a seeds <<<"${SOAK_SEEDS:-1 2 3}"
days="${SOAK_DAYS:-30}"
min_ms="${SOAK_MIN_MS:-200}"
max_ms="${SOAK_MAX_MS:-800}"
RANDOM="${SOAK_RANDOM:-22}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The last line that ends a run: "launched after ...", "stopped ..." or "stuck ...".
ending() { grep -E '^(launched|stopped|stuck)' "$1" | tail -n 1 || true; }
calendar_days() { sed -nE 's/.*calendar ([0-9.]+) days.*/\1/p' <<<"$1"; }

status=0
for seed in "${seeds[@]}"; do
  play=(--autoplay --seed "$seed" --schedule casual --max-days "$days")
  "$console" "${play[@]}" --data-dir "$work/unbroken-$seed" >"$work/unbroken-$seed.txt" 2>/dev/null || true
  unbroken="$(ending "$work/unbroken-$seed.txt")"

  kills=0
  starts=0
  started=$SECONDS
  while :; do
    starts=$((starts + 1))
    before=$(grep -c '^autoplay seed' "$work/killed-$seed.txt" 2>/dev/null || true)
    "$console" "${play[@]}" --continue --trace --data-dir "$work/killed-$seed" >>"$work/killed-$seed.txt" 2>/dev/null &
    pid=$!
    # The kill comes at a random moment of play, so that every start plays a while (start-up is not play).
    for _ in $(seq 600); do
      [ "$(grep -c '^autoplay seed' "$work/killed-$seed.txt" || true)" -gt "${before:-0}" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    delay_ms=$((min_ms + RANDOM % (max_ms - min_ms + 1)))
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    if kill -9 "$pid" 2>/dev/null; then
      wait "$pid" 2>/dev/null || true
      kills=$((kills + 1))
    else
      wait "$pid" || true
      break
    fi
    if [ $((SECONDS - started)) -gt 1800 ]; then echo "soak: seed $seed made no end in 30 minutes" >&2; break; fi
  done
  killed="$(ending "$work/killed-$seed.txt")"
  continued=$(grep -c ' continued at ' "$work/killed-$seed.txt" || true)
  # What each kill cost: the calendar of the last action before it, less where the next start went on from
  # (its last save): at most the autosave interval of play and the bot's ten seconds between decisions. A
  # kill early in a visit goes back over the time away before it (to the pause that saved), which the
  # continued game is credited again; those are counted apart.
  rollback=$(awk '
    function secs(d, t,   c, s) { c = "date -u -d \"" d " " t "\" +%s"; c | getline s; close(c); return s }
    /^act game / { last = secs($5, $6) }
    / continued at / {
      if (last) { r = last - secs($8, $9); if (r >= 3600) away++; else { if (r > max) max = r; n++ } }
      last = 0
    }
    END { printf "%d %d %d", max, n, away }' "$work/killed-$seed.txt")
  failures=$(grep -c 'loading failure' "$work/killed-$seed.txt" || true)

  a="$(calendar_days "$unbroken")"
  b="$(calendar_days "$killed")"
  loss="$(awk -v a="${a:-0}" -v b="${b:-0}" 'BEGIN { printf "%.2f", b - a }')"
  verdict=ok
  fresh=$(grep -c '^autoplay seed [0-9]* schedule casual$' "$work/killed-$seed.txt" || true)
  if [[ "$unbroken" == launched* && "$killed" != launched* ]] || [ "$failures" -gt 0 ] ||
     [ "$((continued + fresh))" -ne "$starts" ] || [ "$fresh" -gt "$((starts - continued))" ]; then
    verdict=FAILED
    status=1
  fi
  echo "seed $seed: $kills kills, $starts starts ($continued continued a save, $fresh new games, $failures loading failures)"
  read -r worst within over_away <<<"$rollback"
  echo "  largest rollback of a kill within a visit: $worst s of play ($within kills; $over_away went back over a time away)"
  echo "  unbroken: $unbroken"
  echo "  killed:   $killed"
  echo "  calendar days of the killed launch minus the unbroken one: $loss ($verdict)"
done
exit $status
