#!/usr/bin/env bash
# Installs the Debian packages of one set, when any is missing; quick when
# everything is already there.
#   bash scripts/setup.sh run            # what building and running the register needs
#   bash scripts/setup.sh test           # that, and what the tests and benchmarks add
#   bash scripts/setup.sh arm64          # the run set, and what cross-building for 64-bit ARM and
#                                        # running its tests under qemu adds (scripts/build_arm64.sh)
#   bash scripts/setup.sh run PACKAGE... # the run set and the packages named
# A package named NAME:ARCH is another architecture's, which dpkg is told
# about first (Debian's multiarch).
set -euo pipefail

# Building the program and opening its window.
run_packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libxcb-xkb-dev
    qt6-wayland
    fonts-liberation2 fonts-cantarell
)

# What building and running every test adds, one package a line.
test_packages=(
    # test and benchmark frameworks
    libgtest-dev
    libbenchmark-dev
    # real windows under Xvfb
    xvfb
    xdotool
    x11-utils
    x11-xkb-utils
    xauth
    imagemagick
    libx11-dev
    libxdamage-dev
    libxtst-dev
    libxcb1-dev
    openbox
    wmctrl
    # every locale, for the money text
    locales-all
    valgrind
    python3
    # the installed files and the package
    desktop-file-utils
    appstream
    dpkg-dev
    lintian
    file
    man-db
    # the accessibility bus, an AT-SPI client and the screen reader
    dbus
    dbus-x11
    at-spi2-core
    python3-pyatspi
    gir1.2-atspi-2.0
    orca
    speech-dispatcher
    python3-dogtail
    # sanitizers, fuzzing and the format check
    clang
    libclang-rt-14-dev
    clang-format
    # the register natively on Wayland
    weston
    # GoogleTest's sources, built with the Windows and the browser builds
    googletest
    # the register in a browser: Emscripten (with Node for its tests), the
    # region-to-currency table's source, and headless Chromium driven over
    # its DevTools protocol
    emscripten
    nodejs
    unicode-cldr-core
    chromium
    python3-websocket
)
# The Windows build and its tests under Wine (about 1.1 GB), on x86-64
# machines only: Wine runs Windows programs for the machine's own processor.
# The register never needs them to build or run on Linux.
windows_packages=(
    g++-mingw-w64-x86-64-posix
    mingw-w64-tools
    wine
    wine64
    # the Windows installer, made and tried under Wine
    nsis
)
if [ "$(dpkg --print-architecture)" = amd64 ]; then test_packages+=("${windows_packages[@]}"); fi

# The arm64 build on a machine of another architecture: the cross compiler,
# Debian's arm64 libraries installed beside the machine's own (Qt's code
# generators stay the machine's own), and qemu-user to run its programs.
arm64_packages=(
    g++-aarch64-linux-gnu
    qemu-user-static
    qt6-base-dev:arm64 libgl-dev:arm64 libxcb-xkb-dev:arm64
    libgtest-dev:arm64 libbenchmark-dev:arm64
    libx11-dev:arm64 libxdamage-dev:arm64 libxtst-dev:arm64 libxcb1-dev:arm64
)

set_name=${1:-}
shift || true
case $set_name in
run) packages=("${run_packages[@]}" "$@") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}" "$@") ;;
arm64) packages=("${run_packages[@]}" "${arm64_packages[@]}" "$@") ;;
*)
    echo "usage: setup.sh run|test|arm64 [PACKAGE...]" >&2
    exit 2
    ;;
esac

# One query for the whole list; a package dpkg has never heard of is missing.
# NAME:ARCH must be installed for that architecture, NAME for any.
installed=$(dpkg-query -W -f='${Package}:${Architecture} ${Status}\n' "${packages[@]}" 2>/dev/null |
    awk '/ install ok installed$/ {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
    if [[ $p == *:* ]]; then
        grep -qxF -- "$p" <<<"$installed" || missing+=("$p")
    else
        awk -F: -v name="$p" '$1 == name {found = 1} END {exit !found}' <<<"$installed" || missing+=("$p")
    fi
done

if ((${#missing[@]} == 0)); then
    echo "Packages: all ${#packages[@]} are installed"
    exit 0
fi
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
foreign=$(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*://p' | sort -u)
for arch in $foreign; do
    if ! dpkg --print-foreign-architectures | grep -qxF "$arch"; then
        echo "Adding the architecture $arch to dpkg"
        "${sudo[@]}" dpkg --add-architecture "$arch"
    fi
done
echo "Updating the package lists"
"${sudo[@]}" apt-get update -qq
install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
# What apt will fetch: one line per package file, its size third. A
# package apt cannot find or install stops here, with apt's own words.
uris=$("${install[@]}" --print-uris 2>&1) || {
    printf '%s\n' "$uris" >&2
    echo "FAIL: apt-get cannot install ${missing[*]}" >&2
    exit 1
}
read -r count bytes < <(awk "/^'/ {n++; s += \$3} END {print n + 0, s + 0}" <<<"$uris")
echo "Installing ${missing[*]} and what they need: $count packages to fetch, $((bytes / 1000000)) MB"
# dpkg's line for every file it unpacks is kept back, and shown if the
# install fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${install[@]}" >"$log" 2>&1 || {
    tail -n 40 "$log" >&2
    echo "FAIL: apt-get could not install ${missing[*]}" >&2
    exit 1
}
