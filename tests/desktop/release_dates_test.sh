#!/usr/bin/env bash
# The release's dates agree with the licence's year: the Debian changelog's
# (the package's date), the AppStream release's and the copyright lines.
# Usage: release_dates_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
year=$(sed -n 's/^Copyright (c) \([0-9]\{4\}\) .*/\1/p' "$source_dir/LICENSE" | head -n1)
[ -n "$year" ] || { echo "FAIL: no year in LICENSE" >&2; exit 1; }
faults=0
check() {
    local what=$1 seen=$2
    if [ "$seen" != "$year" ]; then
        echo "FAIL: $what says $seen, the licence $year" >&2
        faults=$((faults + 1))
    fi
}
check "the changelog's last entry" "$(sed -n 's/^ -- .*, [0-9]* [A-Z][a-z]* \([0-9]\{4\}\) .*/\1/p' "$source_dir/data/changelog" | head -n1)"
check "the AppStream release" "$(sed -n 's/.*<release version="[^"]*" date="\([0-9]\{4\}\)-.*/\1/p' "$source_dir/data/com.gristlewicks.cashreg.metainfo.xml" | head -n1)"
while read -r line; do check "data/copyright ($line)" "$(sed 's/^Copyright: \([0-9]\{4\}\).*/\1/' <<<"$line")"; done \
    < <(grep '^Copyright: ' "$source_dir/data/copyright")
[ "$faults" -eq 0 ] && echo "release dates: all $year"
exit "$((faults > 0))"
