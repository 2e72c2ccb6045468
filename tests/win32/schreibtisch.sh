#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Part of the fixture's setup, after the prefix and its server: Wine's desktop made by its desktop process before the
# first Windows test starts a program (schreibtisch_bereit, which asks again where it is not). Needs the display the
# window tests share: a desktop made on a display of its own would not outlive this script.
# Usage: schreibtisch.sh ORVA_BEDIENER_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
bediener=$1
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine wineserver wineboot
# Without DISPLAY the window tests fail at once (richte_ein); the other Windows tests need no desktop.
[ -n "${DISPLAY:-}" ] || { echo "skipped: no DISPLAY to make Wine's desktop on"; exit 77; }
richte_ein schreibtisch
schreibtisch_bereit "$bediener" || { echo "Wine's desktop did not start in three tries"; exit 1; }
echo "Wine's desktop is up, made by its desktop process"
