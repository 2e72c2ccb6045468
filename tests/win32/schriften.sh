#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The fonts the window gives its controls (Schriftprobe.cpp), at the prefix's 96 dpi and after the window was told
# of 144 and of 192 dpi: each made at its layout size to the tenth of a point, 7,8, 9,6 and 13,8 pt, as a height of
# -round(points * dpi / 72) pixels. Only controls whose texts fit at the layout's size are read: a text too long for
# its room gets a smaller font on purpose (the category buttons' "Römisches Zahlensystem" at 144 dpi, say).
# Usage: schriften.sh ORVA_SCHRIFTPROBE_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
probe=$1
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine
richte_ein schriften

# 7,8 pt: Text1, Command5, Frame1, Frame3, OptLaenge, Label5; 9,6 pt: Command1, Label3; 13,8 pt bold: Label4, Label7.
namen=(Text1 Command5 Frame1 Frame3 OptLaenge Label5 Command1 Label3 Label4 Label7)
cat >"$arbeit/erwartet" <<'ENDE'
dpi 96
Text1 = -10
Command5 = -10
Frame1 = -10
Frame3 = -10
OptLaenge = -10
Label5 = -10
Command1 = -13
Label3 = -13
Label4 = -18
Label7 = -18
dpi 144
Text1 = -16
Command5 = -16
Frame1 = -16
Frame3 = -16
OptLaenge = -16
Label5 = -16
Command1 = -19
Label3 = -19
Label4 = -28
Label7 = -28
dpi 192
Text1 = -21
Command5 = -21
Frame1 = -21
Frame3 = -21
OptLaenge = -21
Label5 = -21
Command1 = -26
Label3 = -26
Label4 = -37
Label7 = -37
ENDE
timeout "$(rest)" wine "$probe" "${namen[@]}" | tr -d '\r' >"$arbeit/gesehen" ||
  { echo "the probe failed:"; cat "$arbeit/gesehen"; exit 1; }
if ! diff -u --label "expected heights" --label "the window's fonts" "$arbeit/erwartet" "$arbeit/gesehen"; then
  echo "a control's font is not made at its layout size to the tenth of a point"
  exit 1
fi
echo "every font read was made at its layout size to the tenth of a point, at 96, 144 and 192 dpi"
