// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/web/Zeichen.h"

#include <vector>

#include "values/Utf8.h"

namespace orva::web {

namespace {

// Converts text positions between characters and UTF-16 code units, walking the text from its
// start and counting one or two units for each character.
int einheitenVon(int code) { return code >= 0x10000 ? 2 : 1; }

}  // namespace

int zeichenZuEinheiten(std::string_view text, int zeichen) {
    int einheiten = 0;
    int gezaehlt = 0;
    for (const int code : ZeichenCodes(text)) {
        if (gezaehlt++ >= zeichen) break;
        einheiten += einheitenVon(code);
    }
    return einheiten;
}

int einheitenZuZeichen(std::string_view text, int einheiten) {
    int zeichen = 0;
    for (const int code : ZeichenCodes(text)) {
        einheiten -= einheitenVon(code);
        // With one unit left before a two-unit character, the rest is -1 and the character stays
        // uncounted.
        if (einheiten < 0) break;
        ++zeichen;
    }
    return zeichen;
}

}  // namespace orva::web
