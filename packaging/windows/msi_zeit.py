#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""msi_zeit.py MSI SECONDS: sets the creation and last-save times in the MSI's summary information to SECONDS since
1970, in place.

wixl writes the time it runs there and honours no SOURCE_DATE_EPOCH, and msibuild writes its own summary back over
a stream put in its place; so the two times are changed where they stand in the file. The stream is read with
msiinfo, the times' bytes are found in the file by their old value and written over, and the stream read again
must be the one intended; where the bytes are not found in one piece the installer is left as it is and this fails."""
import struct
import subprocess
import sys

ERSTELLT, GESPEICHERT = 12, 13  # PID_CREATE_DTM, PID_LASTSAVE_DTM
VT_FILETIME = 0x40
# FILETIME counts 100 ns from 1601-01-01; the Unix epoch lies 11644473600 s later.
EPOCHE_1601 = 11644473600
STROM = "\x05SummaryInformation"


def zusammenfassung(msi):
    return subprocess.run(["msiinfo", "extract", msi, STROM], check=True, capture_output=True).stdout


def zeitorte(strom):
    """The offsets in the stream of the two times' type fields."""
    # The header (28 bytes), then one FMTID (16 bytes) and the offset of its section.
    (abschnitt,) = struct.unpack_from("<I", strom, 28 + 16)
    _, anzahl = struct.unpack_from("<II", strom, abschnitt)
    orte = {}
    for i in range(anzahl):
        pid, versatz = struct.unpack_from("<II", strom, abschnitt + 8 + 8 * i)
        if pid in (ERSTELLT, GESPEICHERT):
            (typ,) = struct.unpack_from("<I", strom, abschnitt + versatz)
            if typ != VT_FILETIME:
                sys.exit(f"summary property {pid} is of type {typ:#x}, not a time")
            orte[pid] = abschnitt + versatz
    if set(orte) != {ERSTELLT, GESPEICHERT}:
        sys.exit("the summary holds no creation and last-save time")
    return sorted(orte.values())


def main():
    msi, sekunden = sys.argv[1], int(sys.argv[2])
    alt = zusammenfassung(msi)
    neu = bytearray(alt)
    orte = zeitorte(alt)
    for ort in orte:
        struct.pack_into("<Q", neu, ort + 4, (sekunden + EPOCHE_1601) * 10_000_000)
    # Both times and what lies between them, which the file holds in one piece where they share a sector.
    anfang, ende = orte[0], orte[-1] + 12
    with open(msi, "rb") as datei:
        inhalt = bytearray(datei.read())
    stelle = inhalt.find(alt[anfang:ende])
    if stelle < 0 or inhalt.find(alt[anfang:ende], stelle + 1) >= 0:
        sys.exit(f"{msi}: the summary's times are not in one piece, or more than once, in the file")
    inhalt[stelle : stelle + ende - anfang] = neu[anfang:ende]
    with open(msi, "wb") as datei:
        datei.write(inhalt)
    if zusammenfassung(msi) != neu:
        sys.exit(f"{msi}: the summary read back is not the one written")


if __name__ == "__main__":
    main()
