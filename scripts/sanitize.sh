#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs every test there.
# Any report fails the run; leaks inside third-party libraries are listed in
# tests/sanitize/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
dir=build-sanitize
configure "$dir" -DSANITIZE=ON
echo "Building the tree with the sanitizers in $dir/"
cmake --build "$dir" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$dir"
echo "Running the tests under the sanitizers in $dir/"
# The packaging tests run no instrumented code; the no_sanitizer tests say
# why they cannot run under the sanitizers.
ctest --output-on-failure -j"$(nproc)" -LE "packaging|no_sanitizer" "$@"
