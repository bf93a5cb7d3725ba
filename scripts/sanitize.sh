#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs every test there.
# Any report fails the run; leaks inside third-party libraries are listed in
# tests/sanitize/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
dir=build-sanitize
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON -DWERROR="$werror" >/dev/null
else
    cmake -S . -B "$dir" -DWERROR="$werror" >/dev/null
fi
cmake --build "$dir" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$dir"
ctest --output-on-failure -j"$(nproc)" "$@"
