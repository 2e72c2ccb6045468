#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Builds the Debian package from the release build the run command uses (build-release) and checks it with
# the tools a distribution and a software centre use: lintian without errors or warnings, no maintainer
# scripts, hardening-check on the installed program, and in the unpacked tree the license, the manual page,
# the icons and the metadata (desktop-file-validate, appstreamcli validate and compose). A second release build
# of the same sources in another folder (build-release2) must give the same package bit for bit; diffoscope
# says what differs when it does not.
#
#   ./scripts/paket.sh     leaves the package in build-release/paket/
set -euo pipefail
cd "$(dirname "$0")/.."

fehler=0
scheitert() {
  echo "FAILED: $*"
  fehler=1
}

# baue_paket FOLDER: a release build in FOLDER and its package in FOLDER/paket.
baue_paket() {
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVA_TESTS=OFF >/dev/null
  cmake --build "$1" -j "$(nproc)"
  rm -rf "$1/paket"
  (cd "$1" && cpack -G DEB -B "$PWD/paket" >/dev/null)
}

bau=build-release
baue_paket "$bau"
# The program's facts, as the build generated them from cmake/Programm.cmake.
# shellcheck source=/dev/null
. "$bau/generated/programm.env"
paket="$bau/paket/${ORVA_PROGRAMM}_${ORVA_PAKETVERSION}_$(dpkg --print-architecture).deb"
[ -f "$paket" ] || { echo "cpack made no $paket"; exit 1; }
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# The same package again, from another folder some minutes later: neither the folder nor the time of a build may
# reach the package (its time is the last commit's, packaging/CPackProjekt.cmake.in).
zweiter=build-release2
baue_paket "$zweiter"
if cmp "$paket" "$zweiter/paket/${paket##*/}"; then
  echo "reproducible: $zweiter/paket/${paket##*/} is the same bit for bit"
else
  diffoscope "$paket" "$zweiter/paket/${paket##*/}" || true
  scheitert "two release builds of the same sources gave different packages"
fi

# lintian, with its notes (I:) shown; it warns on stderr when run as root, which is not a finding.
befund=$(lintian --display-info --fail-on error,warning "$paket" 2>"$arbeit/lintian.err") || scheitert "lintian: $befund"
grep -E '^[EW]: ' <<<"$befund" && scheitert "lintian reports errors or warnings"
grep -v 'running with root privileges' "$arbeit/lintian.err" || true
echo "lintian $(basename "$paket"): no E: or W: lines${befund:+; notes:}"
if [ -n "$befund" ]; then
  while IFS= read -r zeile; do echo "  $zeile"; done <<<"$befund"
fi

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
# Every source of orva compiled with the hardening flags, as the build's compile commands say.
noetig='["-fstack-protector-strong", "-fstack-clash-protection", "-fcf-protection", "-D_FORTIFY_SOURCE=2", "-O3"]'
quellen=$(jq '[.[] | select(.file | contains("/src/"))] | length' "$bau/compile_commands.json")
[ "$quellen" -gt 0 ] || scheitert "the compile commands name no source of orva"
ohne_flaggen=$(jq -r --argjson noetig "$noetig" '.[] | select(.file | contains("/src/"))
  | .file as $datei | $noetig - (.command | split(" ")) | select(length > 0) | "\($datei): \(join(" "))"' \
  "$bau/compile_commands.json")
[ -z "$ohne_flaggen" ] || scheitert "sources of orva built without the hardening flags: $ohne_flaggen"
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
# The program itself, by its start files: linked once more from its objects and libraries with the linker's report
# (packaging/CMakeLists.txt), the linker names exactly Debian's three.
rm -f "$bau/packaging/orva_cet_bericht"
ohne_cet=$(cmake --build "$bau" --target orva_cet_bericht 2>&1 |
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
