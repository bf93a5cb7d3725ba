#!/usr/bin/env bash
# Builds the Debian package from the build tree into a scratch folder and
# checks it.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
bash "$(dirname "$0")/check_package.sh" "$out"/cashreg_*.deb
