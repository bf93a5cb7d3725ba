# Pieces of the localedef sources the test locales are built from, sourced
# by the scripts that build them: the character classes of POSIX, a
# monetary part in en_US's shape with its symbol and placement given, a
# numeric part, and the build of one locale into $out.

ctype_section() {
    printf 'LC_CTYPE\ncopy "POSIX"\nEND LC_CTYPE\n'
}

monetary_section() { # currency_symbol cs_precedes sep_by_space sign_posn
    cat <<END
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
p_cs_precedes $2
p_sep_by_space $3
p_sign_posn $4
n_cs_precedes $2
n_sep_by_space $3
n_sign_posn $4
END LC_MONETARY
END
}

numeric_section() { # decimal_point thousands_sep
    printf 'LC_NUMERIC\ndecimal_point "%s"\nthousands_sep "%s"\ngrouping 3;3\nEND LC_NUMERIC\n' "$1" "$2"
}

# localedef warns about the test locales' oddities and may exit non-zero
# for them; what counts is that the locale was written.
build_locale() { # name source [charmap]
    "$localedef" -c -i "$2" -f "${3:-UTF-8}" "$out/$1.UTF-8" >/dev/null 2>&1 || true
    test -f "$out/$1.UTF-8/LC_MONETARY"
}
