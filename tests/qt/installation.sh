#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop reads from it, then builds the
# Debian package and checks its dependencies and contents. scripts/paket.sh checks the release package with
# lintian and hardening-check.
# Usage: installation.sh CMAKE CPACK BUILD_FOLDER
set -euo pipefail
cmake=$1
cpack=$2
build=$3
for werkzeug in desktop-file-validate appstreamcli identify readelf dpkg-deb; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing"; exit 77; }
done
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT

"$cmake" --install "$build" --prefix "$ziel/usr" >/dev/null
id=invalid.orva.ORVA
eintrag="$ziel/usr/share/applications/$id.desktop"
metainfo="$ziel/usr/share/metainfo/$id.metainfo.xml"

test -x "$ziel/usr/bin/orva"
# libcups is loaded at the first print, not linked.
if readelf -d "$ziel/usr/bin/orva" | grep -q 'NEEDED.*libcups'; then echo "orva is linked to libcups"; exit 1; fi
desktop-file-validate "$eintrag"
grep -qx 'Name=ORVA' "$eintrag"
grep -qx 'Comment=Umrechnungen von Maßeinheiten aller Art' "$eintrag"
grep -qx 'Exec=orva' "$eintrag"
grep -qx "Icon=$id" "$eintrag"
grep -qx "StartupWMClass=$id" "$eintrag"
for groesse in 16 24 32 48 64 128 256; do
    symbol="$ziel/usr/share/icons/hicolor/${groesse}x${groesse}/apps/$id.png"
    [ "$(identify -format '%w %h %m' "$symbol")" = "$groesse $groesse PNG" ]
done
grep -q 'Permission is hereby granted' "$ziel/usr/share/doc/orva/copyright"
zcat "$ziel/usr/share/man/man1/orva.1.gz" | grep -q '^\.TH ORVA 1 '
zcat "$ziel/usr/share/doc/orva/changelog.Debian.gz" | head -n 1 | grep -q '^orva (1\.6\.7-1) '
appstreamcli validate --no-net "$metainfo"
grep -q '<release version="1.6.7"' "$metainfo"
grep -q '<value key="FileVersion">1.06.0007</value>' "$metainfo"
grep -q '<value key="CompanyName">privat</value>' "$metainfo"
grep -q '<value key="ProductName">ORVA</value>' "$metainfo"
grep -q '<value key="FileDescription">Umrechnungen von Maßeinheiten aller Art</value>' "$metainfo"
readelf -p .orva.version "$ziel/usr/bin/orva" | grep -q 'FileVersion=1.06.0007'
readelf -p .orva.version "$ziel/usr/bin/orva" | grep -q 'CompanyName=privat'

(cd "$build" && "$cpack" -G DEB -B "$ziel/paket" >/dev/null)
paket=$(ls "$ziel"/paket/orva_1.6.7-1_*.deb)
abhaengig=$(dpkg-deb -f "$paket" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins; do
    [[ "$abhaengig" == *"$p"* ]] || { echo "the package does not depend on $p: $abhaengig"; exit 1; }
done
inhalt=$(dpkg-deb -c "$paket")
for datei in ./usr/bin/orva "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/256x256/apps/$id.png" ./usr/share/man/man1/orva.1.gz ./usr/share/doc/orva/copyright \
    ./usr/share/doc/orva/changelog.Debian.gz; do
    [[ "$inhalt" == *" $datei"* ]] || { echo "the package lacks $datei"; exit 1; }
done
echo "installed and packaged: $(basename "$paket") depends on $abhaengig"
