#!/usr/bin/env bash
# Builds the register and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh --target cashreg
exec build/src/cashreg
