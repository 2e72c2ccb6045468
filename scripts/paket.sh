#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Builds the Debian package from the release build the run command uses (build-release) and checks it with
# the tools a distribution and a software centre use: lintian without errors or warnings, no maintainer
# scripts, hardening-check on the installed program, and in the unpacked tree the license, the manual page,
# the icons and the metadata (desktop-file-validate, appstreamcli validate and compose).
#
#   ./scripts/paket.sh     leaves the package in build-release/paket/
set -euo pipefail
cd "$(dirname "$0")/.."

bau=build-release
cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVA_TESTS=OFF >/dev/null
cmake --build "$bau" -j "$(nproc)"
rm -rf "$bau/paket"
(cd "$bau" && cpack -G DEB -B "$PWD/paket" >/dev/null)
# The program's facts, as the build generated them from cmake/Programm.cmake.
# shellcheck source=/dev/null
. "$bau/generated/programm.env"
paket=$(ls "$bau"/paket/"${ORVA_PROGRAMM}_${ORVA_PAKETVERSION}"_*.deb)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

fehler=0
scheitert() {
    echo "FAILED: $*"
    fehler=1
}

# lintian, with its notes (I:) shown; it warns on stderr when run as root, which is not a finding.
befund=$(lintian --display-info --fail-on error,warning "$paket" 2>"$arbeit/lintian.err") || scheitert "lintian: $befund"
grep -E '^[EW]: ' <<<"$befund" && scheitert "lintian reports errors or warnings"
grep -v 'running with root privileges' "$arbeit/lintian.err" || true
echo "lintian $(basename "$paket"): no E: or W: lines${befund:+; notes:}"
[ -z "$befund" ] || sed 's/^/  /' <<<"$befund"

dpkg-deb -e "$paket" "$arbeit/steuerung"
for skript in preinst postinst prerm postrm config triggers; do
    [ ! -e "$arbeit/steuerung/$skript" ] || scheitert "the package has a maintainer script $skript"
done
for feld in Maintainer Homepage Section Priority Description; do
    printf '  %-11s %s\n' "$feld:" "$(dpkg-deb -f "$paket" "$feld" | head -n 1)"
done
[ "$(dpkg-deb -f "$paket" Maintainer)" = "$ORVA_BETREUER" ] || scheitert "the maintainer is not $ORVA_BETREUER"
[ "$(dpkg-deb -f "$paket" Homepage)" = "$ORVA_WEBADRESSE" ] || scheitert "the home page is not $ORVA_WEBADRESSE"
[ "$(dpkg-deb -f "$paket" Description | wc -l)" -gt 3 ] || scheitert "no extended description"

baum="$arbeit/baum"
dpkg-deb -x "$paket" "$baum"
orva="$baum/usr/bin/orva"

# hardening-check. Where it cannot answer yes from the binary, the flags are checked where they act:
# - FORTIFY_SOURCE: the only libc calls left are memcpy, memmove and memset on objects whose size the
#   compiler cannot know (std::string and std::vector storage), which fortification cannot check;
# - stack clash: probes appear only in functions with frames larger than a page, and orva has none;
# - control flow: every object of orva carries the IBT and SHSTK notes, but the linker drops them from the
#   program because Debian 12's own start files (Scrt1.o, crti.o, crtn.o) lack them, as in every Debian 12
#   program (/usr/bin/ls too).
# It exits non-zero for any answer but yes; the answers are checked one by one below.
hardening-check -v "$orva" >"$arbeit/haertung" || true
cat "$arbeit/haertung"
for ja in "Position Independent Executable: yes" "Stack protected: yes" "Read-only relocations: yes" \
    "Immediate binding: yes"; do
    grep -qF " $ja" "$arbeit/haertung" || scheitert "hardening-check does not say: $ja"
done
if ! grep -qF " Fortify Source functions: yes" "$arbeit/haertung"; then
    ungeschuetzt=$(sed -n 's/^\tunprotected: //p' "$arbeit/haertung" | sort | tr '\n' ' ')
    [ "$ungeschuetzt" = "memcpy memmove memset " ] || scheitert "unfortified calls: $ungeschuetzt"
fi
grep -qE " Stack clash protection: (yes|unknown, no -fstack-clash-protection instructions found)" \
    "$arbeit/haertung" || scheitert "stack clash protection"
# The printer library, loaded at the first print, as hardened as the program.
druckmodul=$(find "$baum/usr/lib" -name "lib$ORVA_PROGRAMM-druck.so")
[ -n "$druckmodul" ] || scheitert "the package holds no printer library"
hardening-check -v "$druckmodul" >"$arbeit/haertung-druck" || true
for ja in "Stack protected: yes" "Read-only relocations: yes" "Immediate binding: yes"; do
    grep -qF " $ja" "$arbeit/haertung-druck" || scheitert "hardening-check does not say of the printer library: $ja"
done
python3 - "$bau/compile_commands.json" <<'EOF' || scheitert "a source of orva was built without the hardening flags"
import json, sys
noetig = ["-fstack-protector-strong", "-fstack-clash-protection", "-fcf-protection", "-D_FORTIFY_SOURCE=2", "-O3"]
for eintrag in json.load(open(sys.argv[1])):
    if "/src/" in eintrag["file"]:
        fehlt = [f for f in noetig if f not in eintrag["command"].split()]
        if fehlt:
            sys.exit(f"{eintrag['file']}: {' '.join(fehlt)}")
EOF
# Every object the build compiled from ORVA's sources, in every target; the libraries of the program must
# have some, else the search looked in the wrong place.
objekte=$(find "$bau" -path '*/CMakeFiles/*.dir/*' -name '*.o' | sort) || scheitert "the search for objects failed"
for ziel in orva_logik orva_fenster orva_qt orva_druck orva; do
    grep -q "/CMakeFiles/$ziel\.dir/" <<<"$objekte" || scheitert "no objects of $ziel in $bau"
done
ohne=0
while read -r objekt; do
    [ -n "$objekt" ] || continue
    readelf -n "$objekt" | grep -q 'x86 feature: IBT, SHSTK' || { echo "  without IBT/SHSTK: $objekt"; ohne=1; }
done <<<"$objekte"
[ "$ohne" -eq 0 ] || scheitert "objects of orva without control-flow protection"
echo "control-flow notes looked for in $(grep -c . <<<"$objekte") objects"
# The program itself, by its start files: the linker names exactly Debian's three.
ohne_cet=$(cd "$bau" && eval "$(ninja -t commands src/window/qt/orva | tail -n 1 |
    sed 's| -o src/window/qt/orva | -Wl,-z,cet-report=warning -o '"$arbeit"'/orva-cet |')" 2>&1 |
    sed -n 's|^.*/\([^/]*\.o\): warning: missing IBT and SHSTK properties$|\1|p' | sort | tr '\n' ' ')
[ "$ohne_cet" = "Scrt1.o crti.o crtn.o " ] || scheitert "objects linked into orva without IBT and SHSTK: $ohne_cet"

# What the installed tree holds.
id=$ORVA_ID
doku="$baum/usr/share/doc/orva"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doku/copyright" ||
    scheitert "the copyright is not machine-readable"
grep -qx 'License: Expat' "$doku/copyright" || scheitert "the copyright names no license"
grep -qxF "Upstream-Contact: $ORVA_BETREUER" "$doku/copyright" || scheitert "the copyright names no contact"
grep -qxF "Source: $ORVA_WEBADRESSE" "$doku/copyright" || scheitert "the copyright names no home page"
while IFS= read -r zeile; do
    [ -z "$zeile" ] && continue
    grep -qxF " $zeile" "$doku/copyright" || { scheitert "the copyright lacks the license line: $zeile"; break; }
done <LICENSE
[ "$(zcat "$doku/changelog.Debian.gz" | head -n 1)" = "orva ($(dpkg-deb -f "$paket" Version)) unstable; urgency=medium" ] ||
    scheitert "the changelog does not start with this version"

handbuch="$baum/usr/share/man/man1/orva.1.gz"
warnungen=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$handbuch" 2>&1 >/dev/null)
[ -z "$warnungen" ] || scheitert "the manual page: $warnungen"
seite=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$handbuch" 2>/dev/null | tr -s " \n" "  ")
for text in "$ORVA_PROGRAMM - $ORVA_BESCHREIBUNG" "$ORVA_KONTAKT" "$ORVA_WEBADRESSE" "hat keine eigenen Optionen" \
    "liest und schreibt keine Dateien und speichert keine Einstellungen" "Standarddrucker"; do
    grep -qF "$text" <<<"$seite" || scheitert "the manual page does not say: $text"
done

for groesse in 16 24 32 48 64 128 256; do
    symbol="$baum/usr/share/icons/hicolor/${groesse}x${groesse}/apps/$id.png"
    [ "$(identify -format '%w %h %m' "$symbol" 2>/dev/null)" = "$groesse $groesse PNG" ] ||
        scheitert "no $groesse px icon"
    # Nearest neighbour keeps the drawing's colours: at most its 16 and transparency.
    [ "$(convert "$symbol" -format '%k' info:)" -le 17 ] || scheitert "the $groesse px icon is blurred"
done

eintrag="$baum/usr/share/applications/$id.desktop"
metainfo="$baum/usr/share/metainfo/$id.metainfo.xml"
ausgabe=$(desktop-file-validate "$eintrag" 2>&1) || true
[ -z "$ausgabe" ] || scheitert "desktop-file-validate: $ausgabe"
grep -qx "StartupWMClass=$ORVA_PRODUKT" "$eintrag" || scheitert "StartupWMClass is not the window class $ORVA_PRODUKT"
grep -qx "  <id>$id</id>" "$metainfo" || scheitert "the metainfo's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || scheitert "launchable"
grep -qF "<url type=\"homepage\">$ORVA_WEBADRESSE</url>" "$metainfo" || scheitert "the metainfo's home page"
appstreamcli validate --no-net "$metainfo" || scheitert "appstreamcli validate"
appstreamcli compose --origin=orva --result-root="$arbeit/katalog" "$baum" >"$arbeit/compose.log" 2>&1 ||
    { cat "$arbeit/compose.log"; scheitert "appstreamcli compose"; }
for groesse in 64x64 128x128; do
    [ -f "$arbeit/katalog/usr/share/swcatalog/icons/orva/$groesse/$id.png" ] ||
        { cat "$arbeit/compose.log"; scheitert "appstreamcli compose took no $groesse icon"; }
done
zcat "$arbeit"/katalog/usr/share/swcatalog/xml/orva.xml.gz | grep -qF "<id>$id</id>" ||
    scheitert "the composed catalogue lacks $id"

[ "$fehler" -eq 0 ] && echo "package: $paket checked"
exit "$fehler"
