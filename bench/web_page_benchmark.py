#!/usr/bin/env python3
"""The register's page against a plain static page with the same 58 elements
at their places, in headless Chromium, alternated in one run:

    web_page_benchmark.py SITE_DIR [ROUNDS]

- the page's size: the bytes of every file the browser fetched for the first
  view, compressed as a server would send them (gzip -9);
- its first paint: navigation start to the first contentful paint, by the
  browser's own timing (the form is built whole before anything is
  painted, so that paint is the form's), once loaded from the server with
  the browser's cache off, and once as a clerk reopens it: the register
  from its service worker, the plain page from the browser's cache;
- a press: from the click's time stamp to the end of the first frame that
  paints the count's new text (a frame after the text changed, once the
  browser's main thread has finished painting it).

The plain page is made in the same run from the register's own first view:
the form's elements as the page shows them, with their places, sizes,
colours, fonts and texts, and no program. Prints a Markdown table.
"""

import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))

import devtools  # noqa: E402
import site_server  # noqa: E402
from register_page import RegisterPage  # noqa: E402

SNAPSHOT = r"""(() => {
  const form = document.querySelector('.cashreg-form').cloneNode(true);
  form.removeAttribute('hidden');
  const style = document.querySelector('style').textContent;
  const background = document.documentElement.style.backgroundColor;
  return '<!DOCTYPE html>\n<html lang="en" style="background-color: ' + background + '">\n<head>\n' +
    '<meta charset="utf-8">\n<meta name="viewport" content="width=device-width, initial-scale=1">\n' +
    '<title>' + document.title + '</title>\n<style>' + style + '</style>\n</head>\n<body>\n' +
    form.outerHTML + '\n</body>\n</html>\n';
})()"""

PRESS_PROBE = r"""(() => {
  window.pressTimes = [];
  let clicked = null;
  window.addEventListener('click', (e) => { clicked = e.timeStamp; }, true);
  new MutationObserver(() => {
    if (clicked === null) return;
    const start = clicked;
    clicked = null;
    requestAnimationFrame(() => setTimeout(() => pressTimes.push(performance.now() - start), 0));
  }).observe(document.querySelector('[data-name=lburgernum]'), {childList: true, characterData: true, subtree: true});
  return true;
})()"""

FIRST_PAINT = ("(() => { const p = performance.getEntriesByName('first-contentful-paint')[0];"
               " return p ? p.startTime : null; })()")


def make_plain_page(site, folder):
    with RegisterPage(site) as r:
        html = r.evaluate(SNAPSHOT)
        elements = r.evaluate("document.querySelectorAll('.cashreg-surface > [data-name]').length")
    if elements != 58:
        raise AssertionError("the register's first view has %d elements, not 58" % elements)
    with open(os.path.join(folder, "plain.html"), "w", encoding="utf-8") as f:
        f.write(html)


def first_paint(page, url, timeout=30):
    page.navigate(url, timeout=timeout)
    return page.wait_for(FIRST_PAINT, timeout=timeout, what="the first contentful paint of " + url)


def compressed_size(folder, paths):
    total = 0
    for path in paths:
        name = path.split("?")[0].lstrip("/") or "index.html"
        file = os.path.join(folder, name)
        if os.path.isfile(file):
            with open(file, "rb") as f:
                total += len(gzip.compress(f.read(), 9))
    return total


def alternate(rounds, measure):
    """Each round measures both pages, which one first alternating; returns
    the times of each and the per-round ratios."""
    register, plain, ratios = [], [], []
    for i in range(rounds):
        order = ["register", "plain"] if i % 2 == 0 else ["plain", "register"]
        got = {}
        for which in order:
            got[which] = measure(which)
        register.append(got["register"])
        plain.append(got["plain"])
        ratios.append(got["register"] / got["plain"])
    return register, plain, ratios


def main():
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    folder = tempfile.mkdtemp(prefix="cashreg-web-bench-")
    try:
        make_plain_page(site, folder)
        # Each from a server of its own, so that the register's service
        # worker never answers for the plain page. The plain page may be
        # kept an hour, so that reopened it comes from the browser's cache as
        # the register comes from its worker.
        server = site_server.SiteServer(site)
        plain_server = site_server.SiteServer(folder, cache_control="max-age=3600")
        urls = {"register": server.url, "plain": plain_server.url + "plain.html"}
        folders = {"register": site, "plain": folder}
        browser = devtools.Browser()
        try:
            page = browser.new_page()
            page.call("Network.enable")
            page.call("Emulation.setDeviceMetricsOverride",
                      {"width": 1000, "height": 800, "deviceScaleFactor": 0, "mobile": False})

            # Sizes: what the browser fetched for each first view.
            page.call("Network.setCacheDisabled", {"cacheDisabled": True})
            page.call("Network.setBypassServiceWorker", {"bypass": True})
            sizes = {}
            for which in ("register", "plain"):
                page.connection.events("Network.requestWillBeSent", page.session)
                first_paint(page, urls[which])
                time.sleep(0.5)
                # The page's own requests; not what its service worker fetches
                # to keep (the whole site, once, on the first visit).
                fetched = [e["request"]["url"] for e in page.connection.events("Network.requestWillBeSent",
                                                                                page.session)]
                origin = server.url if which == "register" else plain_server.url
                sizes[which] = compressed_size(folders[which], [u[len(origin) - 1:] for u in fetched
                                                                if u.startswith(origin)])
                sizes[which + " files"] = len(fetched)

            # From the server, the browser's cache off, no service worker.
            cold = alternate(rounds, lambda which: first_paint(page, urls[which]))

            # Reopened: the register from its worker, the plain page from the
            # browser's cache, neither asking the server.
            page.call("Network.setCacheDisabled", {"cacheDisabled": False})
            page.call("Network.setBypassServiceWorker", {"bypass": False})
            page.navigate(urls["register"])
            page.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True)
            for which in ("register", "plain", "register", "plain"):
                first_paint(page, urls[which])
            warm = alternate(rounds, lambda which: first_paint(page, urls[which]))

            # Presses, on the register as it was just opened.
            first_paint(page, urls["register"])
            page.wait_for("document.activeElement && document.activeElement.dataset.name", what="the register")
            served_by_worker = page.evaluate("navigator.serviceWorker.controller !== null")
            page.evaluate(PRESS_PROBE)
            rect = page.evaluate("(() => { const r = document.querySelector('[data-name=a]')"
                                 ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
            presses = max(40, rounds)
            for n in range(1, presses + 1):
                page.mouse_click(*rect)
                page.wait_for("pressTimes.length >= %d" % n, what="press %d to be painted" % n)
                # As far apart as a clerk's presses, and past the count's 255.
                if n % 200 == 0:
                    page.evaluate("document.querySelector('[data-name=new]').click()")
            press_times = page.evaluate("pressTimes")
        finally:
            browser.close()
            server.stop()
            plain_server.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    def row(name, times):
        register, plain, ratios = times
        return "| %s | %.1f ms | %.1f ms | %.2f (%.2f to %.2f) |" % (
            name, statistics.median(register), statistics.median(plain), statistics.median(ratios),
            min(ratios), max(ratios))

    print("| %d rounds, alternated | register page | plain static page | ratio (median, range) |" % rounds)
    print("|---|---:|---:|---:|")
    print("| transfer, gzip -9, first view | %.1f KB in %d files | %.1f KB in %d | %.1f |" % (
        sizes["register"] / 1000, sizes["register files"], sizes["plain"] / 1000, sizes["plain files"],
        sizes["register"] / sizes["plain"]))
    print(row("first paint, from the server, no cache", cold))
    print(row("first paint, reopened (service worker / HTTP cache)", warm))
    print("| a press, click to the count painted (median of %d; 90th percentile %.1f ms) | %.1f ms | | |" % (
        len(press_times), statistics.quantiles(press_times, n=10)[-1], statistics.median(press_times)))
    if not served_by_worker:
        print("(the register was not served by its service worker in the last rows)", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
