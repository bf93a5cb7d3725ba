#!/bin/sh
# Holds the browser build's readings of the fuzz corpus (and of the
# generated amount texts) to the Linux build's, line by line.
#   compare_corpus_outputs.sh LINUX_PROGRAM CORPUS_DIR OUT_DIR COMMAND...
# COMMAND... runs the browser build's program (Node.js and the program).
set -eu
linux=$1
corpus=$2
out=$3
shift 3
mkdir -p "$out"
"$linux" "$corpus" >"$out/linux.txt"
"$@" "$corpus" >"$out/web.txt"
if ! diff -u "$out/linux.txt" "$out/web.txt" | head -n 60; then :; fi
if ! cmp -s "$out/linux.txt" "$out/web.txt"; then
    echo "the browser build reads or writes these inputs otherwise than the Linux build" >&2
    exit 1
fi
echo "$(wc -l <"$out/linux.txt") inputs alike"
