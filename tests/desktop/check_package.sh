#!/usr/bin/env bash
# Checks a built .deb: its files are where a desktop looks for them, the
# program loads the register's library from the package's tree, its
# dependencies name the Qt libraries the binary links and the two font
# packages, it recommends Qt's Wayland plug-in, and lintian finds no errors (its warnings are printed).
# Usage: check_package.sh FILE.deb
set -euo pipefail
deb=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = cashreg ] || fail "the package is called '$(field Package)'"
[ -n "$(field Version)" ] || fail "the package has no version"
# The architecture is the program's (arm64 for the cross build).
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
[ -f "$unpacked/usr/bin/cashreg" ] || fail "the package has no /usr/bin/cashreg"
machine=$(readelf -h "$unpacked/usr/bin/cashreg" | sed -n 's/^ *Machine: *//p')
case $machine in
"Advanced Micro Devices X86-64") arch=amd64 ;;
AArch64) arch=arm64 ;;
*) fail "/usr/bin/cashreg is a program for $machine" ;;
esac
[ "$(field Architecture)" = "$arch" ] || fail "architecture '$(field Architecture)' for a program for $machine"

depends=$(field Depends)
# The package names alone, one a line, without their versions.
names() { tr ',' '\n' <<<"$1" | sed 's/^ *//; s/ .*//'; }
depended=$(names "$depends")
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libc6 libstdc++6 fonts-liberation2 fonts-cantarell; do
    grep -qxF -- "$needed" <<<"$depended" || fail "Depends lacks $needed: $depends"
done
# Qt's Wayland plug-in is loaded at run time, so the linked libraries do not
# bring it; a Wayland desktop runs the register natively when it is there.
recommends=$(field Recommends)
names "$recommends" | grep -qxF qt6-wayland || fail "Recommends lacks qt6-wayland: '$recommends'"

# The register's library, in the program's own folder under the
# architecture's library folder.
library=/usr/lib/$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)/cashreg/libcashreg.so
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for path in \
    /usr/bin/cashreg \
    "$library" \
    /usr/share/applications/com.gristlewicks.cashreg.desktop \
    /usr/share/metainfo/com.gristlewicks.cashreg.metainfo.xml \
    /usr/share/icons/hicolor/32x32/apps/com.gristlewicks.cashreg.png \
    /usr/share/icons/hicolor/48x48/apps/com.gristlewicks.cashreg.png \
    /usr/share/icons/hicolor/64x64/apps/com.gristlewicks.cashreg.png \
    /usr/share/icons/hicolor/128x128/apps/com.gristlewicks.cashreg.png \
    /usr/share/icons/hicolor/256x256/apps/com.gristlewicks.cashreg.png \
    /usr/share/icons/hicolor/scalable/apps/com.gristlewicks.cashreg.svg \
    /usr/share/man/man1/cashreg.1.gz \
    /usr/share/doc/cashreg/copyright \
    /usr/share/doc/cashreg/changelog.gz; do
    grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
# Nothing of the build tree (tests, benchmarks, static libraries) comes along.
unexpected=$(grep -v -e '/$' <<<"$contents" |
    grep -v -e '^/usr/bin/cashreg$' -e "^$library\$" -e '^/usr/share/' || true)
[ -z "$unexpected" ] || fail "unexpected files in the package: $unexpected"

# The program and the register's library are stripped, the program is
# executable, and it finds the library in the package's own tree.
[ -x "$unpacked/usr/bin/cashreg" ] || fail "/usr/bin/cashreg is not executable"
for binary in /usr/bin/cashreg "$library"; do
    file "$unpacked$binary" | grep -q ', stripped' || fail "$binary is not stripped"
done
bash "$(dirname "$0")/check_program_loads.sh" "$unpacked/usr/bin/cashreg"

report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v '^running with root privileges' || true)
[ -z "$report" ] || printf 'lintian:\n%s\n' "$report"
if grep -q '^E: ' <<<"$report"; then fail "lintian reports errors"; fi
echo "package check passed: $deb"
