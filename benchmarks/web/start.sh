#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# ORVA's page in Debian's Chromium headless, every run a first visit in a browser context of its own, the site served
# on a free port of 127.0.0.1 (messung.py): the size of what the first visit loads (gzip -9 of each file); the window
# painted whole against schlicht.html, the same elements as plain HTML with no script, in alternating pairs (both
# medians, their ratio and the median of the ratios within each pair); when the first key typed reaches the value
# field's filter, with the CPU as it is and slowed four times, and whether a key typed before the program has built
# its window comes through; a GO's result on screen. Builds the site first (./scripts/web.sh) if it is not there.
# Usage: benchmarks/web/start.sh [PAIRS]   (15 unless given)
set -euo pipefail
cd "$(dirname "$0")/../.."
paare=${1:-15}
if ! [[ $paare =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [PAIRS]" >&2
  exit 2
fi
site=build-web/site
if [ ! -f "$site/orva.wasm" ] || [ ! -f "$site/index.html" ]; then ./scripts/web.sh; fi
# Debian's own python3, which has python3-websocket, not another one that comes first on PATH.
exec /usr/bin/python3 benchmarks/web/messung.py "$site" "$paare"
