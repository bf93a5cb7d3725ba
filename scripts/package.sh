#!/usr/bin/env bash
# Builds what the register's Debian package holds (the program, without tests
# or benchmarks, in the tree run.sh builds, build-run/), packs it into
# build-run/package/ and checks it.
# Install it with: sudo apt-get install ./build-run/package/cashreg_*.deb
#   bash scripts/package.sh           the Debian package
#   bash scripts/package.sh windows   the Windows downloads as well:
#       build-windows-run/package/cashreg-<version>-windows-x64-setup.exe (the
#       installer, made with NSIS) and cashreg-<version>-windows-x64.zip,
#       cross-compiled with MinGW-w64 (which this installs, about 0.5 GB)
set -euo pipefail
cd "$(dirname "$0")/.."
windows=false
case ${1:-} in
"") ;;
windows) windows=true ;;
*)
    echo "usage: package.sh [windows]" >&2
    exit 2
    ;;
esac
# The run set, and the tools that pack and check the package.
extra=(dpkg-dev file lintian)
if $windows; then extra+=(g++-mingw-w64-x86-64-posix mingw-w64-tools python3 nsis); fi
bash scripts/setup.sh run "${extra[@]}"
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

if $windows; then
    configure build-windows-run -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake -DBUILD_TESTING=OFF
    echo "Building and packing the Windows program in build-windows-run/"
    cmake --build build-windows-run -j"$(nproc)" --target windows_zip windows_installer
    ls build-windows-run/package/*-setup.exe build-windows-run/package/*.zip
fi
