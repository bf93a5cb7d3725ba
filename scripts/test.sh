#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
bash scripts/check_format.sh
python3 scripts/check_include_cycles.py
bash scripts/build.sh
echo "Running every test in build/"
(cd build && ctest --output-on-failure -j"$(nproc)")
# The Windows build's tests, under Wine, held to the Linux build above.
bash scripts/build_windows.sh
echo "Running the Windows tests in build-windows/ under Wine"
(cd build-windows && ctest --output-on-failure -j"$(nproc)")
# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, then
# a short run of each fuzz target.
bash scripts/sanitize.sh
bash scripts/fuzz.sh 15
