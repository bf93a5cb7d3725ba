"""The desktop's accessibility setting switched on while the register runs
natively on Wayland, off and on again: once on, the register must join the
accessibility bus and raise its notification after a plus press; switched off
and on again, it must go on counting and notify again. Ends by pressing Exit.
Exits non-zero on the first fault.
Usage: setting_client.py PID
"""
import os
import sys

import pyatspi
from gi.repository import Gio, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_nodes import application, descendants, fail, press_node, pump, wait_for, window_of  # noqa: E402
from menu_table import MENU, dollars  # noqa: E402

PID = int(sys.argv[1])
WINDOW_TITLE = "Gristlewicks Cash Register"
BURGER = MENU[0]  # the first row, the one pressed


def set_setting(on):
    """Both properties, as the desktop's accessibility switch sets them."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", name, GLib.Variant("b", on))), None,
                      Gio.DBusCallFlags.NONE, 5000, None)


notified = []


def on_showing(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            notified.append(event.source.name)
    except Exception:  # the object may be gone already
        pass


def burger_line(count):
    money = dollars(count * BURGER.cents)
    return "%s %d, %s, order total %s" % (BURGER.name, count, money, money)


set_setting(True)
app = wait_for("the register on the accessibility bus once the setting is on", lambda: application(PID), 30)
main = wait_for("the register window", lambda: window_of(app, (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW), WINDOW_TITLE))
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
nodes = list(descendants(main))
plus = next((n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Add " + BURGER.name), None)
exit_button = next((n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Exit"), None)
count = next((n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and n.description == BURGER.name + " count"), None)
if not (plus and exit_button and count):
    fail("the burger row's plus button, its count or Exit is missing")


def press_plus():
    """Presses plus and returns the count it shows after the press."""
    before = int(count.name)
    press_node(plus)
    wait_for("the burger count to read %d" % (before + 1), lambda: count.name == str(before + 1))
    return before + 1


press_plus()
wait_for("the notification '%s'" % burger_line(1), lambda: burger_line(1) in notified)

# Switched off, presses still count.
set_setting(False)
press_plus()
# Switched on again, the register notifies again, from a moment no client
# sees: each press is given a while to be told.
set_setting(True)
for _ in range(10):
    shown = press_plus()
    end = GLib.get_monotonic_time() + 3_000_000
    while burger_line(shown) not in notified and GLib.get_monotonic_time() < end:
        pump(0.05)
    if burger_line(shown) in notified:
        break
else:
    fail("no notification after the setting was on again; heard: %s" % notified)
press_node(exit_button)
print("PASS: setting switched on later")
