#!/usr/bin/env bash
# Configures (once) and builds the tree into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR="$werror" >/dev/null
else
    cmake -S . -B build -DWERROR="$werror" >/dev/null
fi
cmake --build build -j"$(nproc)" "$@"
