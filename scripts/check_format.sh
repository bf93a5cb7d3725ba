#!/usr/bin/env bash
# Fails, naming the files, when a C or C++ file of the tree is not as the tree's
# .clang-format lays it out. To lay them out: bash scripts/check_format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- '*.c' '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
unformatted=()
for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if ((${#unformatted[@]})); then
    printf 'not formatted by .clang-format: %s\n' "${unformatted[@]}" >&2
    echo "FAIL: run bash scripts/check_format.sh --fix" >&2
    exit 1
fi
echo "format: ${#files[@]} files as .clang-format lays them out"
