#!/usr/bin/env python3
"""The register's page in headless Chromium, one case a run:

    browser_test.py SITE_DIR CASE

Each case opens the site from a server of its own in a browser of its own,
drives the page with the browser's real input (mouse, touch, keys) and
reads back what the page shows, its boxes and its accessibility tree.
"""

import json
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import devtools  # noqa: E402
import png_pixels  # noqa: E402
from register_page import RegisterPage, artifacts_dir  # noqa: E402

COUNTS = ["lburgernum", "lfliesnum", "ltripenum", "ltunanum", "lroachnum"]
COSTS = ["lburgercost", "lfliescost", "ltripecost", "ltunacost", "lroachcost"]
BUTTONS = ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "nine", "eight", "seven", "six", "five", "four",
           "three", "two", "one", "zero", "point", "done", "new", "wipe", "change"]
ITEMS = [("a", "f", "Chunder Burger"), ("b", "g", "French Flies"), ("c", "h", "Fillet Of Tripe"),
         ("d", "i", "Tuna Thickshake"), ("e", "j", "Cockroach Cluster")]

NBSP_NARROW = "\u202f"
# The money texts of one scenario as the desktop builds show them under the
# same locale: two Chunder Burgers and a Tuna Thickshake, 10 and the point
# key and 5 tendered, then 2000 typed.
LOCALES = {
    "en-US": {"zero": "$0.00", "burgers": "$5.00", "tuna": "$1.35", "total": "$6.35", "tendered": "10.5",
              "change": "$4.15", "big": "$1,993.65"},
    "de-DE": {"zero": "0,00 €", "burgers": "5,00 €", "tuna": "1,35 €", "total": "6,35 €", "tendered": "10,5",
              "change": "4,15 €", "big": "1.993,65 €"},
    "fr-FR": {"zero": "0,00 €", "burgers": "5,00 €", "tuna": "1,35 €", "total": "6,35 €", "tendered": "10,5",
              "change": "4,15 €", "big": "1" + NBSP_NARROW + "993,65 €"},
}

CASES = {}


def case(function):
    CASES[function.__name__] = function
    return function


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def expect_equal(actual, expected, what):
    if actual != expected:
        raise AssertionError("%s: %r, expected %r" % (what, actual, expected))


def first_view_texts(zero):
    texts = {name: "0" for name in COUNTS}
    texts.update({name: zero for name in COSTS + ["lsubtotal"]})
    texts.update({"ltendered": "", "lchange": "", "Label4": "$"})
    return texts


def exceptions(register):
    return register.page.connection.events("Runtime.exceptionThrown", register.page.session)


@case
def first_view(site):
    with RegisterPage(site) as r:
        r.wait_texts(first_view_texts("$0.00"))
        expect_equal(r.evaluate("document.title"), "Gristlewicks Cash Register", "the page's title")
        expect_equal(r.focused(), "a", "the focus at start")
        # Every control is one element, at its place: the 58 of the form.
        expect_equal(r.evaluate("document.querySelectorAll('.cashreg-surface > [data-name]').length"), 58,
                     "elements on the form")
        expect_equal(r.evaluate("document.querySelectorAll('.cashreg-surface > button').length"), 25,
                     "real buttons")
        # The empty labels are one space wide, not nothing.
        space = r.rect("ltendered")[2]
        expect(space > 0 and abs(r.rect("lchange")[2] - space) < 0.01, "empty labels one space wide")
        # Buttons stack above the drawn controls; labels keep the stored order.
        expect_equal(r.evaluate("getComputedStyle(document.querySelector('[data-name=a]')).zIndex"), "1",
                     "the buttons' stacking")
        # The tendered text starts one pixel left of the "$" label's right
        # edge, which is drawn after it and covers that pixel.
        dollar, tendered = r.rect("Label4"), r.rect("ltendered")
        expect(tendered[0] < dollar[0] + dollar[2], "the tendered text under the dollar's last column")
        # Nothing else was asked of any other origin, nor failed.
        urls = r.requests()
        expect(urls and all(u.startswith(r.url) for u in urls), "requests of other origins: %r" % urls)
        expect_equal(exceptions(r), [], "exceptions in the page")


def press_scenario(r, press):
    """Two Chunder Burgers, one Tuna Thickshake added, a French Flies added
    and taken away again, 1 and 0 on the keypad, Serve."""
    for name in ["a", "a", "d", "b", "g"]:
        press(name)
    r.wait_texts({"lburgernum": "2", "lburgercost": "$5.00", "ltunanum": "1", "ltunacost": "$1.35",
                  "lfliesnum": "0", "lfliescost": "$0.00", "lsubtotal": "$6.35"})
    for name in ["one", "zero"]:
        press(name)
    r.wait_text("ltendered", "10")
    press("change")
    r.wait_text("lchange", "$3.65")
    press("wipe")
    r.wait_texts({"ltendered": "", "lchange": "", "lsubtotal": "$6.35"})
    press("new")
    r.wait_texts(first_view_texts("$0.00"))


@case
def mouse(site):
    with RegisterPage(site) as r:
        press_scenario(r, r.click)
        # A button clicked takes the focus, so that Enter presses it again.
        r.click("seven")
        r.wait_text("ltendered", "7")
        expect_equal(r.focused(), "seven", "the focus after a click")
        r.key("Enter")
        r.wait_text("ltendered", "77")
        # A double click is two presses.
        x, y = r.centre("b")
        r.page.call("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y, "button": "left",
                                                  "buttons": 1, "clickCount": 1})
        r.page.call("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x, "y": y, "button": "left",
                                                  "buttons": 0, "clickCount": 1})
        r.page.call("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y, "button": "left",
                                                  "buttons": 1, "clickCount": 2})
        r.page.call("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x, "y": y, "button": "left",
                                                  "buttons": 0, "clickCount": 2})
        r.wait_text("lfliesnum", "2")
        # A right click is no press.
        x, y = r.centre("c")
        r.page.mouse_click(x, y, button="right")
        r.click("e")
        r.wait_text("lroachnum", "1")
        expect_equal(r.text("ltripenum"), "0", "the tripe count after a right click")
        expect_equal(exceptions(r), [], "exceptions in the page")


@case
def touch(site):
    with RegisterPage(site, touch=True, size=(800, 1280), device_pixel_ratio=2) as r:
        press_scenario(r, r.tap)
        # Taps in quick succession on one button count once each and do not
        # zoom the page.
        for _ in range(4):
            r.tap("e")
        r.wait_text("lroachnum", "4")
        time.sleep(0.5)
        expect_equal(r.text("lroachnum"), "4", "the count some time after four taps")
        expect_equal(r.evaluate("visualViewport.scale"), 1, "the page's zoom after quick taps")
        expect_equal(r.evaluate("getComputedStyle(document.querySelector('[data-name=e]')).touchAction"),
                     "manipulation", "the buttons' touch action")
        # A tap takes the focus as a click does.
        expect_equal(r.focused(), "e", "the focus after a tap")


@case
def keyboard(site):
    with RegisterPage(site) as r:
        # Enter at start presses the first button in the focus order.
        r.key("Enter")
        r.wait_text("lburgernum", "1")
        # Tab goes through the 25 buttons in their order and round again.
        seen = []
        for _ in range(25):
            r.key("Tab")
            seen.append(r.focused())
        expect_equal(seen, BUTTONS[1:] + ["a"], "the Tab order")
        r.key("Tab", shift=True)
        r.wait_focus("change")
        r.key("Tab")
        r.key("Left")
        r.wait_focus("change")
        for _ in range(11):
            r.key("Right")
        r.wait_focus("nine")
        r.key("Right")
        r.wait_focus("eight")
        r.key("Up")
        r.wait_focus("nine")
        r.key("Down")
        r.wait_focus("eight")
        # Digits and the point type into the amount; the focus stays.
        r.type("7.5")
        r.wait_text("ltendered", "7.5")
        expect_equal(r.focused(), "eight", "the focus after typing")
        r.type("1", alt=True)
        r.wait_text("ltendered", "7.51")
        # Keys that do nothing, each followed by one that shows.
        nothing = [lambda: r.type("+"), lambda: r.type("-"), lambda: r.type("E"), lambda: r.type("N"),
                   lambda: r.type("c"), lambda: r.type("S"), lambda: r.type("7", ctrl=True),
                   lambda: r.key("Enter", shift=True), lambda: r.key("Enter", ctrl=True),
                   lambda: r.key("Enter", alt=True), lambda: r.key("Escape"), lambda: r.key("Tab", ctrl=True)]
        tendered = "7.51"
        for do_nothing in nothing:
            do_nothing()
            r.type("0")
            tendered += "0"
            r.wait_text("ltendered", tendered)
        expect_equal(r.focused(), "eight", "the focus after the keys that do nothing")
        expect_equal(r.text("lburgernum"), "1", "the burger count after the keys that do nothing")
        # Space presses the focused button once, when it is released, however
        # long it is held.
        key, code, key_code, text = (" ", "Space", 32, " ")
        r.page.key(key, code, key_code, text, up=False)
        for _ in range(5):
            r.page.key(key, code, key_code, text, up=False, repeat=True)
        expect_equal(r.text("ltendered"), tendered, "the amount while Space is held")
        r.page.key_up(key, code, key_code)
        tendered += "8"
        r.wait_text("ltendered", tendered)
        r.type("0")
        r.wait_text("ltendered", tendered + "0")
        # A held Enter repeats.
        r.key("Tab", shift=True)
        r.wait_focus("nine")
        r.page.key("Enter", "Enter", 13, "\r", up=False)
        r.page.key("Enter", "Enter", 13, "\r", up=False, repeat=True)
        r.page.key_up("Enter", "Enter", 13)
        r.wait_text("ltendered", tendered + "099")
        expect_equal(exceptions(r), [], "exceptions in the page")


def money(site, language):
    texts = LOCALES[language]
    with RegisterPage(site, language=language) as r:
        r.wait_texts(first_view_texts(texts["zero"]))
        for name in ["a", "a", "d"]:
            r.click(name)
        r.wait_texts({"lburgercost": texts["burgers"], "ltunacost": texts["tuna"], "lsubtotal": texts["total"]})
        for name in ["one", "zero", "point", "five"]:
            r.click(name)
        r.wait_text("ltendered", texts["tendered"])
        r.click("change")
        r.wait_text("lchange", texts["change"])
        r.click("wipe")
        r.type("2000")
        r.click("change")
        r.wait_text("lchange", texts["big"])
        # The region's decimal separator typed presses the point key.
        r.click("wipe")
        r.type("3" + texts["tendered"][2])
        r.wait_text("ltendered", "3" + texts["tendered"][2])
        expect_equal(exceptions(r), [], "exceptions in the page")


@case
def money_en_US(site):
    money(site, "en-US")


@case
def money_de_DE(site):
    money(site, "de-DE")


@case
def money_fr_FR(site):
    money(site, "fr-FR")


@case
def languages_change(site):
    """The user's languages change while the register runs: nothing on the
    screen changes then; the next refresh shows the new format."""
    with RegisterPage(site) as r:
        r.click("a")
        r.wait_text("lburgercost", "$2.50")
        agent = r.evaluate("navigator.userAgent")
        r.page.call("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": "de-DE,de"})
        r.page.wait_for("navigator.languages[0] === 'de-DE'", what="the languages to change")
        # Chromium sends the event when its own setting changes, which a test
        # cannot reach; the page is told as it would be.
        r.evaluate("window.dispatchEvent(new Event('languagechange'))")
        r.click("wipe")
        r.wait_text("ltendered", "")
        expect_equal(r.text("lburgercost"), "$2.50", "a label right after the change")
        r.click("a")
        r.wait_texts({"lburgernum": "2", "lburgercost": "5,00 €", "lsubtotal": "5,00 €"})
        r.click("point")
        r.wait_text("ltendered", ",")


@case
def boxes(site):
    with RegisterPage(site) as r:
        # Serve with nothing tendered: the notice, closed with Enter.
        r.click("change")
        expect_equal(r.wait_box(), ["dialog", "cashreg", "Please enter some funds!", True], "the notice")
        # The form behind it takes no clicks.
        r.click("a")
        r.key("Enter")
        r.wait_no_box()
        r.wait_focus("change")
        expect_equal(r.text("lburgernum"), "0", "a count clicked behind the box")
        # Too little: closed with Escape, then with Space.
        r.click("a")
        r.click("one")
        r.wait_text("ltendered", "1")
        for close in [lambda: r.key("Escape"), lambda: r.key("Space")]:
            r.click("change")
            expect_equal(r.wait_box(), ["dialog", "cashreg", "Please enter sufficient funds!", True],
                         "the notice")
            close()
            r.wait_no_box()
            r.wait_focus("change")
        expect_equal(r.text("lchange"), "", "the change after the refusals")
        # A malformed amount: the error box, with the full stop; closed with
        # a click on OK; the amount stays as typed and the register goes on.
        r.type("0")
        r.click("change")
        r.wait_text("lchange", "$7.50")
        r.type(".5.")
        r.click("change")
        expect_equal(r.wait_box(), ["alertdialog", "cashreg", "'10.5.' is not a valid floating point value.", True],
                     "the error box")
        x, y = r.box_button_centre()
        r.page.mouse_click(x, y)
        r.wait_no_box()
        r.wait_focus("change")
        expect_equal(r.texts("ltendered", "lchange"), ["10.5.", "$7.50"], "amount and change after the error")
        r.click("wipe")
        r.type("4")
        r.click("change")
        r.wait_text("lchange", "$1.50")
        expect_equal(exceptions(r), [], "exceptions in the page")


@case
def long_error(site):
    """A malformed amount too long for the page's error box gives way in
    the middle of the quoted amount; the box fits the page, and its
    beginning and its whole ending can be read."""
    with RegisterPage(site, size=(420, 320)) as r:
        typed = "9" * 400 + ".."
        r.type(typed)
        r.wait_text("ltendered", typed)
        r.click("change")
        role, caption, text, focused = r.wait_box()
        expect_equal([role, caption, focused], ["alertdialog", "cashreg", True], "the error box")
        expect(text.startswith("'99") and text.endswith(".' is not a valid floating point value.") and
               "\u2026" in text and len(text) < len(typed), "the shortened message: %r" % text)
        fits = r.evaluate("(() => { const d = document.querySelector('dialog[open]'); const b = d.getBoundingClientRect();"
                          " return d.scrollHeight <= d.clientHeight && b.top >= 0 && b.bottom <= innerHeight; })()")
        expect(fits, "the error box does not fit the page")
        r.key("Enter")
        r.wait_no_box()
        expect_equal(r.text("ltendered"), typed, "the amount after the error")
        # A short one is shown whole.
        r.click("wipe")
        r.type("1..")
        r.click("change")
        expect_equal(r.wait_box()[2], "'1..' is not a valid floating point value.", "a short message")
        r.key("Escape")
        r.wait_no_box()


@case
def exit_button(site):
    with RegisterPage(site) as r:
        r.click("a")
        r.wait_text("lburgernum", "1")
        r.click("done")
        r.page.wait_for("document.querySelector('.cashreg-ended') !== null", what="the page to say it ended")
        said = r.evaluate("document.querySelector('.cashreg-ended').textContent")
        expect("has ended" in said and "reload this page" in said, "what the page says: %r" % said)
        expect_equal(r.evaluate("document.querySelectorAll('.cashreg-form').length"), 0,
                     "forms left on the page")
        expect(r.evaluate("document.documentElement.scrollHeight <= innerHeight"),
               "the ended page scrolls, with one line on it")
        # Starting it again is a new register, with a new order.
        r.page.connection.events("Page.loadEventFired", r.page.session)
        r.evaluate("document.querySelector('.cashreg-ended button').click()")
        r.page.wait_event("Page.loadEventFired")
        r.wait_running()
        r.wait_texts(first_view_texts("$0.00"))
        expect_equal(exceptions(r), [], "exceptions in the page")


@case
def scroll_bars(site):
    """The form scrolls exactly while a control reaches past the page: a
    tendered text typed long enough brings up the horizontal bar, Clear
    takes it away again."""
    with RegisterPage(site, size=(600, 560)) as r:
        overflow = ("(() => { const f = document.querySelector('.cashreg-form');"
                    " return [f.scrollWidth > f.clientWidth, f.scrollHeight > f.clientHeight]; })()")
        expect_equal(r.evaluate(overflow), [False, False], "scroll bars at start")
        r.type("9" * 60)
        r.wait_text("ltendered", "9" * 60)
        expect_equal(r.evaluate(overflow), [True, False], "scroll bars with a long amount")
        right = r.evaluate("(() => { const f = document.querySelector('.cashreg-form');"
                           " const t = document.querySelector('[data-name=ltendered]').getBoundingClientRect();"
                           " return Math.abs(f.scrollWidth - (t.right + f.scrollLeft)) < 1; })()")
        expect(right, "the bar spans to the amount's right edge")
        r.click("wipe")
        r.wait_text("ltendered", "")
        expect_equal(r.evaluate(overflow), [False, False], "scroll bars after Clear")


@case
def reload_new_order(site):
    """A reload shows a new, empty order, never the one before it."""
    with RegisterPage(site) as r:
        for name in ["a", "d", "one"]:
            r.click(name)
        r.wait_texts({"ltunanum": "1", "ltendered": "1"})
        r.reload()
        r.wait_texts(first_view_texts("$0.00"))


@case
def program_as_any_file(site):
    """A server that knows nothing of WebAssembly gives the program as any
    file: the page compiles it from the whole file and the register runs."""
    with RegisterPage(site, types={".wasm": "application/octet-stream"}) as r:
        r.wait_texts(first_view_texts("$0.00"))
        r.click("a")
        r.wait_text("lburgercost", "$2.50")
        expect_equal(exceptions(r), [], "exceptions in the page")


@case
def program_missing(site):
    """A site without its program: the page says that the register stopped,
    rather than staying blank."""
    with tempfile.TemporaryDirectory(prefix="cashreg-site-") as folder:
        shutil.copytree(site, folder, dirs_exist_ok=True)
        os.remove(os.path.join(folder, "cashreg.wasm"))
        with RegisterPage(folder, start=False) as r:
            r.page.navigate(r.url)
            r.page.wait_for("document.querySelector('.cashreg-ended') !== null",
                            what="the page to say the register stopped")
            said = r.evaluate("document.querySelector('.cashreg-ended').textContent")
            expect("has stopped" in said and "reload this page" in said, "what the page says: %r" % said)
            expect_equal(r.evaluate("document.querySelectorAll('.cashreg-form').length"), 0, "forms on the page")


@case
def offline(site):
    with RegisterPage(site) as r:
        # Once the service worker has the site, the page needs no network.
        r.page.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True)
        r.reload()
        r.page.wait_for("navigator.serviceWorker.controller !== null", what="the page to be served by its worker")
        r.server.stop()
        # The worker answers for the site's own files alone, not for another
        # page of the same server.
        try:
            r.page.navigate(r.url + "another-page.html", timeout=20)
            answered = r.evaluate("document.title")
        except devtools.ProtocolError:
            answered = False
        expect(not answered, "the worker answered for another page of the server with the register")
        r.open()
        r.click("a")
        r.click("one")
        r.click("change")
        r.wait_texts({"lburgercost": "$2.50", "lchange": ""})
        expect_equal(r.wait_box()[2], "Please enter sufficient funds!", "the notice offline")
        r.key("Enter")
        r.wait_no_box()
        # And after the browser has been told it is offline too.
        r.page.call("Network.emulateNetworkConditions",
                    {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        r.reload()
        r.click("b")
        r.wait_text("lfliescost", "$1.20")


def bevel_edges(image, left, top, width, height):
    """The colours of a bevel's edges and corners, and of its inside."""
    right, bottom = left + width - 1, top + height - 1
    return {
        "top": {image.pixel(x, top) for x in range(left, right)},
        "left": {image.pixel(left, y) for y in range(top, bottom + 1)},
        "right": {image.pixel(right, y) for y in range(top, bottom + 1)},
        "bottom": {image.pixel(x, bottom) for x in range(left + 1, right + 1)},
        "inside": {image.pixel(left + 1, top + 1), image.pixel(right - 1, bottom - 1)},
    }


def crisp(site, ratio):
    with RegisterPage(site, device_pixel_ratio=ratio, size=(600, 560)) as r:
        # The whole page, to look at; the checks read small pieces of it.
        r.screenshot(os.path.join(artifacts_dir(), "web-dpr-%g.png" % ratio))
        shadow, highlight, navy = (160, 160, 160), (255, 255, 255), (0, 0, 128)
        for bevel in ["Bevel2", "Bevel6", "Bevel9"]:
            box = [v * ratio for v in r.rect(bevel)]
            # The layout is in the display's pixels: every edge on a whole one.
            expect(all(abs(v - round(v)) < 0.02 for v in box), "%s off the pixel grid: %r" % (bevel, box))
            left, top, width, height = [round(v) for v in box]
            piece = os.path.join(artifacts_dir(), "web-dpr-%g-%s.png" % (ratio, bevel))
            r.page.screenshot(piece, clip={"x": (left - 2) / ratio, "y": (top - 2) / ratio,
                                           "width": (width + 4) / ratio, "height": (height + 4) / ratio})
            image = png_pixels.read(piece)
            expect_equal((image.width, image.height), (width + 4, height + 4), "%s's piece" % bevel)
            edges = bevel_edges(image, 2, 2, width, height)
            expect_equal(edges, {"top": {shadow}, "left": {shadow}, "right": {highlight}, "bottom": {highlight},
                                 "inside": {navy}}, "%s's edges at a ratio of %g" % (bevel, ratio))
            expect_equal({image.pixel(1, 1), image.pixel(width + 2, height + 2)}, {navy}, "around " + bevel)
        for name in BUTTONS:
            box = [v * ratio for v in r.rect(name)]
            expect(all(abs(v - round(v)) < 0.02 for v in box), "%s off the pixel grid: %r" % (name, box))
        # The text is drawn at the display's size, not scaled up from a
        # smaller one: its font size in display pixels is a whole number.
        size = r.evaluate("parseFloat(getComputedStyle(document.querySelector('[data-name=Label7]')).fontSize)"
                          " * devicePixelRatio")
        expect(abs(size - round(size)) < 0.02, "the labels' font size in display pixels: %r" % size)


@case
def device_pixel_ratio_2(site):
    crisp(site, 2)


@case
def device_pixel_ratio_1_5(site):
    crisp(site, 1.5)


@case
def device_pixel_ratio_1(site):
    crisp(site, 1)


def ax_nodes(r):
    nodes = r.page.ax_tree()
    return [(n.get("role", {}).get("value"), n.get("name", {}).get("value"),
             n.get("description", {}).get("value") if n.get("description") else None) for n in nodes
            if not n.get("ignored")]


@case
def accessibility(site):
    with RegisterPage(site) as r:
        nodes = ax_nodes(r)
        buttons = [name for role, name, _ in nodes if role == "button"]
        expected = (["Add " + item for _, _, item in ITEMS] + ["Remove " + item for _, _, item in ITEMS] +
                    ["9", "8", "7", "6", "5", "4", "3", "2", "1", "0", ".", "Exit", "New Order", "Clear", "Serve"])
        expect_equal(buttons, expected, "the buttons' names")
        texts = [name for role, name, _ in nodes if role == "StaticText"]
        for shown in ["Welcome to Gristlewicks", "Chunder Burger", "Order Total", "$0.00", "Change"]:
            expect(shown in texts, "%r is read as text (%r)" % (shown, texts))
        described = {description for _, _, description in nodes if description}
        for description in ["Chunder Burger count", "Chunder Burger cost", "Order total", "Amount tendered",
                            "Change"]:
            expect(description in described, "no label described as %r (%r)" % (description, described))
        # The announcements: a live region that says each once, also the same
        # text twice in a row.
        r.evaluate("window.said = []; new MutationObserver((records) => { for (const m of records)"
                   " for (const n of m.addedNodes) said.push(n.textContent); })"
                   ".observe(document.querySelector('[aria-live]'), {childList: true, subtree: true})")
        r.click("a")
        r.click("one")
        r.click("change")
        r.wait_text("lchange", "")
        r.wait_box()
        r.key("Enter")
        r.wait_no_box()
        r.click("zero")
        r.click("change")
        r.wait_text("lchange", "$7.50")
        r.click("wipe")
        r.click("wipe")
        r.page.wait_for("said.length >= 6", what="six announcements")
        expect_equal(r.evaluate("said"), ["Chunder Burger 1, $2.50, order total $2.50", "$1 tendered",
                                          "$10 tendered", "Change $7.50", "Nothing tendered", "Nothing tendered"],
                     "what the live region said")
        live = [n for n in ax_nodes(r) if n[0] == "status"]
        expect_equal(len(live), 1, "live regions")
        # The boxes are dialogs named by their caption and described by their
        # text.
        r.click("wipe")
        r.click("change")
        r.wait_box()
        dialogs = [n for n in ax_nodes(r) if n[0] in ("dialog", "alertdialog")]
        expect_equal(dialogs, [("dialog", "cashreg", "Please enter some funds!")], "the notice for a screen reader")
        r.key("Enter")
        r.wait_no_box()


def main():
    site, name = sys.argv[1], sys.argv[2]
    if name not in CASES:
        print("no case %r; cases: %s" % (name, " ".join(CASES)), file=sys.stderr)
        return 2
    started = time.monotonic()
    CASES[name](site)
    print("%s passed in %.1f s" % (name, time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
