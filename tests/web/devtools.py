"""Headless Chromium driven over its DevTools protocol, for the browser tests
and the benchmarks: a browser with a profile of its own, pages in it, and the
protocol's input, evaluation, screenshots and accessibility tree.

Every wait is bounded; a wait that runs out raises Timeout naming what it
waited for. The browser is the user's Chromium, found on PATH or named by
CASHREG_CHROMIUM; nothing is downloaded.
"""

import json
import os
import queue
import shutil
import signal
import subprocess
import tempfile
import threading
import time

import websocket


class Timeout(AssertionError):
    pass


class ProtocolError(RuntimeError):
    pass


def find_chromium():
    named = os.environ.get("CASHREG_CHROMIUM")
    if named:
        return named
    for name in ("chromium", "chromium-browser", "google-chrome", "google-chrome-stable"):
        found = shutil.which(name)
        if found:
            return found
    raise FileNotFoundError("no Chromium on PATH; install chromium or set CASHREG_CHROMIUM")


def _chromium_flags(profile):
    flags = [
        "--headless=new",
        "--remote-debugging-port=0",
        "--user-data-dir=" + profile,
        "--no-first-run",
        "--no-default-browser-check",
        # The machine's network is closed: nothing but the pages under test
        # is fetched, and nothing is looked up at start.
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-quic",
        "--disable-default-apps",
        "--disable-extensions",
        "--disable-gpu",
        "--metrics-recording-only",
        "--password-store=basic",
        "--use-mock-keychain",
        # Timers and painting of a page the test is not looking at are not
        # slowed down.
        "--disable-background-timer-throttling",
        "--disable-renderer-backgrounding",
        "--disable-backgrounding-occluded-windows",
        "--window-size=1024,768",
    ]
    # Chromium will not start as root with its sandbox; an ordinary user's
    # browser keeps it.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


class Connection:
    """One WebSocket to the browser: commands by id, events queued per session."""

    def __init__(self, url):
        self._socket = websocket.create_connection(url, timeout=30, suppress_origin=True)
        self._socket.settimeout(None)
        self._next_id = 0
        self._lock = threading.Lock()
        self._replies = {}
        self._reply_ready = threading.Condition(self._lock)
        self._events = []
        self._event_ready = threading.Condition(self._lock)
        self._closed = False
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        while True:
            try:
                text = self._socket.recv()
            except Exception:
                text = None
            with self._lock:
                if not text:
                    self._closed = True
                    self._reply_ready.notify_all()
                    self._event_ready.notify_all()
                    return
                message = json.loads(text)
                if "id" in message:
                    self._replies[message["id"]] = message
                    self._reply_ready.notify_all()
                else:
                    self._events.append(message)
                    self._event_ready.notify_all()

    def call(self, method, params=None, session=None, timeout=30):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self._socket.send(json.dumps(message))
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._replies:
                left = deadline - time.monotonic()
                if self._closed:
                    raise ProtocolError("the browser went away during " + method)
                if left <= 0:
                    raise Timeout("no answer to %s within %g s" % (method, timeout))
                self._reply_ready.wait(left)
            reply = self._replies.pop(ident)
        if "error" in reply:
            raise ProtocolError("%s: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    def wait_event(self, method, session=None, predicate=None, timeout=30):
        """The first queued event of that method (and session) the predicate
        takes, removed from the queue."""
        deadline = time.monotonic() + timeout
        with self._lock:
            while True:
                for i, event in enumerate(self._events):
                    if event.get("method") != method:
                        continue
                    if session is not None and event.get("sessionId") != session:
                        continue
                    params = event.get("params", {})
                    if predicate and not predicate(params):
                        continue
                    del self._events[i]
                    return params
                left = deadline - time.monotonic()
                if self._closed:
                    raise ProtocolError("the browser went away while waiting for " + method)
                if left <= 0:
                    raise Timeout("no %s event within %g s" % (method, timeout))
                self._event_ready.wait(left)

    def events(self, method, session=None):
        """The queued events of that method, taken from the queue."""
        with self._lock:
            taken = [e for e in self._events if e.get("method") == method and
                     (session is None or e.get("sessionId") == session)]
            self._events = [e for e in self._events if e not in taken]
        return [e.get("params", {}) for e in taken]

    def close(self):
        try:
            self._socket.close()
        except Exception:
            pass


class Browser:
    """A headless Chromium with a new, empty profile, ended on close()."""

    def __init__(self, extra_flags=(), log_dir=None):
        self.profile = tempfile.mkdtemp(prefix="cashreg-chromium-")
        self._log = open(os.path.join(log_dir or self.profile, "chromium.log"), "wb")
        command = [find_chromium()] + _chromium_flags(self.profile) + list(extra_flags) + ["about:blank"]
        # Chromium runs in a session of its own (so that it can be ended
        # with all its processes), which would outlive a test killed at its
        # time limit: it is told to end with the test.
        if shutil.which("setpriv"):
            command = ["setpriv", "--pdeathsig", "KILL", "--"] + command
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=self._log,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        try:
            self.connection = Connection(self._browser_url(timeout=60))
        except BaseException:
            self._end_process()
            raise

    def _browser_url(self, timeout):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise ProtocolError("Chromium ended at start with code %d" % self.process.returncode)
            try:
                with open(port_file) as f:
                    lines = f.read().split("\n")
                if len(lines) >= 2 and lines[0].strip() and lines[1].strip():
                    return "ws://127.0.0.1:%s%s" % (lines[0].strip(), lines[1].strip())
            except FileNotFoundError:
                pass
            time.sleep(0.05)
        raise Timeout("Chromium did not open its DevTools port within %g s" % timeout)

    def new_page(self, url="about:blank"):
        target = self.connection.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.connection.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self.connection, session, target)
        if url != "about:blank":
            page.navigate(url)
        return page

    def _end_process(self):
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(self.process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self.process.wait(10)
        self._log.close()

    def close(self):
        try:
            self.connection.call("Browser.close", timeout=10)
        except Exception:
            pass
        self.connection.close()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            pass
        self._end_process()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    """One tab: navigation, evaluation, input, screenshots, accessibility."""

    def __init__(self, connection, session, target):
        self.connection = connection
        self.session = session
        self.target = target
        for domain in ("Page", "Runtime"):
            self.call(domain + ".enable")
        self.console = []

    def call(self, method, params=None, timeout=30):
        return self.connection.call(method, params, session=self.session, timeout=timeout)

    def wait_event(self, method, predicate=None, timeout=30):
        return self.connection.wait_event(method, self.session, predicate, timeout)

    def navigate(self, url, timeout=30, wait_load=True):
        self.connection.events("Page.loadEventFired", self.session)
        reply = self.call("Page.navigate", {"url": url}, timeout=timeout)
        if reply.get("errorText"):
            raise ProtocolError("navigating to %s: %s" % (url, reply["errorText"]))
        if wait_load:
            self.wait_event("Page.loadEventFired", timeout=timeout)

    def reload(self, timeout=30):
        self.connection.events("Page.loadEventFired", self.session)
        self.call("Page.reload", {"ignoreCache": False})
        self.wait_event("Page.loadEventFired", timeout=timeout)

    def evaluate(self, expression, await_promise=False, timeout=30):
        reply = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                               "awaitPromise": await_promise}, timeout=timeout)
        if "exceptionDetails" in reply:
            details = reply["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise ProtocolError("evaluating %r: %s" % (expression[:80], text))
        return reply["result"].get("value")

    def wait_for(self, expression, timeout=20, what=None, interval=0.02):
        """Waits until the expression is truthy in the page; returns its value."""
        deadline = time.monotonic() + timeout
        last = None
        while True:
            last = self.evaluate(expression)
            if last:
                return last
            if time.monotonic() > deadline:
                raise Timeout("waited %g s for %s (last: %r)" % (timeout, what or expression, last))
            time.sleep(interval)

    # Input as the user's devices give it, through the browser's own input
    # pipeline (hit testing, focus, default actions).

    def mouse_click(self, x, y, button="left"):
        self.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        self.call("Input.dispatchMouseEvent",
                  {"type": "mousePressed", "x": x, "y": y, "button": button, "buttons": 1, "clickCount": 1})
        self.call("Input.dispatchMouseEvent",
                  {"type": "mouseReleased", "x": x, "y": y, "button": button, "buttons": 0, "clickCount": 1})

    def tap(self, x, y):
        point = {"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}
        self.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def key(self, key, code=None, key_code=0, text=None, shift=False, ctrl=False, alt=False, up=True,
            repeat=False):
        modifiers = (1 if alt else 0) | (2 if ctrl else 0) | (8 if shift else 0)
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code or "",
                "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code,
                "modifiers": modifiers, "autoRepeat": repeat}
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        self.call("Input.dispatchKeyEvent", down)
        if up:
            self.key_up(key, code, key_code, modifiers)

    def key_up(self, key, code=None, key_code=0, modifiers=0):
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code or "",
                                             "windowsVirtualKeyCode": key_code,
                                             "nativeVirtualKeyCode": key_code, "modifiers": modifiers})

    def screenshot(self, path, clip=None):
        import base64
        params = {"format": "png"}
        if clip:
            params["clip"] = dict(clip, scale=1)
        data = self.call("Page.captureScreenshot", params)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def ax_tree(self):
        self.call("Accessibility.enable")
        return self.call("Accessibility.getFullAXTree")["nodes"]
