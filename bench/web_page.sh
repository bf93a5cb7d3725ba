#!/usr/bin/env bash
# The register's page beside a plain static page with the same 58 elements
# at their places, in headless Chromium, alternated in one run: the page's
# compressed size, its first paint from the server and reopened, and a
# press (bench/web_page_benchmark.py says how each is measured).
#   bash bench/web_page.sh [ROUNDS]   # default 30
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build_web.sh --target web_site >/dev/null
/usr/bin/python3 bench/web_page_benchmark.py build-web/site "${1:-30}"
