#!/usr/bin/env bash
# Configures (once) and builds the tree into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
configure build
cmake --build build -j"$(nproc)" "$@"
