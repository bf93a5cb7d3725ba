"""The register's page in headless Chromium, as the browser tests and the
benchmarks drive it: opened from a site server in a locale and at a device
pixel ratio, its controls found by name (the data-name the peers give each
element), pressed with the mouse, by touch or with keys through the
browser's own input, and read back from the page."""

import json
import os

import devtools
import site_server

# What the keys send: DOM key, DOM code, Windows key code, and the text.
KEYS = {
    "Tab": ("Tab", "Tab", 9, None),
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Escape": ("Escape", "Escape", 27, None),
    "Space": (" ", "Space", 32, " "),
    "Left": ("ArrowLeft", "ArrowLeft", 37, None),
    "Up": ("ArrowUp", "ArrowUp", 38, None),
    "Right": ("ArrowRight", "ArrowRight", 39, None),
    "Down": ("ArrowDown", "ArrowDown", 40, None),
}


def character_key(ch):
    if ch.isdigit():
        return (ch, "Digit" + ch, 48 + int(ch), ch)
    if ch == ".":
        return (".", "Period", 190, ".")
    if ch == ",":
        return (",", "Comma", 188, ",")
    if ch == "+":
        return ("+", "Equal", 187, "+")
    if ch == "-":
        return ("-", "Minus", 189, "-")
    if ch.isalpha():
        return (ch, "Key" + ch.upper(), ord(ch.upper()), ch)
    return (ch, "", 0, ch)


class RegisterPage:
    """One browser with the register's page open in one tab."""

    def __init__(self, site, language="en-US", device_pixel_ratio=1, size=(1000, 800), touch=False,
                 log_dir=None, types=None, start=True):
        self.server = site_server.SiteServer(site, types=types)
        # The display's ratio as the browser's own: an emulated one is drawn at
        # another and rescaled in screenshots.
        flags = ["--lang=" + language, "--accept-lang=%s,%s" % (language, language.split("-")[0]),
                 "--force-device-scale-factor=%g" % device_pixel_ratio]
        try:
            self.browser = devtools.Browser(flags, log_dir=log_dir)
        except BaseException:
            self.server.stop()
            raise
        self.page = self.browser.new_page()
        self.page.call("Network.enable")
        self.page.call("Emulation.setDeviceMetricsOverride",
                       {"width": size[0], "height": size[1], "deviceScaleFactor": 0, "mobile": touch})
        if touch:
            self.page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        if start:
            self.open()

    @property
    def url(self):
        return self.server.url

    def open(self, timeout=30):
        self.page.navigate(self.url, timeout=timeout)
        self.wait_running(timeout)

    def reload(self, timeout=30):
        self.page.reload(timeout)
        self.wait_running(timeout)

    def wait_running(self, timeout=30):
        """Until the register's form is shown: what the page reports once the
        form is built and its message loop runs."""
        self.page.wait_for("(() => { const f = document.querySelector('.cashreg-form');"
                           " return f && !f.hidden && document.activeElement &&"
                           " document.activeElement.dataset.name; })()",
                           timeout=timeout, what="the register's form to be shown with a focused button")

    def close(self):
        try:
            self.browser.close()
        finally:
            self.server.stop()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # Reading the page.

    def evaluate(self, expression):
        return self.page.evaluate(expression)

    def text(self, name):
        return self.evaluate("document.querySelector('[data-name=%s]').textContent" % json.dumps(name))

    def texts(self, *names):
        return [self.text(n) for n in names]

    def rect(self, name):
        """The element's box in CSS pixels of the viewport."""
        return self.evaluate("(() => { const r = document.querySelector('[data-name=%s]')"
                             ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()"
                             % json.dumps(name))

    def centre(self, name):
        """The control's centre in the viewport, scrolled into view first, as
        a clerk scrolls to a button off the page before pressing it."""
        self.evaluate("document.querySelector('[data-name=%s]').scrollIntoView({block: 'nearest',"
                      " inline: 'nearest'})" % json.dumps(name))
        left, top, width, height = self.rect(name)
        return left + width / 2, top + height / 2

    def focused(self):
        return self.evaluate("document.activeElement && document.activeElement.dataset.name || null")

    def wait_text(self, name, expected, timeout=10):
        """Until the control shows the text; returns it."""
        self.page.wait_for("document.querySelector('[data-name=%s]').textContent === %s"
                           % (json.dumps(name), json.dumps(expected)),
                           timeout=timeout, what="%s to show %r (it shows %r)" % (name, expected, None))
        return expected

    def wait_texts(self, expected, timeout=10):
        """Until every control named shows its text."""
        checks = " && ".join("document.querySelector('[data-name=%s]').textContent === %s"
                             % (json.dumps(n), json.dumps(t)) for n, t in expected.items())
        try:
            self.page.wait_for(checks, timeout=timeout, what="the labels %r" % expected)
        except devtools.Timeout:
            shown = {n: self.text(n) for n in expected}
            raise devtools.Timeout("waited %g s for %r; the page shows %r" % (timeout, expected, shown))

    def wait_focus(self, name, timeout=10):
        self.page.wait_for("document.activeElement && document.activeElement.dataset.name === %s"
                           % json.dumps(name), timeout=timeout, what="the focus on %s" % name)

    # Input through the browser's own input pipeline.

    def click(self, name):
        x, y = self.centre(name)
        self.page.mouse_click(x, y)

    def tap(self, name):
        x, y = self.centre(name)
        self.page.tap(x, y)

    def key(self, name, shift=False, ctrl=False, alt=False):
        key, code, key_code, text = KEYS[name]
        if ctrl or alt:
            text = None if name != "Enter" else text
        self.page.key(key, code, key_code, text, shift=shift, ctrl=ctrl, alt=alt)

    def type(self, characters, alt=False, ctrl=False):
        for ch in characters:
            key, code, key_code, text = character_key(ch)
            self.page.key(key, code, key_code, text, alt=alt, ctrl=ctrl)

    # The boxes.

    def box(self):
        """The open box as [role, caption, text, focused is its OK], or None."""
        return self.evaluate("(() => { const d = document.querySelector('dialog[open]'); if (!d) return null;"
                             " return [d.getAttribute('role') || 'dialog',"
                             " d.querySelector('.cashreg-box-caption').textContent,"
                             " d.querySelector('.cashreg-box-text').textContent,"
                             " document.activeElement === d.querySelector('button')]; })()")

    def wait_box(self, timeout=10):
        self.page.wait_for("document.querySelector('dialog[open]') !== null", timeout=timeout,
                           what="a box to open")
        return self.box()

    def wait_no_box(self, timeout=10):
        self.page.wait_for("document.querySelector('dialog') === null", timeout=timeout,
                           what="the box to close")

    def box_button_centre(self):
        return self.evaluate("(() => { const r = document.querySelector('dialog[open] button')"
                             ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")

    def screenshot(self, path):
        self.page.screenshot(path)

    def requests(self):
        """Every URL the page asked for, from the browser's network log."""
        return [e["request"]["url"] for e in self.page.connection.events("Network.requestWillBeSent",
                                                                          self.page.session)]


def artifacts_dir():
    """Where a test leaves its screenshots: the test's working folder."""
    path = os.environ.get("CASHREG_TEST_ARTIFACTS") or os.getcwd()
    os.makedirs(path, exist_ok=True)
    return path
