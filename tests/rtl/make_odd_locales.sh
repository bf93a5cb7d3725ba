#!/bin/sh
# Builds locales whose currency symbol or numeric separators are unusual or
# malformed, one fault each; the symbol is placed before the number, the
# sign before the symbol. "badbytes" is written in a character map that
# calls itself UTF-8 but gives the symbol's second character a byte that
# is no UTF-8, as a damaged or hand-made locale can.
#   make_odd_locales.sh LOCALEDEF OUTPUT_DIR
set -eu
localedef=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

. "$(dirname "$0")/locale_source.sh"

source_of() { # currency_symbol decimal_point thousands_sep
    ctype_section
    monetary_section "$1" 1 0 1
    numeric_section "$2" "$3"
}

dollar="<U0024>"
point="<U002E>"
comma="<U002C>"

# name, currency symbol, decimal point, thousands separator
while read -r name symbol decimal thousands; do
    source_of "$symbol" "$decimal" "$thousands" >"$work/$name"
    build_locale "$name" "$work/$name"
done <<END
ampsymbol <U0052><U0026><U0044> $point $comma
ampdecimal $dollar <U0026> $comma
ampthousands $dollar $point <U0026>
digitdecimal $dollar <U0035> $comma
digitthousands $dollar $point <U0037>
plusdecimal $dollar <U002B> $comma
minusthousands $dollar $point <U002D>
exponentdecimal $dollar <U0045> $comma
exponentthousands $dollar $point <U0065>
equalseparators $dollar $point $point
controldecimal $dollar <U0007> $comma
controlthousands $dollar $point <U0009>
formatdecimal $dollar <U200F> $comma
controlsymbol $dollar<U0008> $point $comma
overridesymbol $dollar<U202E> $point $comma
rlmsymbol <U200F>$dollar $point $comma
isolatesymbol $dollar<U2067> $point $comma
almsymbol <U061C>$dollar<U061C> $point $comma
nothousands $dollar <U002C> ""
rtlapostrophe <U0631><U002E><U0633> $point <U2019>
rtlcomma <U0631><U002E><U0633> $point $comma
rlmapostrophe <U200F>$dollar $point <U2019>
END

# A character map of ASCII and one byte, 0xFF, that UTF-8 never uses.
{
    printf '<code_set_name> UTF-8\n<comment_char> %%\n<escape_char> /\n<mb_cur_max> 1\n<mb_cur_min> 1\nCHARMAP\n'
    i=0
    while [ $i -lt 128 ]; do
        printf '<U%04X> /x%02x\n' $i $i
        i=$((i + 1))
    done
    printf '<U00A4> /xff\nEND CHARMAP\n'
} >"$work/badbytes.charmap"
source_of "$dollar<U00A4>" $point $comma >"$work/badbytes"
build_locale badbytes "$work/badbytes" "$work/badbytes.charmap"
touch "$out/stamp"
