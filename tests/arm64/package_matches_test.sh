#!/usr/bin/env bash
# Packs the arm64 build and the x86-64 build it is held to into a scratch
# folder, and checks that the arm64 package holds what the amd64 one holds
# and depends on the same.
# Usage: package_matches_test.sh ARM64_BUILD_DIR X86_64_BUILD_DIR
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for build in "$1" "$2"; do
    mkdir -p "$out/$(basename "$build")"
    cpack --config "$build/CPackConfig.cmake" -B "$out/$(basename "$build")" >"$out/cpack.log" 2>&1 || {
        cat "$out/cpack.log"
        exit 1
    }
done
bash "$(dirname "$0")/../desktop/compare_packages.sh" "$out/$(basename "$2")"/cashreg_*.deb \
    "$out/$(basename "$1")"/cashreg_*.deb
