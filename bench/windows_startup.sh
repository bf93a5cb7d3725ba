#!/usr/bin/env bash
# The Windows register against the plain Win32 yardstick with the same 58
# controls (bench/plain_win32_window.c, built with the register's manifest,
# icon, version and form description as its resources), under Wine on a
# private Xvfb display with openbox and a persistent wine server: the size
# of each program, and start-up from CreateProcess until the program first
# waits for input with its window up (WaitForInputIdle) and until the first
# paint of its window shows on the screen, alternated and timed inside one
# Windows helper so that Wine's own start of a process counts for both
# alike; medians and the medians of the per-round ratios.
#   bash bench/windows_startup.sh [ROUNDS] [BUILD_DIR]
# ROUNDS defaults to 30; BUILD_DIR to build-windows/ (scripts/build_windows.sh
# builds it, and its tests make the Wine prefix copied here).
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-30}
build=$(realpath -m "${2:-$tree/build-windows}")
register=$build/src/cashreg.exe
yardstick=$build/bench/plain_win32_window_with_resources.exe
export WINTOOL=$build/tests/windows/wintool.exe
export CASHREG_WINE_TEMPLATE=$build/wine/template
export WINE64=${WINE64:-/usr/lib/wine/wine64} WINESERVER=${WINESERVER:-/usr/lib/wine/wineserver}
for file in "$register" "$yardstick" "$WINTOOL"; do
    [ -f "$file" ] || { echo "no $file: run scripts/build_windows.sh first" >&2; exit 1; }
done
[ -d "$CASHREG_WINE_TEMPLATE" ] || {
    echo "no Wine prefix in $build/wine: run ctest --test-dir $build -R wine_prefix.start first" >&2
    exit 1
}

source "$tree/tests/windows/wine_session.sh"

echo "== size (bytes): as built, and stripped of debugging information"
strip=x86_64-w64-mingw32-strip
for program in "$yardstick" "$register"; do
    "$strip" -o "$workdir/stripped.exe" "$program"
    echo "${program##*/}: $(stat -c %s "$program") built, $(stat -c %s "$workdir/stripped.exe") stripped"
done
"$strip" -o "$workdir/a.exe" "$yardstick"
"$strip" -o "$workdir/b.exe" "$register"
echo "stripped size ratio (register/yardstick): $(LC_ALL=C awk -v a="$(stat -c %s "$workdir/a.exe")" \
    -v b="$(stat -c %s "$workdir/b.exe")" 'BEGIN {printf "%.1f", b / a}')"

start_wine_session 120 en_US.UTF-8
echo "== machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the rounds"
echo "== start-up under $("$WINE64" --version), $rounds rounds each, alternated (first: yardstick, second: register)"
wintool start-time "$rounds" "$(winepath_of "$yardstick")" "$(winepath_of "$register")"
echo "== load average $(cut -d' ' -f1-3 /proc/loadavg) after the rounds"
