#!/usr/bin/env bash
# Installs the Debian packages of one set, when any is missing; quick when
# everything is already there.
#   bash scripts/setup.sh run            # what building and running the register needs
#   bash scripts/setup.sh test           # that, and what the tests and benchmarks add
#   bash scripts/setup.sh run PACKAGE... # the run set and the packages named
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
    # the Windows build and its tests under Wine (about 1.1 GB); the register
    # never needs them to build or run on Linux
    g++-mingw-w64-x86-64-posix
    mingw-w64-tools
    wine
    wine64
    googletest
    # the Windows installer, made and tried under Wine
    nsis
)

set_name=${1:-}
shift || true
case $set_name in
run) packages=("${run_packages[@]}" "$@") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}" "$@") ;;
*)
    echo "usage: setup.sh run|test [PACKAGE...]" >&2
    exit 2
    ;;
esac

# One query for the whole list; a package dpkg has never heard of is missing.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
    awk '/ install ok installed$/ {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
    grep -qxF -- "$p" <<<"$installed" || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
    echo "Packages: all ${#packages[@]} are installed"
    exit 0
fi
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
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
