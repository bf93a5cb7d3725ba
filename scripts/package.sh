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
#   bash scripts/package.sh arm64     the arm64 package as well, on another
#       machine: build-arm64-run/package/cashreg_<version>_arm64.deb, cross-
#       compiled (scripts/build_arm64.sh says with what) and held to this
#       machine's package: the same files and the same dependencies.
#       On an arm64 machine the Debian package is the arm64 one already.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=false
arm64=false
case ${1:-} in
"") ;;
windows) windows=true ;;
arm64) [ "$(dpkg --print-architecture)" = arm64 ] || arm64=true ;;
*)
    echo "usage: package.sh [windows|arm64]" >&2
    exit 2
    ;;
esac
# The run set, and the tools that pack and check the package.
extra=(dpkg-dev file lintian)
if $windows; then extra+=(g++-mingw-w64-x86-64-posix mingw-w64-tools python3 nsis); fi
bash scripts/setup.sh run "${extra[@]}"
if $arm64; then bash scripts/setup.sh arm64 "${extra[@]}"; fi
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

if $arm64; then
    configure build-arm64-run -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DBUILD_TESTING=OFF \
        -DCASHREG_BENCHMARKS=OFF
    echo "Building the register for arm64 in build-arm64-run/"
    cmake --build build-arm64-run -j"$(nproc)"
    echo "Packing build-arm64-run/package/"
    rm -rf build-arm64-run/package
    (cd build-arm64-run && cpack -B package >cpack.log 2>&1) || {
        cat build-arm64-run/cpack.log
        exit 1
    }
    arm64_deb=$(ls build-arm64-run/package/cashreg_*_arm64.deb)
    bash tests/desktop/check_package.sh "$arm64_deb"
    bash tests/desktop/compare_packages.sh build-run/package/cashreg_*.deb "$arm64_deb"
fi
