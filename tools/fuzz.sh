#!/usr/bin/env bash
# Builds the save-file fuzz targets with clang (address and undefined sanitizers) and runs each for SECONDS
# (default 60), both at once. The corpus under fuzz/corpus/ is copied to a temporary folder first, so a run
# never changes tracked files; a crash leaves its input there and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${SKERRY_FUZZ_BUILD:-build/fuzz}"
compiler="${SKERRY_FUZZ_CXX:-clang++-14}"
if ! command -v "$compiler" >/dev/null; then
  echo "fuzz.sh: $compiler is missing; install it with: apt-get install -y clang-14 libclang-rt-14-dev" >&2
  exit 1
fi

# -O1 with line tables only: the usual fuzzing build, and quick to compile on a small CI machine.
flags="-O1 -gline-tables-only -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_CXX_FLAGS="$flags" -DSKERRY_FUZZ=ON -DSKERRY_SDL=OFF -DBUILD_TESTING=OFF -DSKERRY_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fuzz_user_data fuzz_game_data

work="$(mktemp -d)"
echo "fuzz.sh: corpus copies and any crash inputs in $work"
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
for target in user_data game_data; do
  mkdir -p "$work/$target" "$work/$target-crashes"
  cp fuzz/corpus/"$target"/* "$work/$target"/ 2>/dev/null || true
  # A fixed seed makes a CI run repeat (a prefix of) the run made before the change was submitted.
  "$build/fuzz/fuzz_$target" -seed="${SKERRY_FUZZ_SEED:-1}" -max_total_time="$seconds" -max_len=4096 -timeout=60 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/$target-crashes/" "$work/$target" >"$work/$target.log" 2>&1 &
  pids+=("$!")
done
status=0
for i in 0 1; do
  target=$([ "$i" = 0 ] && echo user_data || echo game_data)
  if ! wait "${pids[$i]}"; then
    status=1
    echo "fuzz.sh: fuzz_$target failed; its log and input:" >&2
    tail -n 60 "$work/$target.log" >&2
    ls "$work/$target-crashes" >&2
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$work/$target.log" | sed "s/^/fuzz_$target: /"
  fi
done
exit "$status"
