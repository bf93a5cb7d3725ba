#!/usr/bin/env bash
# Builds what the register's Debian package holds (the program, without tests
# or benchmarks, in the tree run.sh builds, build-run/), packs it into
# build-run/package/ and checks it.
# Install it with: sudo apt-get install ./build-run/package/cashreg_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# The run set, and the tools that pack and check the package.
bash scripts/setup.sh run dpkg-dev file lintian
source scripts/configure.sh
configure build-run -DBUILD_TESTING=OFF -DCASHREG_BENCHMARKS=OFF
echo "Building the register in build-run/"
cmake --build build-run -j"$(nproc)"
echo "Packing build-run/package/"
rm -rf build-run/package
(cd build-run && cpack -B package >cpack.log 2>&1) || {
    cat build-run/cpack.log
    exit 1
}
for deb in build-run/package/*.deb; do bash tests/desktop/check_package.sh "$deb"; done
