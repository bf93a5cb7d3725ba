#!/usr/bin/env python3
"""Puts the register's web site together at build time: the page, its
program (.js and .wasm), the web app manifest with the icons, and the
service worker, which is given the site's list of files and a version made
from their contents, so that a changed site is taken up whole.

    make_web_site.py SITE_SOURCE_DIR OUTPUT_DIR FILE=SOURCE...

SITE_SOURCE_DIR holds index.html, cashreg.webmanifest and
service-worker.js; each FILE=SOURCE is copied into the site as FILE.
"""
import base64
import hashlib
import os
import re
import shutil
import sys


def style_hash(page):
    """The CSP source of the page's one <style> element, which the page's
    policy allows and nothing else inline."""
    found = re.search(r"<style>(.*?)</style>", page, re.S)
    if not found:
        raise ValueError("index.html has no <style> element")
    digest = hashlib.sha256(found.group(1).encode("utf-8")).digest()
    return "'sha256-%s'" % base64.b64encode(digest).decode("ascii")


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def main():
    source, output, entries = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(output, exist_ok=True)
    with open(os.path.join(source, "index.html"), encoding="utf-8") as f:
        page = f.read()
    page = page.replace("@STYLE_HASH@", style_hash(page))
    site = {"index.html": page.encode("utf-8")}
    with open(os.path.join(source, "cashreg.webmanifest"), "rb") as f:
        site["cashreg.webmanifest"] = f.read()
    for entry in entries:
        name, path = entry.split("=", 1)
        with open(path, "rb") as f:
            site[name] = f.read()
    version = hashlib.sha256()
    for name in sorted(site):
        version.update(name.encode("utf-8") + b"\0" + hashlib.sha256(site[name]).digest())
    with open(os.path.join(source, "service-worker.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", version.hexdigest()[:16])
    worker = worker.replace("@FILES@", ", ".join('"%s"' % name for name in sorted(site)))
    site["service-worker.js"] = worker.encode("utf-8")
    for name, data in site.items():
        write_if_changed(os.path.join(output, name), data)
    # Nothing else stays in the site: a file of an older build would be
    # served without being in the worker's list.
    for name in os.listdir(output):
        if name not in site:
            path = os.path.join(output, name)
            if os.path.isdir(path):
                shutil.rmtree(path)
            else:
                os.remove(path)


if __name__ == "__main__":
    main()
