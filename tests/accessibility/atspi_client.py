"""Reads and drives the register through AT-SPI, the way a screen reader does.

Every button must be found by its spoken name and pressed through its action;
every value label must be found by its description, read, and announced when
its text changes; each press must raise the window's notification with what
it did, a notification that has no place on the screen and never takes the
focus; the notice and error boxes must show up as dialogs carrying their
texts. Exits non-zero on the first fault.
Usage: atspi_client.py PID TITLE
"""
import os
import sys

import pyatspi
from gi.repository import GLib

from atspi_nodes import (application, box_reads, descendants, dismiss, fail, is_box, press_node, pump, wait_for,
                         window_of)

PID = int(sys.argv[1])
TITLE = sys.argv[2]  # the application title, which both boxes carry
ITEMS = [  # item, price text of one, of two, order total once this row holds one
    ("Chunder Burger", "$2.50", "$5.00", "$2.50"),
    ("French Flies", "$1.20", "$2.40", "$3.70"),
    ("Fillet Of Tripe", "$2.10", "$4.20", "$5.80"),
    ("Tuna Thickshake", "$1.35", "$2.70", "$7.15"),
    ("Cockroach Cluster", "$1.50", "$3.00", "$8.65"),
]
KEYPAD = ["7", "8", "9", "4", "5", "6", "1", "2", "3", ".", "0"]
COMMANDS = ["Serve", "Clear", "New Order", "Exit"]

announced = []  # (description, new name) of every name change heard
notified = []  # the text of every notification that showed


def on_name_change(event):
    source = event.source
    try:
        announced.append((source.description, source.name))
    except Exception:  # the object may be gone already
        pass


def on_showing(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            notified.append(event.source.name)
    except Exception:  # the object may be gone already
        pass


app = wait_for("the register on the accessibility bus", lambda: application(PID))
main = wait_for("the register window", lambda: window_of(app, (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
                                                         "Gristlewicks Cash Register"))
pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

controls = list(descendants(main))
buttons = {}
for node in controls:
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        if node.name in buttons:
            fail("two buttons are called '%s'" % node.name)
        buttons[node.name] = node
expected_buttons = ({"Add " + i for i, _, _, _ in ITEMS} | {"Remove " + i for i, _, _, _ in ITEMS}
                    | set(KEYPAD) | set(COMMANDS))
if set(buttons) != expected_buttons:
    fail("the buttons are called %s, expected %s" % (sorted(buttons), sorted(expected_buttons)))
for name, button in buttons.items():
    actions = button.queryAction()
    if "Press" not in [actions.getName(i) for i in range(actions.nActions)]:
        fail("the button '%s' cannot be pressed" % name)

labels = {}
for node in controls:
    if node.getRole() == pyatspi.ROLE_LABEL and node.description:
        labels[node.description] = node
expected_labels = ({i + " count" for i, _, _, _ in ITEMS} | {i + " cost" for i, _, _, _ in ITEMS}
                   | {"Order total", "Amount tendered", "Change"})
if set(labels) != expected_labels:
    fail("the labels are described as %s, expected %s" % (sorted(labels), sorted(expected_labels)))
# The captions on screen read as they are shown.
shown = {node.name for node in controls if node.getRole() == pyatspi.ROLE_LABEL}
for caption in ["Welcome to Gristlewicks", "Order Total", "Amount tendered", "Change"] + [i for i, _, _, _ in ITEMS]:
    if caption not in shown:
        fail("no label reads '%s'" % caption)


def press(name):
    press_node(buttons[name])


def type_keys(keys):
    # A press is a short animated click: the same button pressed again before
    # it has come up counts once, as with a mouse, so each key is awaited.
    typed = text_of("Amount tendered")
    for key in keys:
        press(key)
        typed += key
        expect_text("Amount tendered", typed)


def text_of(description):
    return labels[description].name


def expect_text(description, text):
    wait_for("'%s' to read '%s' (it reads '%s')" % (description, text, text_of(description)),
             lambda: text_of(description) == text)


def expect_announced(description, text):
    wait_for("the change of '%s' to '%s' to be announced" % (description, text),
             lambda: (description, text) in announced)


for item, _, _, _ in ITEMS:
    expect_text(item + " count", "0")
    expect_text(item + " cost", "$0.00")
expect_text("Order total", "$0.00")
expect_text("Amount tendered", "")
expect_text("Change", "")

def expect_notified(text):
    wait_for("a notification saying '%s' (the last ones said %s)" % (text, notified[-3:]),
             lambda: text in notified)


# Each row's buttons change that row, and each change is announced.
for item, one, two, total in ITEMS:
    press("Add " + item)
    expect_text(item + " count", "1")
    press("Add " + item)
    expect_text(item + " count", "2")
    expect_text(item + " cost", two)
    expect_announced(item + " count", "2")
    expect_announced(item + " cost", two)
    press("Remove " + item)
    expect_text(item + " count", "1")
    expect_text(item + " cost", one)
    expect_announced(item + " cost", one)
    expect_notified("%s 1, %s, order total %s" % (item, one, total))
expect_text("Order total", "$8.65")

# The notification is the window's, is not on the screen and takes no focus.
notices = [n for n in descendants(main) if n.getRole() == pyatspi.ROLE_NOTIFICATION]
if len(notices) != 1:
    fail("the window holds %d notifications, expected one" % len(notices))
extents = notices[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
if extents.width > 0 or extents.height > 0:
    fail("the notification takes room on the screen: %s" % (extents,))
if notices[0].getState().contains(pyatspi.STATE_FOCUSABLE):
    fail("the notification can take the focus")
expect_announced("Order total", "$8.65")

type_keys("10.5")
expect_announced("Amount tendered", "10.5")
expect_notified("$10.5 tendered")
press("Serve")
expect_text("Change", "$1.85")
expect_announced("Change", "$1.85")
expect_notified("Change $1.85")
press("Clear")
expect_text("Amount tendered", "")
expect_text("Change", "")
expect_notified("Nothing tendered")


def open_boxes():
    """The program's open boxes; one that closes while it is asked about
    is gone already."""
    return [window for window in app if is_box(window)]


def expect_box(what, text):
    box = wait_for(what + " as a dialog", lambda: box_reads(app, text))
    if box.name != TITLE:
        fail("%s is titled '%s'" % (what, box.name))
    dismiss(app, box)


press("Serve")
expect_box("the notice", "Please enter some funds!")


def expect_released(node):
    """A press holds the button down until it has acted (or been refused)."""
    def up():
        node.clear_cache()
        return not node.getState().contains(pyatspi.STATE_PRESSED)
    wait_for("'%s' to come up after its press" % node.name, up)


# While a box is open the register refuses presses of every kind: nothing
# changes, no second box opens, and Exit does not end the program.
shown_before = {description: text_of(description) for description in labels}
press("Serve")
box = wait_for("the notice as a dialog", lambda: box_reads(app, "Please enter some funds!"))
for name in ["Add Chunder Burger", "Serve", "New Order"]:
    press(name)
    expect_released(buttons[name])
pump()
if len(open_boxes()) != 1:
    fail("%d boxes are open after presses behind the notice" % len(open_boxes()))
for description, text in shown_before.items():
    if text_of(description) != text:
        fail("'%s' reads '%s' after presses behind the notice, not '%s'" % (description, text_of(description), text))
try:
    press("Exit")
    expect_released(buttons["Exit"])
    dismiss(app, box)
    # The register still answers once the notice has gone.
    press("Add Chunder Burger")
    expect_text("Chunder Burger count", str(int(shown_before["Chunder Burger count"]) + 1))
    press("Remove Chunder Burger")
    expect_text("Chunder Burger count", shown_before["Chunder Burger count"])
except GLib.GError as error:
    fail("the program went away after Exit was pressed behind the notice: %s" % error)

type_keys("5..")
press("Serve")
expect_box("the error box", "'5..' is not a valid floating point value.")

press("New Order")
expect_text("Order total", "$0.00")
expect_text("Amount tendered", "")
press("Exit")
