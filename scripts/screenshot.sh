#!/usr/bin/env bash
# Takes the README's picture of the register from the real program on a
# private Xvfb display: an order of two burgers and a thickshake, ten dollars
# tendered, Serve pressed. Writes docs/screenshot.png.
# Usage: scripts/screenshot.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/cashreg}")
out=$PWD/docs/screenshot.png
source tests/realwindow/xvfb_session.sh

start_display 120
start_register "$program"
# The plus buttons of the burger and tuna rows, then the keypad and Serve,
# clicked where the window's layout puts them at 120 pixels per inch.
for spot in "52 140" "52 140" "52 300" "52 476" "117 508" "173 412"; do
    read -r x y <<<"$spot"
    click_at "$x" "$y"
    sleep 0.2
done
sleep 0.5
import -window "$window" -strip "$out"
echo "wrote $out"
