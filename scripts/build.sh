#!/usr/bin/env bash
# Configures (once) and builds the tree into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
# The benchmarks build with everything else, so that they never fall behind.
configure build -DCASHREG_BENCHMARKS=ON
echo "Building the tree in build/, tests and benchmarks included"
cmake --build build -j"$(nproc)" "$@"
