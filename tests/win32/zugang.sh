#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# When the window gives screen readers its names (Zugangsprobe.cpp): none at the start; all of them at a client's
# first question, before the answer comes back to the client, even where it asks first a list's text field; once
# only; and all of them when a result is said to a client that never asked. With Windows' own service, COM is set up
# for the window's thread at the question, not before.
# Usage: zugang.sh ORVA_ZUGANGSPROBE_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
probe=$1
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine
richte_ein zugang

cat >"$arbeit/erwartet" <<'ENDE'
first window shown: service asked 0 times, 0 names
asked at the list field "MegaPascal [MPa]": service asked 1 times, 9 names, 9 at the answer
  Button "P R Ü F E N" name "Prüfen"
  Static "" description "Ergebnis"
  ComboBox "Extrem (bis 15 Ziffern x 10^3 Stellen)" name "Ausgabeformat"
  Edit "Extrem (bis 15 Ziffern x 10^3 Stellen)" name "Ausgabeformat"
  Edit "1" name "Ausgangswert"
  ComboBox "MegaPascal [MPa]" name "gesuchte Maßeinheit"
  Edit "MegaPascal [MPa]" name "gesuchte Maßeinheit"
  ComboBox "MegaPascal [MPa]" name "gegebene Maßeinheit"
  Edit "MegaPascal [MPa]" name "gegebene Maßeinheit"
asked again at the window: service asked 1 times, 9 names
second window shown, "7" typed: service asked 0 times
GO clicked: service asked 1 times, 9 names, the result "7"
third window, Windows' own service: COM set up before the question: no, after it: yes
ENDE
timeout "$(rest)" wine "$probe" | tr -d '\r' >"$arbeit/gesehen"
diff -u --label expected --label probe "$arbeit/erwartet" "$arbeit/gesehen"
echo "the names came at the first question and with the first result, not before"
