#!/bin/sh
# Builds small locales for the layout test: one per combination of symbol
# position, sep_by_space and sign position (currency symbol "C"), and two
# whose numeric separators are not one character or more than one byte.
#   make_layout_locales.sh LOCALEDEF OUTPUT_DIR
set -eu
localedef=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

. "$(dirname "$0")/locale_source.sh"

for precedes in 0 1; do
    for space in 0 1 2; do
        for sign in 0 1 2 3 4; do
            name=layout$precedes$space$sign
            { ctype_section; monetary_section "<U0043>" $precedes $space $sign; } >"$work/$name"
            build_locale $name "$work/$name" &
        done
        wait
    done
done

{ ctype_section; monetary_section "<U0043>" 1 0 1; numeric_section "<U00B7>" "<U0027><U0027>"; } >"$work/twochars"
build_locale twochars "$work/twochars"
{ ctype_section; monetary_section "<U0043>" 1 0 1; numeric_section "<U066B>" "<U2009>"; } >"$work/multibyte"
build_locale multibyte "$work/multibyte"
touch "$out/stamp"
