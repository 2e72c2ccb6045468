#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The installer under Wine, as a user runs it: installed with msiexec /qn, the program is under Program Files, the
# Start menu has its shortcut, the Apps list its entry with version and maker, and the program starts from there
# (its window appears and ends with "Beenden"). A later version, built from the same source with its own product
# code, takes the place of this one. Removed, nothing of ORVA is left: no file, no shortcut, no registry key.
# Usage: installation.sh MSI ORVA_EXE ORVA_SCRIPT_EXE ORVA_BEDIENER_EXE PACKAGING_SOURCE PACKAGING_BUILD
set -Eeuo pipefail
shopt -s inherit_errexit
msi=$1 programm=$2 skript=$3 bediener=$4 verpackung=$5 verpackung_bau=$6
# shellcheck source=wine_werkzeug.sh
. "$(dirname "$0")/wine_werkzeug.sh"
werkzeuge_da wine wixl msibuild msiinfo
richte_ein installation
[ -f "$msi" ] || { echo "no installer at $msi (target orva_msi)"; exit 1; }

laufwerk_c=$WINEPREFIX/drive_c
eigenschaft() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }  # MSI NAME
produktcode() { eigenschaft "$1" ProductCode; }
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
eintrag() {  # CODE NAME: a value of the product's entry in the Apps list
  wine reg query "$uninstall\\$1" /v "$2" 2>/dev/null | sed -n "s/^ *$2 *REG_[A-Z_]* *//p" | tr -d '\r'
}
msiexec() {  # /i|/x MSI: returns once the product is registered, or gone
  timeout "$(rest)" wine msiexec "$1" "$(winepath -w "$2")" /qn || { echo "msiexec $1 $2: status $?"; exit 1; }
  # Wine's msiexec may return while its installer service still works on the product.
  local c
  c=$(produktcode "$2")
  if [ "$1" = /i ]; then
    warte_bis "$(rest)" eingetragen "$c" || { echo "msiexec /i $2: the product never appeared in the Apps list"; exit 1; }
  else
    warte_bis "$(rest)" ausgetragen "$c" || { echo "msiexec /x $2: the product stayed in the Apps list"; exit 1; }
  fi
}
eingetragen() { [ -n "$(eintrag "$1" DisplayName)" ]; }
# wert CODE NAME: a value of the product's entry, read once for both the check and its message; asked again for a
# few seconds while Wine's reg gives none (on a busy machine a query of a value that is there once came back empty).
lies() { gelesen=$(eintrag "$1" "$2") && [ -n "$gelesen" ]; }
wert() {
  gelesen=
  warte_bis 5 lies "$1" "$2" || true
  printf '%s' "$gelesen"
}
ausgetragen() { ! eingetragen "$1" && [ ! -e "$laufwerk_c/Program Files/ORVA" ]; }
verknuepfungen() { find "$laufwerk_c" -path '*/Start Menu/Programs/*' -iname 'ORVA*.lnk'; }
pruefe() {  # TEXT COMMAND...: fails with TEXT unless COMMAND succeeds
  local text=$1
  shift
  "$@" || { echo "$text"; exit 1; }
}
gleich() { [ "$1" = "$2" ]; }

code=$(produktcode "$msi")
version=$(eigenschaft "$msi" ProductVersion)
if [ -z "$code" ] || [ -z "$version" ]; then echo "no product code or version in $msi"; exit 1; fi

# A run cut short may have left this version installed.
timeout "$(rest)" wine msiexec /x "$code" /qn >/dev/null 2>&1 || true

# Installed.
msiexec /i "$msi"
ziel="$laufwerk_c/Program Files/ORVA/orva.exe"
pruefe "orva.exe is not under Program Files\\ORVA" cmp -s "$ziel" "$programm"
pruefe "not one shortcut in the Start menu: $(verknuepfungen)" gleich "$(verknuepfungen | wc -l)" 1
name=$(wert "$code" DisplayName) anzeige=$(wert "$code" DisplayVersion) hersteller=$(wert "$code" Publisher)
pruefe "the Apps entry's name is '$name'" gleich "$name" ORVA
pruefe "the Apps entry's version is '$anzeige'" gleich "$anzeige" "$version"
pruefe "the Apps entry's maker is '$hersteller'" gleich "$hersteller" privat
echo "installed: $ziel, $(verknuepfungen), Apps entry ORVA $version by privat"

# Started from there.
orte "$skript" >"$arbeit/orte"
printf '%s\n' 'show Form1' 'click Command5' >"$arbeit/start.orva"
bediene "$ziel" "$bediener" "$arbeit/orte" "$arbeit/start.orva" >"$arbeit/start.fenster" || {
  cat "$arbeit/start.fenster"; exit 1
}
pruefe "the installed program showed no window titled ORVA V$version: $(cat "$arbeit/start.fenster")" \
  grep -qxF "Form1.Caption = \"ORVA V$version\"" "$arbeit/start.fenster"
echo "the installed program opened its window and ended with Beenden"

# A later version: the same installer for version x.y.(z+1), its product code derived as the build derives it.
naechste=${version%.*}.$((${version##*.} + 1))
mkdir "$arbeit/naechste"
cat >"$arbeit/naechste/fakten.cmake" <<ENDE
include([[$verpackung_bau/msi_fakten.cmake]])
set(PROJECT_VERSION $naechste)
string(UUID ORVA_PRODUKTCODE NAMESPACE \${ORVA_MSI_NAMENSRAUM} NAME "product $naechste" TYPE SHA1 UPPER)
ENDE
(cd "$arbeit/naechste" && cmake -DQUELLE="$verpackung" -DFAKTEN=fakten.cmake -DPROGRAMM="$programm" -DZEIT=0 \
  -DMSI=naechste.msi -P "$verpackung/msi_bauen.cmake" >/dev/null)
neu=$arbeit/naechste/naechste.msi
neucode=$(produktcode "$neu")
pruefe "the later version has the product code of this one" test "$neucode" != "$code"
msiexec /i "$neu"
pruefe "version $version is still in the Apps list beside $naechste" gleich "$(eintrag "$code" DisplayName)" ""
neue_anzeige=$(wert "$neucode" DisplayVersion)
pruefe "the later version's entry says '$neue_anzeige'" gleich "$neue_anzeige" "$naechste"
pruefe "not one shortcut after the upgrade: $(verknuepfungen)" gleich "$(verknuepfungen | wc -l)" 1
echo "version $naechste took the place of $version"

# Removed: nothing of ORVA left in the files or the registry (product codes also as Windows' installer packs them).
msiexec /x "$neu"
packe() {
  local ziffern=${1//[\{\}-]/}
  awk '{ s = ""; split("8 4 4 2 2 2 2 2 2 2 2", l, " "); p = 1
  for (i = 1; i <= 11; i++) { t = substr($0, p, l[i]); p += l[i]; r = ""
    if (i <= 3) { for (j = length(t); j > 0; j--) r = r substr(t, j, 1) } else r = substr(t, 2, 1) substr(t, 1, 1)
    s = s r } print s }' <<<"$ziffern"
}
klammerlos() { local c=${1#\{}; echo "${c%\}}"; }
muster="ORVA|$(klammerlos "$code")|$(klammerlos "$neucode")|$(packe "$code")|$(packe "$neucode")"
reste=$(find "$laufwerk_c" \( -ipath '*/Program Files/ORVA*' -o -iname 'ORVA*.lnk' -o -ipath '*/Installer/*' \
  -iname 'orva*' \) -print)
pruefe "files left after removal: $reste" gleich "$reste" ""
for wurzel in 'HKLM\Software' 'HKCU\Software'; do
  reste=$(timeout "$(rest)" wine reg query "$wurzel" /s 2>/dev/null | tr -d '\r' | grep -iE "$muster" |
    grep -v 'Wine\\MenuFiles' || true)
  pruefe "registry entries left under $wurzel after removal: $reste" gleich "$reste" ""
done
echo "removed: no file, shortcut or registry key of ORVA left"
