// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The point-to-comma rule: the first point of a typed number becomes its decimal comma.
#include "conversion/KommaStattPunkt.h"

#include "values/Fehler.h"
#include "values/Utf8.h"

namespace orva {

std::string ErsterPunktAlsKomma(KommaStattPunkt& modul, std::string_view text) {
    modul.arbeitstext = Wert(std::string(text));
    const std::size_t byte = text.find('.');
    long position = 0;  // counted in characters from 1; 0: no point
    if (byte != std::string_view::npos) position = static_cast<long>(ZeichenAnzahl(text.substr(0, byte))) + 1;
    // The position is held in 16 bits.
    if (position > 32767) throw Fehler(Ueberlauf);
    modul.punktPosition = static_cast<std::int16_t>(position);
    if (modul.punktPosition > 0) {
        std::string ersetzt(text);
        ersetzt[byte] = ',';
        modul.arbeitstext = Wert(std::move(ersetzt));
    }
    return modul.arbeitstext.text();
}

}  // namespace orva
