#!/bin/sh
# Holds the Windows build's readings of the fuzz corpus (and of the generated
# amount texts) to the Linux build's, line by line.
#   compare_corpus_outputs.sh LINUX_PROGRAM WINE64 WINDOWS_PROGRAM CORPUS_DIR OUT_DIR
set -eu
linux=$1
wine64=$2
windows=$3
corpus=$4
out=$5
mkdir -p "$out"
"$linux" "$corpus" >"$out/linux.txt"
"$wine64" "$windows" "$corpus" >"$out/windows.txt"
if ! diff -u "$out/linux.txt" "$out/windows.txt"; then
    echo "the Windows build reads or writes these inputs otherwise than the Linux build" >&2
    exit 1
fi
echo "$(wc -l <"$out/linux.txt") inputs alike"
