#!/bin/sh
# Fails, naming what it found, when the register's own code uses the x87 or
# a C library routine of long double: its money must come out the same on
# processors where long double is another type or there is no x87.
#   check_no_long_double.sh OBJDUMP NM FILE...
# FILE: the register's library, the run-time layer's archive, objects.
set -eu
objdump=$1
nm=$2
shift 2
status=0
for file in "$@"; do
    # The mnemonic of every instruction; the x87's all begin with "f".
    x87=$("$objdump" -d --no-show-raw-insn "$file" | awk -F'\t' 'NF >= 2 { split($2, a, " "); print a[1] }' |
        grep -E '^f(ld|st|add|sub|mul|div|ucom|com|xch|chs|abs|ild|ist|nst|n?clex|n?init|rndint|scale|sqrt|prem|wait|xam|tst|free|incstp|decstp|cmov|bld|bstp|2xm1|yl2x|sin|cos|ptan|patan|xtract|nop|nsave|rstor)' |
        sort | uniq -c | tr '\n' ' ' || true)
    if [ -n "$x87" ]; then
        echo "FAIL: $file has x87 instructions: $x87"
        status=1
    fi
    # Undefined symbols: the C library's long double readers and maths,
    # and std::to_chars of a long double.
    routines=$("$nm" -u "$file" 2>/dev/null | awk '{ print $NF }' |
        grep -E '(^|_)(strtold|strtold_l|wcstold|__strtold_internal|__mingw_strtold|frexpl|ldexpl|fabsl|nextafterl|powl|modfl)(@|$)|_ZSt8to_charsPcS_e' |
        sort -u | tr '\n' ' ' || true)
    if [ -n "$routines" ]; then
        echo "FAIL: $file calls long double routines: $routines"
        status=1
    fi
done
[ $status -eq 0 ] && echo "no x87 instruction or long double routine in $# files"
exit $status
