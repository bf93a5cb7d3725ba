#!/usr/bin/env bash
# How much searching the dynamic linker does for the symbols looked up while
# a program and Qt are loaded, for the yardstick and the register side by
# side: the look-ups, how many objects each tried before the one that
# defines the symbol (the order of the search is the order of the libraries
# each object needs, breadth first), and where they were found. The
# dynamic linker's own record (LD_DEBUG=libs,symbols,bindings), which does
# not move from run to run: up to the yardstick's main, and up to the
# launcher's look-up of the register's entry point.
#   bash bench/symbol_lookups.sh BASELINE PROGRAM
# Both are started with a Qt platform plug-in that does not exist, which
# ends them once Qt is loaded; no display is needed.
set -euo pipefail
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

for which in baseline program; do
    path=$1
    shift
    # (The yardstick ends by an abort, which its shell would report.)
    (env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=nosuch LD_DEBUG=libs,symbols,bindings \
        LD_DEBUG_OUTPUT="$workdir/$which" "$path" >/dev/null 2>&1; true) 2>/dev/null || true
    # One log per process; the program's own is the largest.
    # shellcheck disable=SC2012 # the names are this script's own
    mv "$(ls -S "$workdir/$which".* | head -n1)" "$workdir/$which.log"
done

python3 - "$workdir/baseline.log" "$workdir/program.log" <<'EOF'
import collections, re, sys

def walk(log, launched):
    """Look-ups until the program proper starts, objects tried, where found:
    for a program that links Qt, until the dynamic linker hands over to it;
    for the launcher, from its handing over until it looks up the entry
    point of the library it has loaded."""
    lookups = tried = 0
    found = collections.Counter()
    current = None
    for line in open(log):
        if "transferring control: " in line:
            if not launched:
                break
            lookups = tried = 0
            found.clear()
        m = re.search(r"symbol=(\S+);\s+lookup in file=(\S+)", line)
        if m:
            if m.group(1) == "cashreg_main":
                break
            if m.group(1) != current:
                lookups += 1
                current = m.group(1)
            tried += 1
            continue
        m = re.search(r"binding file \S+ \[\d+\] to (\S+) \[", line)
        if m:
            found[m.group(1).rsplit("/", 1)[-1]] += 1
            current = None
    return lookups, tried, found

runs = [walk(sys.argv[1], False), walk(sys.argv[2], True)]
print(f"{'':36} {'yardstick':>12} {'register':>12}")
print(f"{'symbol look-ups':36} {runs[0][0]:12,} {runs[1][0]:12,}")
print(f"{'objects tried':36} {runs[0][1]:12,} {runs[1][1]:12,}")
print(f"{'objects tried per look-up':36} {runs[0][1] / runs[0][0]:12.2f} {runs[1][1] / runs[1][0]:12.2f}")
print("found in (register's top ten):")
for name, count in runs[1][2].most_common(10):
    print(f"  {name:34} {runs[0][2][name]:12,} {count:12,}")
EOF
