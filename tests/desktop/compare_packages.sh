#!/usr/bin/env bash
# Holds one architecture's package to another's (the arm64 package to the
# amd64 one): the same files, with each architecture's library folder in its
# place, the same modes, and the same fields, the same packages depended on
# among them. The lowest version of a library that each architecture's
# program needs is that architecture's own (arm64's C library symbols start
# later, for one), and the architecture and the installed size must differ.
# Usage: compare_packages.sh REFERENCE.deb OTHER.deb
set -euo pipefail
reference=$1
other=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

multiarch_of() { dpkg-architecture -a"$(dpkg-deb -f "$1" Architecture)" -qDEB_HOST_MULTIARCH 2>/dev/null; }

# Each file's mode and path, the architecture's library folder as MULTIARCH.
files() {
    dpkg-deb -c "$1" | awk '{print $1, $6}' | sed "s|/$(multiarch_of "$1")/|/MULTIARCH/|" | sort
}

# Every control field but those that must differ, and the dependencies
# without their versions.
fields() {
    dpkg-deb -f "$1" | awk '/^[A-Za-z-]+:/ {keep = $1 != "Architecture:" && $1 != "Installed-Size:"} keep' |
        sed '/^Depends:/ s/ ([^)]*)//g'
}

[ "$(dpkg-deb -f "$reference" Architecture)" != "$(dpkg-deb -f "$other" Architecture)" ] ||
    fail "both packages are for $(dpkg-deb -f "$other" Architecture)"
if ! difference=$(diff -u <(files "$reference") <(files "$other")); then
    fail "$other holds other files than $reference:
$difference"
fi
if ! difference=$(diff -u <(fields "$reference") <(fields "$other")); then
    fail "$other has other fields than $reference:
$difference"
fi
echo "$(basename "$other") holds the same $(files "$other" | grep -vc '/$') files with the same fields as $(basename "$reference")"
