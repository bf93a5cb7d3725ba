#!/usr/bin/env bash
# Checks that a program, built or installed, loads the register's library,
# and Qt with it, from the tree it is in: it has no run path (the library is
# found from the program's own place), and started with a platform plug-in
# that does not exist it gets as far as Qt's platform start, which says so in
# one line. Then the order in which the library's look-ups search: its own
# libraries first when nothing else is loaded, and a preloaded library still
# in front of them when one is; the second holds only if the program has no
# copy of a C library variable for the libraries to bind to.
# A program for another processor (the arm64 build on an x86-64 machine) is
# run under qemu-user, which finds its libraries in this machine's folders.
# Usage: check_program_loads.sh PROGRAM
set -euo pipefail
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

machine() { readelf -h "$1" | sed -n 's/^ *Machine: *//p'; }
run=()
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
if [ "$(machine "$program")" != "$(machine "$(command -v readelf)")" ]; then
    case $(machine "$program") in
    AArch64)
        run=(qemu-aarch64-static -L /)
        multiarch=aarch64-linux-gnu
        ;;
    *) fail "no emulator for $program, a program for $(machine "$program")" ;;
    esac
fi

dynamic=$(readelf -d "$program")
grep -qE '\((RUNPATH|RPATH)\)' <<<"$dynamic" && fail "$program has a run path: $(grep -E 'RUNPATH|RPATH' <<<"$dynamic")"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# Runs the program to Qt's platform start with the dynamic linker's record
# of each object's scopes; prints the first scope of the register's library.
first_scope_of_library() {
    set +e
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LD_LIBRARY_PATH QT_QPA_PLATFORM=nosuch \
        LD_DEBUG=scopes LD_DEBUG_OUTPUT="$folder/scopes" "$@" "${run[@]}" "$program" 2>&1 >/dev/null)
    rc=$?
    set -e
    [ "$rc" -eq 1 ] || fail "$program ended with exit code $rc, not 1: $err"
    grep -qF 'there is no Qt platform plug-in "nosuch"' <<<"$err" || fail "$program did not get to Qt's platform start: $err"
    cat "$folder"/scopes.* | grep -A1 'object=.*/libcashreg\.so ' | sed -n 's/.*scope 0: //p' | head -1
    rm -f "$folder"/scopes.*
}

# A program built with a sanitizer needs its run-time too, which must stay
# in front as a preloaded library does (and which refuses to start behind
# another preloaded library, so it stands for one here).
needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' <<<"$dynamic" | tr '\n' ' ')
own=$(first_scope_of_library)
if [ "$needed" = "libc.so.6 " ]; then
    copies=$(readelf -rW "$program" | grep -E 'R_[A-Z0-9_]+_COPY' || true)
    [ -z "$copies" ] || fail "$program holds copies of C library variables: $copies"
    [[ "$own" == */libcashreg.so\ * ]] || fail "with nothing preloaded, the library's look-ups do not search its own libraries first: $own"
    preload=$(ls /lib/"$multiarch"/libz.so.1 /usr/lib/"$multiarch"/libz.so.1 2>/dev/null | head -1)
    [ -n "$preload" ] || fail "no libz.so.1 to preload"
    preloaded=$(first_scope_of_library LD_PRELOAD="$preload")
    [[ "$preloaded" == *"$preload"* && "$preloaded" != */libcashreg.so* ]] ||
        fail "with $preload preloaded, the library's look-ups do not search it first: $preloaded"
else
    [[ "$own" != */libcashreg.so* ]] || fail "$program needs $needed, yet the library's look-ups search its own libraries first: $own"
fi

# Alone in a folder, without its library: one line that says where it looked.
cp "$program" "$folder/cashreg"
set +e
err=$(env -u DISPLAY -u WAYLAND_DISPLAY "${run[@]}" "$folder/cashreg" 2>&1 >/dev/null)
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "without its library the program ended with exit code $rc, not 1: $err"
[ "$(grep -c '' <<<"$err")" -eq 1 ] || fail "without its library the program did not say so in one line: $err"
grep -qF "cashreg: the register cannot be loaded: libcashreg.so is neither in " <<<"$err" && grep -qF "in $folder/" <<<"$err" ||
    fail "without its library the program did not say where it looked: $err"
