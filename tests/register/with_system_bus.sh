#!/usr/bin/env bash
# Runs a test with a private bus standing in for the system bus, and the
# locale service on it answering with the given system locale.
# Usage: with_system_bus.sh STAND_IN "NAME=value ..." TEST [ARGS...]
set -euo pipefail
stand_in=$1
system_locale=$2
shift 2
# shellcheck disable=SC2016
exec dbus-run-session -- bash -c '
    set -euo pipefail
    export DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS
    stand_in=$1
    read -r -a locale <<<"$2"
    shift 2
    coproc service { exec "$stand_in" "${locale[@]}"; }
    read -r -t 10 answer <&"${service[0]}" || true
    [ "${answer:-}" = ready ] || { echo "the locale service stand-in did not start" >&2; exit 1; }
    set +e
    "$@"
    rc=$?
    kill "$service_PID" 2>/dev/null
    exit $rc
' with_system_bus "$stand_in" "$system_locale" "$@"
