#!/usr/bin/env bash
# Formats every tracked C++ file with the repository's .clang-format; --check only lists the files
# that differ and fails when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    bad=()
    for f in "${files[@]}"; do
        clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
    done
    if [ ${#bad[@]} -gt 0 ]; then
        printf 'not formatted: %s\n' "${bad[@]}"
        echo "run tools/format.sh (or cmake --build build --target format) to fix"
        exit 1
    fi
    echo "format: ${#files[@]} files as .clang-format says"
else
    clang-format -i "${files[@]}"
fi
