#!/usr/bin/env bash
# Renders the 32x32 application icon at the larger sizes a desktop's
# application menu and software centre ask for: PNGs scaled by whole pixels
# (nearest neighbour, so the pixel picture stays sharp) and an SVG of one
# square per pixel run. Run by hand when resources/mainicon.png changes; the
# results are kept in data/icons/ so that building needs no image tools.
set -euo pipefail
cd "$(dirname "$0")/.."
source=resources/mainicon.png
out=data/icons
name=com.gristlewicks.cashreg

for size in 48 64 128 256; do
    mkdir -p "$out/${size}x${size}"
    convert "$source" -filter point -resize "${size}x${size}" -strip \
        PNG32:"$out/${size}x${size}/$name.png"
done

mkdir -p "$out/scalable"
# One rectangle per run of equal pixels in a row.
convert "$source" -depth 8 txt:- | awk -F'[ ,:]+' '
    NR == 1 { next }
    { colour = $0; sub(/.*#/, "", colour); colour = substr(colour, 1, 6)
      x = $1; y = $2
      if (y != row || colour != run_colour || x != run_end) flush()
      if (run_start < 0) { run_start = x; run_colour = colour; row = y }
      run_end = x + 1 }
    function flush() {
        if (run_start >= 0)
            printf "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%s\"/>\n",
                   run_start, row, run_end - run_start, run_colour
        run_start = -1 }
    BEGIN { run_start = -1; row = -1 }
    END { flush() }
' >"$out/scalable/rects.tmp"
{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32" shape-rendering="crispEdges">'
    cat "$out/scalable/rects.tmp"
    echo '</svg>'
} >"$out/scalable/$name.svg"
rm "$out/scalable/rects.tmp"
