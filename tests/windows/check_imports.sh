#!/bin/sh
# Fails, naming it, for a Windows program that imports a DLL other than
# Windows' own: a program linked statically, as every one of this build is,
# runs on a bare Windows.
#   check_imports.sh OBJDUMP PROGRAM...
set -eu
objdump=$1
shift
# Part of every Windows installation.
system_dlls=" kernel32.dll msvcrt.dll user32.dll gdi32.dll comctl32.dll advapi32.dll shell32.dll ole32.dll oleaut32.dll oleacc.dll uxtheme.dll "
status=0
for program in "$@"; do
    dlls=$("$objdump" -p "$program" | awk '/DLL Name:/ {print tolower($3)}')
    if [ -z "$dlls" ]; then
        echo "$program: no imports found" >&2
        status=1
    fi
    for dll in $dlls; do
        case $system_dlls in
        *" $dll "*) ;;
        *)
            echo "$program imports $dll, which Windows does not have" >&2
            status=1
            ;;
        esac
    done
done
exit $status
