"""Drives the register running natively on Wayland through AT-SPI and holds
its Wayland protocol traffic to what a shell needs: the desktop entry's app
id, the window's size at the output's scale, and boxes parented to the
register window. Exits non-zero on the first fault.
Usage: wayland_client.py CASE PID TITLE PROTOCOL_LOG APP_ID SCALE
  CASE session: presses are counted, a notice box is shown, Exit ends it
  CASE boxes: the notice box and the error box are children of the window
"""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_nodes import application, box_reads, descendants, dismiss, fail, press_node, wait_for, window_of  # noqa: E402
from menu_table import MENU, dollars  # noqa: E402
from wayland_protocol import toplevel_titled, toplevels  # noqa: E402

CASE, PID, TITLE, LOG, APP_ID, SCALE = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5], int(
    sys.argv[6])
WINDOW_TITLE = "Gristlewicks Cash Register"
OUTER_SIZE = (583, 604)  # the stored outer size, frame and title bar included

app = wait_for("the register on the accessibility bus", lambda: application(PID))
main = wait_for("the register window", lambda: window_of(app, (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW), WINDOW_TITLE))
buttons = {n.name: n for n in descendants(main) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
labels = {n.description: n for n in descendants(main) if n.getRole() == pyatspi.ROLE_LABEL and n.description}


def press(name):
    if name not in buttons:
        fail("no button is called '%s'" % name)
    press_node(buttons[name])


def expect_text(description, text):
    wait_for("'%s' to read '%s' (it reads '%s')" % (description, text, labels[description].name),
             lambda: labels[description].name == text)


def register_toplevel():
    return toplevel_titled(LOG, WINDOW_TITLE)


def check_window():
    wait_for("the register window's toplevel in the protocol log", register_toplevel)
    # Drawn at the output's scale, the text is as sharp as the output shows it.
    wanted = (OUTER_SIZE[0] * SCALE, OUTER_SIZE[1] * SCALE)
    wait_for("the window's buffer to be %dx%d at scale %d" % (wanted[0], wanted[1], SCALE),
             lambda: (register_toplevel().surface.buffer_scale, register_toplevel().surface.buffer_size) ==
             (SCALE, wanted))
    top = register_toplevel()
    if top.surface.window_geometry is None or top.surface.window_geometry[2:] != OUTER_SIZE:
        fail("the window's outer size is %s, not %dx%d" % (top.surface.window_geometry, *OUTER_SIZE))
    if top.app_id != APP_ID:
        fail("the window's app id is '%s', not the desktop entry's '%s'" % (top.app_id, APP_ID))


def boxes_made():
    return [t for t in toplevels(LOG) if t.title == TITLE]


def type_tender(keys):
    # A press is a short animated click: the same button pressed again before
    # it has come up counts once, as with a mouse, so each key is awaited.
    typed = labels["Amount tendered"].name
    for key in keys:
        press(key)
        typed += key
        expect_text("Amount tendered", typed)


def show_box(what, tender, text):
    """Serves with the tender typed, and returns the box that reads the text."""
    made_before = len(boxes_made())
    type_tender(tender)
    press("Serve")
    box = wait_for(what + " as a dialog", lambda: box_reads(app, text))
    if box.name != TITLE:
        fail("%s is titled '%s'" % (what, box.name))
    wait_for("the toplevel of " + what, lambda: len(boxes_made()) > made_before)
    return box


def parent_title():
    parent = boxes_made()[-1].parent
    return parent.title if parent else None


check_window()
if CASE == "session":
    first, last = MENU[0], MENU[-1]
    press("Add " + first.name)
    expect_text(first.name + " count", "1")
    press("Add " + last.name)
    expect_text("Order total", dollars(first.cents + last.cents))
    dismiss(app, show_box("the notice", "", "Please enter some funds!"))
elif CASE == "boxes":
    for what, tender, text in [
        ("the notice", "", "Please enter some funds!"),
        ("the error box", "5..", "'5..' is not a valid floating point value."),
    ]:
        box = show_box(what, tender, text)
        wait_for(what + " to be a child of the register window", lambda: parent_title() == WINDOW_TITLE)
        dismiss(app, box)
        press("Clear")
        expect_text("Amount tendered", "")
else:
    fail("no case '%s'" % CASE)
press("Exit")
