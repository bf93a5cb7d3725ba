"""Types and clicks on the register through real X input, faster than a
person can, and reads what it did over AT-SPI: every key and click must
reach the register in the order it was made, whatever an accessibility
listener makes of the keys.

Cases:
  race GAP...        one Chunder Burger; for each gap, Clear, then "1", "0",
                     "0" typed 20 ms apart and Serve clicked GAP ms after the
                     last key: the change must read $97.50
  clear_then_digit   Clear pressed through its accessible action with "12"
                     tendered, and "5" typed the moment the action returns:
                     the amount must read "5"
Every case ends by pressing Exit. Prints "PASS: CASE" or fails with
"FAIL: why" and a non-zero exit code.
Usage: input_order_client.py PID XTEST_INPUT CASE [ARGUMENT...]
"""
import subprocess
import sys

import pyatspi

from atspi_nodes import application, descendants, fail, is_box, press_node, pump, wait_for, window_of

TITLE = "Gristlewicks Cash Register"


class Register:
    def __init__(self, pid, xtest):
        self.xtest = xtest
        self.app = wait_for("the register on the accessibility bus", lambda: application(pid), timeout=30)
        self.main = wait_for("the register window",
                             lambda: window_of(self.app, (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW), TITLE))
        controls = list(descendants(self.main))
        self.buttons = {n.name: n for n in controls if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        self.labels = {n.description: n for n in controls if n.getRole() == pyatspi.ROLE_LABEL and n.description}

    def press(self, name):
        press_node(self.buttons[name])

    def text_of(self, description):
        return self.labels[description].name

    def expect_text(self, description, text, timeout=10.0):
        wait_for("'%s' to read '%s' (it reads '%s')" % (description, text, self.text_of(description)),
                 lambda: self.text_of(description) == text, timeout)

    def centre(self, name):
        """Where the button is on the screen, as the register says."""
        extents = self.buttons[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def click_step(self, name):
        return "click:%d,%d" % self.centre(name)

    def send(self, *steps):
        result = subprocess.run([self.xtest, *steps], capture_output=True, text=True)
        if result.returncode != 0:
            fail("the X input could not be sent: " + result.stderr.strip())

    def open_box_text(self):
        for window in self.app:
            if is_box(window):
                return " / ".join(n.name for n in descendants(window) if n.getRole() == pyatspi.ROLE_LABEL)
        return None

    def settled_change(self):
        """What Serve showed: the change, or the text of the box it opened."""
        def shown():
            box = self.open_box_text()
            if box is not None:
                return "a box: " + box
            return self.text_of("Change") or None

        return wait_for("Serve to show a change or open a box", shown, timeout=20)


def case_race(r, *gaps):
    r.press("Add Chunder Burger")
    r.expect_text("Chunder Burger count", "1")
    results = []
    for gap in gaps:
        r.send(r.click_step("Clear"))
        r.expect_text("Amount tendered", "")
        r.expect_text("Change", "")
        r.send("key:1", "wait:20", "key:0", "wait:20", "key:0", "wait:" + gap, r.click_step("Serve"))
        change = r.settled_change()
        results.append((gap, change, r.text_of("Amount tendered")))
        if change != "$97.50":
            break
    wrong = [(gap, change, tendered) for gap, change, tendered in results if change != "$97.50"]
    if wrong:
        fail("Serve clicked %s ms after typing 100 showed %s with '%s' tendered, not $97.50"
             % (wrong[0][0], wrong[0][1], wrong[0][2]))


def case_clear_then_digit(r):
    r.send("key:1", "key:2")
    r.expect_text("Amount tendered", "12")
    actions = r.buttons["Clear"].queryAction()
    press = [i for i in range(actions.nActions) if actions.getName(i) == "Press"]
    if not press:
        fail("Clear has no Press action")
    actions.doAction(press[0])
    r.send("key:5")
    r.expect_text("Amount tendered", "5")
    # Nothing comes late to undo it.
    pump(0.5)
    if r.text_of("Amount tendered") != "5":
        fail("the amount read '%s' half a second after Clear and 5" % r.text_of("Amount tendered"))


CASES = {"race": case_race, "clear_then_digit": case_clear_then_digit}


def main():
    pid, xtest, case, arguments = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
    if case not in CASES:
        fail("no case is called '%s'" % case)
    register = Register(pid, xtest)
    CASES[case](register, *arguments)
    if register.open_box_text() is not None:
        fail("a box is open at the end: " + register.open_box_text())
    register.press("Exit")
    print("PASS: " + case)


main()
