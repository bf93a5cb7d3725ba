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

source_of() { # currency_symbol decimal_point thousands_sep
    cat <<END
LC_CTYPE
copy "POSIX"
END LC_CTYPE
LC_MONETARY
int_curr_symbol "<U0058><U0058><U0058><U0020>"
currency_symbol "$1"
mon_decimal_point "<U002E>"
mon_thousands_sep "<U002C>"
mon_grouping 3;3
positive_sign ""
negative_sign "<U002D>"
int_frac_digits 2
frac_digits 2
p_cs_precedes 1
p_sep_by_space 0
p_sign_posn 1
n_cs_precedes 1
n_sep_by_space 0
n_sign_posn 1
END LC_MONETARY
LC_NUMERIC
decimal_point "$2"
thousands_sep "$3"
grouping 3;3
END LC_NUMERIC
END
}

dollar="<U0024>"
point="<U002E>"
comma="<U002C>"

# name, currency symbol, decimal point, thousands separator
while read -r name symbol decimal thousands; do
    source_of "$symbol" "$decimal" "$thousands" >"$work/$name"
    "$localedef" -c -i "$work/$name" -f UTF-8 "$out/$name.UTF-8" >/dev/null 2>&1 || true
    test -f "$out/$name.UTF-8/LC_NUMERIC"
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
"$localedef" -c -i "$work/badbytes" -f "$work/badbytes.charmap" "$out/badbytes.UTF-8" >/dev/null 2>&1 || true
test -f "$out/badbytes.UTF-8/LC_NUMERIC"
touch "$out/stamp"
