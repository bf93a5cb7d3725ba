#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop reads
# from it: the desktop entry, the AppStream metadata (pedantically) and the
# manual page validate, the entry starts the installed program and names an
# installed icon, and every icon has the size its hicolor folder promises.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
id=com.gristlewicks.cashreg
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
# Not a hint is left, pedantic ones included.
report=$(appstreamcli validate --pedantic --strict --no-net "$metainfo" 2>&1) ||
    fail "appstreamcli rejects the metainfo: $report"
grep -q '^[A-Z]: ' <<<"$report" && fail "appstreamcli has hints on the metainfo: $report"
# The tree as a whole: the launchable entry and its icon are found.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

# The manual page formats without a warning from groff or man.
page=$prefix/share/man/man1/cashreg.1.gz
[ -f "$page" ] || fail "no manual page at $page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
    fail "man cannot format $page: $warnings"
[ -z "$warnings" ] || fail "the manual page gives warnings: $warnings"

entry() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
exec_program=$(entry Exec | awk '{print $1}')
[ -x "$prefix/bin/$exec_program" ] || fail "Exec names '$exec_program', which is not installed in bin/"
bash "$(dirname "$0")/check_program_loads.sh" "$prefix/bin/$exec_program"
icon=$(entry Icon)
[ "$icon" = "$id" ] || fail "Icon is '$icon', not the application id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"

# The 32x32 icon is the very picture the program shows in its title bar.
cmp -s "$source/resources/mainicon.png" "$prefix/share/icons/hicolor/32x32/apps/$icon.png" ||
    fail "the 32x32 icon is not the program's own"
for size in 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is $(identify -format '%wx%h' "$png")"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$icon.svg
grep -q '<svg ' "$svg" || fail "the scalable icon is not an SVG"
echo "install test passed"
