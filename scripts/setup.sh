#!/usr/bin/env bash
# Installs the Debian packages the register needs to build, run and test,
# when any is missing. Quick when everything is already there.
#   setup.sh         what building and running the register needs
#   setup.sh test    that and what the tests need besides
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libxcb-xkb-dev
    fonts-liberation2 fonts-cantarell
    libgtest-dev libbenchmark-dev
    xvfb xdotool x11-utils imagemagick
    locales-all
    valgrind libx11-dev libxcb1-dev python3
    desktop-file-utils appstream dpkg-dev lintian file
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    clang libclang-rt-14-dev clang-format
    weston qt6-wayland openbox wmctrl
    orca speech-dispatcher python3-dogtail
)

# The Windows build and its tests under Wine (about 1.1 GB): the test
# command's alone, the register never needs them to build or run.
windows_test_packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools
    wine wine64
    googletest
)
if [ "${1:-}" = test ]; then packages+=("${windows_test_packages[@]}"); fi

# One query for the whole list; a package dpkg has never heard of is missing.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
    awk '/ install ok installed$/ {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
    grep -qxF -- "$p" <<<"$installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
