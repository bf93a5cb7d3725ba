"""Reads and drives the register through AT-SPI, the way a screen reader does.

Each case below is run on a register of its own, freshly started: every
button must be found by its spoken name and pressed through its action;
every value label must be found by its description, read, and announced when
its text changes; each press must raise the window's notification with what
it did, a notification that has no place on the screen and never takes the
focus; the notice and error boxes must show up as dialogs carrying their
texts, and while one is open every press is refused. A case ends by pressing
Exit, which must end the program (the calling script checks how).
Prints "PASS: CASE" or "FAIL: CASE: why" and exits non-zero on the first fault.
Usage: atspi_client.py PID TITLE CASE
       atspi_client.py --list
"""
import os
import sys

import pyatspi
from gi.repository import GLib

from atspi_nodes import (application, box_reads, descendants, dismiss, fail, is_box, press_node, pump, wait_for,
                         window_of)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from menu_table import MENU, dollars  # noqa: E402


def _items():
    """Item, price text of one, of two, order total once this row and those
    above it hold one each."""
    items, total = [], 0
    for row in MENU:
        total += row.cents
        items.append((row.name, dollars(row.cents), dollars(2 * row.cents), dollars(total)))
    return items


ITEMS = _items()
ONE_OF_EACH = ITEMS[-1][3]
KEYPAD = ["7", "8", "9", "4", "5", "6", "1", "2", "3", ".", "0"]
COMMANDS = ["Serve", "Clear", "New Order", "Exit"]


class Register:
    """The register's window as a screen reader finds it on the bus, with
    every name change and notification heard since."""

    def __init__(self, pid, title):
        self.title = title  # the application title, which both boxes carry
        self.announced = []  # (description, new name) of every name change heard
        self.notified = []  # the text of every notification that showed
        self.app = wait_for("the register on the accessibility bus", lambda: application(pid))
        self.main = wait_for("the register window",
                             lambda: window_of(self.app, (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
                                               "Gristlewicks Cash Register"))
        pyatspi.Registry.registerEventListener(self.on_name_change, "object:property-change:accessible-name")
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")
        self.controls = list(descendants(self.main))
        self.button_nodes = [n for n in self.controls if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        self.buttons = {node.name: node for node in self.button_nodes}
        self.labels = {node.description: node for node in self.controls
                       if node.getRole() == pyatspi.ROLE_LABEL and node.description}

    def on_name_change(self, event):
        source = event.source
        try:
            self.announced.append((source.description, source.name))
        except Exception:  # the object may be gone already
            pass

    def on_showing(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.notified.append(event.source.name)
        except Exception:  # the object may be gone already
            pass

    def button(self, name):
        if name not in self.buttons:
            fail("no button is called '%s'" % name)
        return self.buttons[name]

    def label(self, description):
        if description not in self.labels:
            fail("no label is described as '%s'" % description)
        return self.labels[description]

    def press(self, name):
        press_node(self.button(name))

    def text_of(self, description):
        return self.label(description).name

    def expect_text(self, description, text):
        wait_for("'%s' to read '%s' (it reads '%s')" % (description, text, self.text_of(description)),
                 lambda: self.text_of(description) == text)

    def expect_announced(self, description, text):
        wait_for("the change of '%s' to '%s' to be announced" % (description, text),
                 lambda: (description, text) in self.announced)

    def expect_notified(self, text):
        wait_for("a notification saying '%s' (the last ones said %s)" % (text, self.notified[-3:]),
                 lambda: text in self.notified)

    def type_keys(self, keys):
        # A press is a short animated click: the same button pressed again
        # before it has come up counts once, as with a mouse, so each key is
        # awaited.
        typed = self.text_of("Amount tendered")
        for key in keys:
            self.press(key)
            typed += key
            self.expect_text("Amount tendered", typed)

    def open_boxes(self):
        """The program's open boxes; one that closes while it is asked about
        is gone already."""
        return [window for window in self.app if is_box(window)]

    def wait_for_box(self, what, text):
        return wait_for(what + " as a dialog", lambda: box_reads(self.app, text))

    def expect_box(self, what, text):
        box = self.wait_for_box(what, text)
        if box.name != self.title:
            fail("%s is titled '%s'" % (what, box.name))
        dismiss(self.app, box)

    def expect_released(self, name):
        """A press holds the button down until it has acted (or been refused)."""
        node = self.button(name)

        def up():
            node.clear_cache()
            return not node.getState().contains(pyatspi.STATE_PRESSED)

        wait_for("'%s' to come up after its press" % name, up)

    def order_one_of_each(self):
        """One of each item, each press awaited."""
        for item, _, _, total in ITEMS:
            self.press("Add " + item)
            self.expect_text(item + " count", "1")
            self.expect_text("Order total", total)
        self.expect_text("Order total", ONE_OF_EACH)


def case_buttons_by_spoken_name(r):
    """Each button is found by what it does and pressed through its action."""
    names = [node.name for node in r.button_nodes]
    for name in set(names):
        if names.count(name) > 1:
            fail("two buttons are called '%s'" % name)
    expected = ({"Add " + i for i, _, _, _ in ITEMS} | {"Remove " + i for i, _, _, _ in ITEMS}
                | set(KEYPAD) | set(COMMANDS))
    if set(r.buttons) != expected:
        fail("the buttons are called %s, expected %s" % (sorted(r.buttons), sorted(expected)))
    for name, button in r.buttons.items():
        actions = button.queryAction()
        if "Press" not in [actions.getName(i) for i in range(actions.nActions)]:
            fail("the button '%s' cannot be pressed" % name)


def case_labels_by_description(r):
    """Each value label is found by its description and reads as shown; the
    captions on screen read as they are shown."""
    expected = ({i + " count" for i, _, _, _ in ITEMS} | {i + " cost" for i, _, _, _ in ITEMS}
                | {"Order total", "Amount tendered", "Change"})
    if set(r.labels) != expected:
        fail("the labels are described as %s, expected %s" % (sorted(r.labels), sorted(expected)))
    shown = {node.name for node in r.controls if node.getRole() == pyatspi.ROLE_LABEL}
    for caption in ["Welcome to Gristlewicks", "Order Total", "Amount tendered", "Change"] + [i for i, _, _, _ in ITEMS]:
        if caption not in shown:
            fail("no label reads '%s'" % caption)
    for item, _, _, _ in ITEMS:
        r.expect_text(item + " count", "0")
        r.expect_text(item + " cost", "$0.00")
    r.expect_text("Order total", "$0.00")
    r.expect_text("Amount tendered", "")
    r.expect_text("Change", "")


def case_rows_change_and_announce(r):
    """Each row's buttons change that row, and each change is announced and
    notified."""
    for item, one, two, total in ITEMS:
        r.press("Add " + item)
        r.expect_text(item + " count", "1")
        r.press("Add " + item)
        r.expect_text(item + " count", "2")
        r.expect_text(item + " cost", two)
        r.expect_announced(item + " count", "2")
        r.expect_announced(item + " cost", two)
        r.press("Remove " + item)
        r.expect_text(item + " count", "1")
        r.expect_text(item + " cost", one)
        r.expect_announced(item + " cost", one)
        r.expect_notified("%s 1, %s, order total %s" % (item, one, total))
    r.expect_text("Order total", ONE_OF_EACH)
    r.expect_announced("Order total", ONE_OF_EACH)


def case_notification_unseen_and_unfocused(r):
    """After many presses the window holds one notification, which is not on
    the screen and takes no focus."""
    r.order_one_of_each()
    last, one, _, total = ITEMS[-1]
    r.expect_notified("%s 1, %s, order total %s" % (last, one, total))
    notices = [n for n in descendants(r.main) if n.getRole() == pyatspi.ROLE_NOTIFICATION]
    if len(notices) != 1:
        fail("the window holds %d notifications, expected one" % len(notices))
    extents = notices[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if extents.width > 0 or extents.height > 0:
        fail("the notification takes room on the screen: %s" % (extents,))
    if notices[0].getState().contains(pyatspi.STATE_FOCUSABLE):
        fail("the notification can take the focus")


def case_tender_serve_and_clear(r):
    """The keypad's amount, Serve's change and Clear are announced and
    notified."""
    r.order_one_of_each()
    r.type_keys("10.5")
    r.expect_announced("Amount tendered", "10.5")
    r.expect_notified("$10.5 tendered")
    r.press("Serve")
    change = dollars(1050 - sum(row.cents for row in MENU))
    r.expect_text("Change", change)
    r.expect_announced("Change", change)
    r.expect_notified("Change " + change)
    r.press("Clear")
    r.expect_text("Amount tendered", "")
    r.expect_text("Change", "")
    r.expect_notified("Nothing tendered")


def case_notice_box_is_a_dialog(r):
    r.press("Serve")
    r.expect_box("the notice", "Please enter some funds!")


def case_presses_refused_behind_a_box(r):
    """While a box is open the register refuses presses of every kind:
    nothing changes, no second box opens, and Exit does not end the program."""
    r.order_one_of_each()
    shown_before = {description: r.text_of(description) for description in r.labels}
    r.press("Serve")
    box = r.wait_for_box("the notice", "Please enter some funds!")
    first = MENU[0].name
    for name in ["Add " + first, "Serve", "New Order"]:
        r.press(name)
        r.expect_released(name)
    pump()
    if len(r.open_boxes()) != 1:
        fail("%d boxes are open after presses behind the notice" % len(r.open_boxes()))
    for description, text in shown_before.items():
        if r.text_of(description) != text:
            fail("'%s' reads '%s' after presses behind the notice, not '%s'"
                 % (description, r.text_of(description), text))
    try:
        r.press("Exit")
        r.expect_released("Exit")
        dismiss(r.app, box)
        # The register still answers once the notice has gone.
        r.press("Add " + first)
        r.expect_text(first + " count", str(int(shown_before[first + " count"]) + 1))
        r.press("Remove " + first)
        r.expect_text(first + " count", shown_before[first + " count"])
    except GLib.GError as error:
        fail("the program went away after Exit was pressed behind the notice: %s" % error)


def case_error_box_is_a_dialog(r):
    r.type_keys("5..")
    r.press("Serve")
    r.expect_box("the error box", "'5..' is not a valid floating point value.")


def case_new_order_starts_over(r):
    r.order_one_of_each()
    r.type_keys("5..")
    r.press("New Order")
    r.expect_text("Order total", "$0.00")
    r.expect_text("Amount tendered", "")


CASES = {name[len("case_"):]: function for name, function in globals().items() if name.startswith("case_")}


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(CASES))
        return
    pid, title, case = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    if case not in CASES:
        print("FAIL: no case is called '%s'; there are %s" % (case, ", ".join(CASES)), file=sys.stderr)
        sys.exit(2)
    try:
        register = Register(pid, title)
        CASES[case](register)
        # Every case ends the program as the clerk does.
        register.press("Exit")
    except SystemExit:
        print("FAIL: %s" % case, file=sys.stderr)
        raise
    except GLib.GError as error:
        print("FAIL: %s: %s" % (case, error), file=sys.stderr)
        sys.exit(1)
    print("PASS: %s" % case)


main()
