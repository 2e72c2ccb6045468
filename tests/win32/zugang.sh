#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# When the window gives screen readers its names (Zugangsprobe.cpp): none at the start; all of them at a client's
# first question, before the answer comes back to the client, even where it asks first a list's text field; once
# only; and all of them when a result is said to a client that never asked. The result label is a polite live region
# (its live setting given with the names); each result written, the same one again too, raises its name change and
# then its live region's change, each once its text is in the label. As a window goes, every annotation comes off
# while its window is still there. The list's own windows keep their user data, and every window whose procedure the
# program replaced has its own back at its last message. With Windows' own service, COM is set up for the window's
# thread at the question, not before.
# Usage: zugang.sh ORVA_ZUGANGSPROBE_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
probe=$1
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine
richte_ein zugang

cat >"$arbeit/erwartet" <<'ENDE'
first window shown: service asked 0 times, 0 annotations
asked at the list field "MegaPascal [MPa]": service asked 1 times, 10 annotations, 10 at the answer
  Button "P R Ü F E N" name "Prüfen"
  Static "" description "Ergebnis"
  ComboBox "Extrem (bis 15 Ziffern x 10^3 Stellen)" name "Ausgabeformat"
  Edit "Extrem (bis 15 Ziffern x 10^3 Stellen)" name "Ausgabeformat"
  Edit "1" name "Ausgangswert"
  ComboBox "MegaPascal [MPa]" name "gesuchte Maßeinheit"
  Edit "MegaPascal [MPa]" name "gesuchte Maßeinheit"
  ComboBox "MegaPascal [MPa]" name "gegebene Maßeinheit"
  Edit "MegaPascal [MPa]" name "gegebene Maßeinheit"
  Static "" live setting polite
asked again at the window: service asked 1 times, 10 annotations
user data of the list's field and open list: 0, 0
first window gone:
  cleared Button "P R Ü F E N": name (the window still there)
  cleared Static "": description, live setting (the window still there)
  cleared ComboBox "Extrem (bis 15 Ziffern x 10^3 Stellen)": name (the window still there)
  cleared Edit "Extrem (bis 15 Ziffern x 10^3 Stellen)": name (the window still there)
  cleared Edit "1": name (the window still there)
  cleared ComboBox "MegaPascal [MPa]": name (the window still there)
  cleared Edit "MegaPascal [MPa]": name (the window still there)
  cleared ComboBox "MegaPascal [MPa]": name (the window still there)
  cleared Edit "MegaPascal [MPa]": name (the window still there)
  24 windows with a replaced procedure at their last message, 0 without their own after it
second window shown, "7" typed: service asked 0 times
GO clicked: service asked 1 times, 10 annotations, the result "7"
  Button "P R Ü F E N" name "Prüfen"
  Static "7" description "Ergebnis"
  ComboBox "Extrem (bis 15 Ziffern x 10^3 Stellen)" name "Ausgabeformat"
  Edit "Extrem (bis 15 Ziffern x 10^3 Stellen)" name "Ausgabeformat"
  Edit "7" name "Ausgangswert"
  ComboBox "MegaPascal [MPa]" name "gesuchte Maßeinheit"
  Edit "MegaPascal [MPa]" name "gesuchte Maßeinheit"
  ComboBox "MegaPascal [MPa]" name "gegebene Maßeinheit"
  Edit "MegaPascal [MPa]" name "gegebene Maßeinheit"
  Static "7" live setting polite
  event Static "7" name change
  event Static "7" live region changed
"8" typed, GO clicked: 10 annotations
  event Static "8" name change
  event Static "8" live region changed
"8" typed again, GO clicked: 10 annotations
  event Static "8" name change
  event Static "8" live region changed
second window gone:
  cleared Button "P R Ü F E N": name (the window still there)
  cleared Static "8": description, live setting (the window still there)
  cleared ComboBox "Extrem (bis 15 Ziffern x 10^3 Stellen)": name (the window still there)
  cleared Edit "Extrem (bis 15 Ziffern x 10^3 Stellen)": name (the window still there)
  cleared Edit "8": name (the window still there)
  cleared ComboBox "MegaPascal [MPa]": name (the window still there)
  cleared Edit "MegaPascal [MPa]": name (the window still there)
  cleared ComboBox "MegaPascal [MPa]": name (the window still there)
  cleared Edit "MegaPascal [MPa]": name (the window still there)
  24 windows with a replaced procedure at their last message, 0 without their own after it
third window, Windows' own service: COM set up before the question: no, after it: yes
ENDE
timeout "$(rest)" wine "$probe" | tr -d '\r' >"$arbeit/gesehen"
diff -u --label expected --label probe "$arbeit/erwartet" "$arbeit/gesehen"
echo "the names came at the first question and with the first result, not before; the live region's events after" \
  "its text; the annotations went before their windows, and the replaced procedures gave way at the windows' end"
