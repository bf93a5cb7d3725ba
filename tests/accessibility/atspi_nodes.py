"""Finding, reading and pressing the register's accessible objects over AT-SPI.

Shared by the clients that drive the register as a screen reader would; each
wait is bounded and ends the client with a failure when it runs out.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

DIALOG_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds=0.0):
    """Lets queued AT-SPI events arrive for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, condition, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application(pid):
    """The accessible application of the process, once it is on the bus."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window_of(app, roles, name=None):
    for child in app:
        if child is not None and child.getRole() in roles and (name is None or child.name == name):
            return child
    return None


def press_node(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == "Press":
            actions.doAction(i)
            return
    fail("no Press action on '%s'" % node.name)


def is_box(window):
    """Whether the window is an open box; one that has just gone from the bus
    is not."""
    try:
        return window is not None and window.getRole() in DIALOG_ROLES
    except GLib.GError:
        return False


def box_reads(app, text):
    """The open box of the application that shows the text, if there is one."""
    for window in app:
        if is_box(window):
            try:
                if any(n.getRole() == pyatspi.ROLE_LABEL and n.name == text for n in descendants(window)):
                    return window
            except GLib.GError:  # it closed while it was read
                continue
    return None


def dismiss(app, box):
    ok = [n for n in descendants(box) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK"]
    if not ok:
        fail("the box '%s' has no OK button" % box.name)
    press_node(ok[0])
    wait_for("the box to close", lambda: not any(is_box(w) for w in app))
