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

common() {
    printf 'LC_CTYPE\ncopy "POSIX"\nEND LC_CTYPE\n'
}

monetary() { # precedes sep_by_space sign_posn
    cat <<END
LC_MONETARY
int_curr_symbol "<U0058><U0058><U0058><U0020>"
currency_symbol "<U0043>"
mon_decimal_point "<U002E>"
mon_thousands_sep "<U002C>"
mon_grouping 3;3
positive_sign ""
negative_sign "<U002D>"
int_frac_digits 2
frac_digits 2
p_cs_precedes $1
p_sep_by_space $2
p_sign_posn $3
n_cs_precedes $1
n_sep_by_space $2
n_sign_posn $3
END LC_MONETARY
END
}

numeric() { # thousands_sep decimal_point
    printf 'LC_NUMERIC\ndecimal_point "%s"\nthousands_sep "%s"\ngrouping 3;3\nEND LC_NUMERIC\n' "$2" "$1"
}

build() { # name source
    "$localedef" -c -i "$2" -f UTF-8 "$out/$1.UTF-8" >/dev/null 2>&1 || true
    test -f "$out/$1.UTF-8/LC_CTYPE"
}

for precedes in 0 1; do
    for space in 0 1 2; do
        for sign in 0 1 2 3 4; do
            name=layout$precedes$space$sign
            { common; monetary $precedes $space $sign; } >"$work/$name"
            build $name "$work/$name" &
        done
        wait
    done
done

{ common; monetary 1 0 1; numeric "<U0027><U0027>" "<U00B7>"; } >"$work/twochars"
build twochars "$work/twochars"
{ common; monetary 1 0 1; numeric "<U2009>" "<U066B>"; } >"$work/multibyte"
build multibyte "$work/multibyte"
touch "$out/stamp"
