#!/usr/bin/env bash
# Builds the register's Debian package into build/package/ and checks it.
# Install it with: sudo apt-get install ./build/package/cashreg_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
rm -rf build/package
(cd build && cpack -B package)
for deb in build/package/*.deb; do bash tests/desktop/check_package.sh "$deb"; done
