#!/usr/bin/env bash
# The installer's round trip under Wine, as a shop owner's would go: a
# silent per-user install (no administrator), the Start-menu shortcut and
# the installed programs entry, the register started from the shortcut's
# target, then the uninstall the installed programs list names, after which
# nothing of it is left in the prefix: no file, no folder, no key.
# Usage: installer_test.sh SETUP.exe
setup=$1
source "$(dirname "$0")/wine_session.sh"
title="Gristlewicks Cash Register"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gristlewicks.CashRegister'

start_wine_session 120 en_US.UTF-8
# Everything in the prefix's drive, but Wine's own temporary and log files
# and the registry files it rewrites as it likes.
prefix_files() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows/temp -prune -o -path './users/*/Temp' -prune -o \
        -path './users/*/AppData/Local/Temp' -prune -o -print) | sort
}
registry() { { "$WINE64" reg query "$1" /s </dev/null 2>/dev/null || true; } | tr -d '\r'; }
before=$(prefix_files)
uninstall_before=$(registry 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall')

timeout 120 "$WINE64" "$setup" /S </dev/null >>"$workdir/wine.log" 2>&1 || wine_fail "the silent install failed"
local_app_data=$("$WINE64" cmd /c echo '%LOCALAPPDATA%' </dev/null 2>/dev/null | tr -d '\r')
app_data=$("$WINE64" cmd /c echo '%APPDATA%' </dev/null 2>/dev/null | tr -d '\r')
install_dir="$local_app_data\\Programs\\Gristlewicks"
for file in cashreg.exe uninstall.exe LICENSE.txt README.txt; do
    [ -f "$("$WINE64" winepath -u "$install_dir\\$file" 2>/dev/null)" ] || wine_fail "no $install_dir\\$file"
done
link="$app_data\\Microsoft\\Windows\\Start Menu\\Programs\\$title.lnk"
[ -f "$("$WINE64" winepath -u "$link" 2>/dev/null)" ] || wine_fail "no Start-menu shortcut $link"
entry=$(registry "$key")
for value in "DisplayName    REG_SZ    $title" "DisplayVersion    REG_SZ    " "Publisher    REG_SZ    Gristlewicks" \
    "DisplayIcon    REG_SZ    $install_dir\\cashreg.exe,0" "QuietUninstallString    REG_SZ    \"$install_dir\\uninstall.exe\" /S"; do
    grep -qF "$value" <<<"$entry" || wine_fail "the installed programs entry lacks \"$value\": $entry"
done

# The shortcut starts the installed program, with its icon.
shortcut=$(wintool shortcut "$link") || wine_fail "the shortcut cannot be read"
target=$(sed -n 's/^target=//p' <<<"$shortcut")
[ "$target" = "$install_dir\\cashreg.exe" ] || wine_fail "the shortcut starts \"$target\""
grep -qxF "icon=$install_dir\\cashreg.exe,0" <<<"$shortcut" || wine_fail "the shortcut's icon: $shortcut"
start_program "$("$WINE64" winepath -u "$target" 2>/dev/null)"
await_program_window "$title"
wintool close "$title"
expect_program_exit "WM_CLOSE to the installed register"

# The uninstall the list names, silently. The uninstaller runs on from a
# copy of itself in the temporary folder, so what it removes is waited for.
quiet=$(sed -n 's/^ *QuietUninstallString *REG_SZ *//p' <<<"$entry")
eval "set -- $quiet"
timeout 120 "$WINE64" "$@" </dev/null >>"$workdir/wine.log" 2>&1 || wine_fail "the uninstaller failed"
gone() { [ "$(prefix_files)" = "$before" ] && ! "$WINE64" reg query "$key" </dev/null >/dev/null 2>&1; }
poll 60 gone || wine_fail "after the uninstall the prefix still holds:
$(diff <(echo "$before") <(prefix_files) | sed -n 's/^> //p')
$(registry "$key")"
[ "$(registry 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall')" = "$uninstall_before" ] ||
    wine_fail "the installed programs list differs after the uninstall"
echo "installer: installed, started from its shortcut, uninstalled without a trace"
