#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks what a desktop reads from it, then builds the
# Debian package and checks its dependencies and contents. scripts/paket.sh checks the release package with
# lintian and hardening-check.
# Usage: installation.sh CMAKE CPACK BUILD_FOLDER
set -Eeuo pipefail
trap 'echo "failed at line $LINENO: $BASH_COMMAND"' ERR
cmake=$1
cpack=$2
build=$3
for werkzeug in desktop-file-validate appstreamcli identify readelf dpkg-deb; do
  command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing"; exit 77; }
done
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT

"$cmake" --install "$build" --prefix "$ziel/usr" >/dev/null
# The program's facts, as the build generated them from cmake/Programm.cmake.
# shellcheck source=/dev/null
. "$build/generated/programm.env"
id=$ORVA_ID
eintrag="$ziel/usr/share/applications/$id.desktop"
metainfo="$ziel/usr/share/metainfo/$id.metainfo.xml"

test -x "$ziel/usr/bin/orva"
# libcups is loaded at the first print, not linked.
if readelf -d "$ziel/usr/bin/orva" | grep -q 'NEEDED.*libcups'; then echo "orva is linked to libcups"; exit 1; fi
# Nor is Qt's printing: the printer library brings it at the first print, found by its path relative to the program.
if readelf -d "$ziel/usr/bin/orva" | grep -q 'NEEDED.*PrintSupport'; then echo "orva is linked to Qt's printing"; exit 1; fi
druckmodul=$(strings -a "$ziel/usr/bin/orva" | awk '/-druck\.so$/ && !n { print; n = 1 }')
[ -n "$druckmodul" ] || { echo "orva names no printer library"; exit 1; }
test -f "$ziel/usr/bin/$druckmodul" || { echo "the printer library is not at usr/bin/$druckmodul"; exit 1; }
readelf -d "$ziel/usr/bin/$druckmodul" | grep -q 'NEEDED.*libQt6PrintSupport' || { echo "the printer library lacks Qt's printing"; exit 1; }
desktop-file-validate "$eintrag"
grep -qx "Name=$ORVA_PRODUKT" "$eintrag"
grep -qx "Comment=$ORVA_BESCHREIBUNG" "$eintrag"
grep -qx 'Exec=orva' "$eintrag"
grep -qx "Icon=$id" "$eintrag"
grep -qx "StartupWMClass=$ORVA_PRODUKT" "$eintrag"
for groesse in 16 24 32 48 64 128 256; do
  symbol="$ziel/usr/share/icons/hicolor/${groesse}x${groesse}/apps/$id.png"
  [ "$(identify -format '%w %h %m' "$symbol")" = "$groesse $groesse PNG" ]
done
grep -q 'Permission is hereby granted' "$ziel/usr/share/doc/orva/copyright"
zcat "$ziel/usr/share/man/man1/orva.1.gz" | grep -qx "\.TH $ORVA_PRODUKT 1 .* \"$ORVA_PRODUKT $ORVA_VERSION\" .*"
zcat "$ziel/usr/share/man/man1/orva.1.gz" | grep -qF "$ORVA_KONTAKT"
zcat "$ziel/usr/share/doc/orva/changelog.Debian.gz" | head -n 1 | grep -qF "orva ($ORVA_PAKETVERSION) "
zcat "$ziel/usr/share/doc/orva/changelog.Debian.gz" | grep -qF " -- $ORVA_BETREUER  "
grep -qxF "Source: $ORVA_WEBADRESSE" "$ziel/usr/share/doc/orva/copyright"
appstreamcli validate --no-net "$metainfo"
grep -qF "<url type=\"homepage\">$ORVA_WEBADRESSE</url>" "$metainfo"
grep -qF "<release version=\"$ORVA_VERSION\"" "$metainfo"
# The version record pads the minor number to two digits and the revision to four.
[[ $ORVA_DATEIVERSION =~ ^[0-9]+\.[0-9]{2}\.[0-9]{4}$ ]]
grep -qF "<value key=\"FileVersion\">$ORVA_DATEIVERSION</value>" "$metainfo"
grep -qF "<value key=\"CompanyName\">$ORVA_FIRMA</value>" "$metainfo"
grep -qF "<value key=\"ProductName\">$ORVA_PRODUKT</value>" "$metainfo"
grep -qF "<value key=\"FileDescription\">$ORVA_BESCHREIBUNG</value>" "$metainfo"
readelf -p .orva.version "$ziel/usr/bin/orva" | grep -qF "FileVersion=$ORVA_DATEIVERSION"
readelf -p .orva.version "$ziel/usr/bin/orva" | grep -qF "CompanyName=$ORVA_FIRMA"

(cd "$build" && "$cpack" -G DEB -B "$ziel/paket" >/dev/null)
paket=$(ls "$ziel"/paket/orva_"$ORVA_PAKETVERSION"_*.deb)
abhaengig=$(dpkg-deb -f "$paket" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins; do
  [[ "$abhaengig" == *"$p"* ]] || { echo "the package does not depend on $p: $abhaengig"; exit 1; }
done
inhalt=$(dpkg-deb -c "$paket")
for datei in ./usr/bin/orva "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/icons/hicolor/256x256/apps/$id.png" ./usr/share/man/man1/orva.1.gz ./usr/share/doc/orva/copyright \
  ./usr/share/doc/orva/changelog.Debian.gz "./$(realpath -m --relative-to=/ "/usr/bin/$druckmodul")"; do
  [[ "$inhalt" == *" $datei"* ]] || { echo "the package lacks $datei"; exit 1; }
done
echo "installed and packaged: $(basename "$paket") depends on $abhaengig"
