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
machine=$(dpkg --print-architecture)
if [ "$machine" = amd64 ]; then
    # The Windows build's tests, under Wine, held to the Linux build above.
    bash scripts/build_windows.sh
    echo "Running the Windows tests in build-windows/ under Wine"
    (cd build-windows && ctest --output-on-failure -j"$(nproc)")
    # The arm64 build's tests, under qemu-user, held to the build above.
    bash scripts/build_arm64.sh
    echo "Running the arm64 tests in build-arm64/ under qemu-user"
    (cd build-arm64 && ctest --output-on-failure -j"$(nproc)")
else
    echo "This machine is $machine: build/ is its own build, tested above. The Windows tests (Wine runs" \
        "x86-64 Windows programs on x86-64 only) and the arm64 cross build are for amd64 machines: left out"
fi
# The browser build's tests: the run-time layer's and the framework's under
# Node.js, held to the Linux build too, and the page's in headless Chromium.
bash scripts/build_web.sh
echo "Running the browser build's tests in build-web/"
(cd build-web && ctest --output-on-failure -j"$(nproc)")
# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, then
# a short run of each fuzz target.
bash scripts/sanitize.sh
bash scripts/fuzz.sh 15
