#!/usr/bin/env bash
# Cross-compiles the tree for 64-bit Windows with MinGW-w64 into
# build-windows/: cashreg.exe on the Win32 peers, its tests and the run-time
# layer's, which run under Wine and are held to the Linux build in build/
# (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
configure build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake -DCASHREG_LINUX_BUILD="$PWD/build"
cmake --build build-windows -j"$(nproc)" "$@"
