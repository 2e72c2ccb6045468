#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The size of the Windows downloads: the program (the portable download) at most 1 MB, and the installer.
# Usage: groesse.sh ORVA_EXE [MSI]
set -euo pipefail
grenze=$((1024 * 1024))
groesse=$(stat -c %s "$1")
echo "orva.exe: $groesse bytes ($((groesse * 100 / grenze)) % of 1 MB)"
[ $# -lt 2 ] || echo "installer: $(stat -c %s "$2") bytes"
[ "$groesse" -le "$grenze" ] || { echo "orva.exe is larger than 1 MB"; exit 1; }
