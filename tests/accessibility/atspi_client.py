"""Reads and drives the register through AT-SPI, the way a screen reader does.

Every button must be found by its spoken name and pressed through its action;
every value label must be found by its description, read, and announced when
its text changes; the notice and error boxes must show up as dialogs carrying
their texts. Exits non-zero on the first fault.
Usage: atspi_client.py PID TITLE
"""
import sys

import pyatspi

from atspi_nodes import application, box_reads, descendants, dismiss, fail, press_node, wait_for, window_of

PID = int(sys.argv[1])
TITLE = sys.argv[2]  # the application title, which both boxes carry
ITEMS = [  # item, price text of one, of two
    ("Chunder Burger", "$2.50", "$5.00"),
    ("French Flies", "$1.20", "$2.40"),
    ("Fillet Of Tripe", "$2.10", "$4.20"),
    ("Tuna Thickshake", "$1.35", "$2.70"),
    ("Cockroach Cluster", "$1.50", "$3.00"),
]
KEYPAD = ["7", "8", "9", "4", "5", "6", "1", "2", "3", ".", "0"]
COMMANDS = ["Serve", "Clear", "New Order", "Exit"]

announced = []  # (description, new name) of every name change heard


def on_name_change(event):
    source = event.source
    try:
        announced.append((source.description, source.name))
    except Exception:  # the object may be gone already
        pass


app = wait_for("the register on the accessibility bus", lambda: application(PID))
main = wait_for("the register window", lambda: window_of(app, (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
                                                         "Gristlewicks Cash Register"))
pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")

controls = list(descendants(main))
buttons = {}
for node in controls:
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        if node.name in buttons:
            fail("two buttons are called '%s'" % node.name)
        buttons[node.name] = node
expected_buttons = ({"Add " + i for i, _, _ in ITEMS} | {"Remove " + i for i, _, _ in ITEMS}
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
expected_labels = ({i + " count" for i, _, _ in ITEMS} | {i + " cost" for i, _, _ in ITEMS}
                   | {"Order total", "Amount tendered", "Change"})
if set(labels) != expected_labels:
    fail("the labels are described as %s, expected %s" % (sorted(labels), sorted(expected_labels)))
# The captions on screen read as they are shown.
shown = {node.name for node in controls if node.getRole() == pyatspi.ROLE_LABEL}
for caption in ["Welcome to Gristlewicks", "Order Total", "Amount tendered", "Change"] + [i for i, _, _ in ITEMS]:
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


for item, _, _ in ITEMS:
    expect_text(item + " count", "0")
    expect_text(item + " cost", "$0.00")
expect_text("Order total", "$0.00")
expect_text("Amount tendered", "")
expect_text("Change", "")

# Each row's buttons change that row, and each change is announced.
for item, one, two in ITEMS:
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
expect_text("Order total", "$8.65")
expect_announced("Order total", "$8.65")

type_keys("10.5")
expect_announced("Amount tendered", "10.5")
press("Serve")
expect_text("Change", "$1.85")
expect_announced("Change", "$1.85")
press("Clear")
expect_text("Amount tendered", "")
expect_text("Change", "")


def expect_box(what, text):
    box = wait_for(what + " as a dialog", lambda: box_reads(app, text))
    if box.name != TITLE:
        fail("%s is titled '%s'" % (what, box.name))
    dismiss(app, box)


press("Serve")
expect_box("the notice", "Please enter some funds!")

type_keys("5..")
press("Serve")
expect_box("the error box", "'5..' is not a valid floating point value.")

press("New Order")
expect_text("Order total", "$0.00")
expect_text("Amount tendered", "")
press("Exit")
