#!/usr/bin/env bash
# Installs what building and running needs, builds the program alone (no
# tests, no benchmarks) into build-run/ and starts it. The test command's
# build/ is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
source scripts/configure.sh
configure build-run -DBUILD_TESTING=OFF -DCASHREG_BENCHMARKS=OFF
echo "Building the register in build-run/ (a first build takes a few minutes)"
cmake --build build-run -j"$(nproc)" --target cashreg
echo "Starting build-run/src/cashreg"
exec build-run/src/cashreg
