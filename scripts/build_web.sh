#!/usr/bin/env bash
# Cross-compiles the register for the browser with Emscripten into
# build-web/: the site in build-web/site/ (the page, cashreg.js and
# cashreg.wasm, the manifest and icons, the service worker), and the tests
# the test command runs there (the run-time layer's and the framework's
# under Node.js, the page's in headless Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
# Its run-time layer is held to the Linux build in build/ (scripts/build.sh)
# where there is one.
linux=()
if [ -x build/tests/rtl/rtl_corpus_outputs ]; then linux=(-DCASHREG_LINUX_BUILD="$PWD/build"); fi
configure build-web -DCMAKE_TOOLCHAIN_FILE=cmake/Emscripten.cmake -DCMAKE_BUILD_TYPE=MinSizeRel "${linux[@]}"
echo "Building the register for the browser in build-web/"
cmake --build build-web -j"$(nproc)" "$@"
echo "The site is in build-web/site/"
