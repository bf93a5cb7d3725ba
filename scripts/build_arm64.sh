#!/usr/bin/env bash
# Cross-compiles the whole tree for 64-bit ARM Linux (arm64: a Raspberry Pi
# or another Debian 12 arm64 machine) into build-arm64/, with Debian's
# aarch64 cross compiler and Debian's arm64 libraries installed beside this
# machine's own (cmake/aarch64-linux-gnu.cmake). Its tests run under
# qemu-user (ctest --test-dir build-arm64), the run-time layer's results held
# to this machine's build in build/ (scripts/build.sh) where there is one.
# On an arm64 machine there is nothing to cross: scripts/build.sh builds the
# tree natively.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(dpkg --print-architecture)" = arm64 ]; then
    echo "This machine is arm64 itself: bash scripts/build.sh builds the tree natively in build/" >&2
    exit 2
fi
bash scripts/setup.sh arm64
source scripts/configure.sh
configure build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCASHREG_BENCHMARKS=ON \
    -DCASHREG_REFERENCE_BUILD="$PWD/build"
echo "Building the tree for arm64 in build-arm64/"
cmake --build build-arm64 -j"$(nproc)" "$@"
