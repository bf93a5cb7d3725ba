#!/bin/sh
# Holds another build's readings of the fuzz corpus (and of the generated
# amount texts) to a reference build's, line by line: the Windows build's
# under Wine and the arm64 build's under qemu to the x86-64 Linux build's.
#   compare_corpus_outputs.sh CORPUS_DIR OUT_DIR REFERENCE_PROGRAM PROGRAM [RUNNER...]
# RUNNER... is what starts PROGRAM (wine64, qemu-aarch64-static -L /).
set -eu
corpus=$1
out=$2
reference=$3
program=$4
shift 4
mkdir -p "$out"
"$reference" "$corpus" >"$out/reference.txt"
"$@" "$program" "$corpus" >"$out/other.txt"
if ! diff -u "$out/reference.txt" "$out/other.txt"; then
    echo "$program reads or writes these inputs otherwise than $reference" >&2
    exit 1
fi
echo "$(wc -l <"$out/reference.txt") inputs alike"
