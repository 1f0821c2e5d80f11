#!/usr/bin/env bash
# Fails when a tracked C++ source disagrees with .clang-format, naming each such file.
set -euo pipefail
cd "$(dirname "$0")/.."
# The style was settled with clang-format 14; another major version may lay out some lines differently.
formatter=clang-format-14
command -v "$formatter" >/dev/null 2>&1 || formatter=clang-format
status=0
while IFS= read -r -d '' file; do
    if ! "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "not formatted: $file"
        status=1
    fi
done < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc')
exit $status
