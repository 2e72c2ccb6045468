// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "window/Einpassung.h"
#include "window/Steuerelement.h"

namespace orva {
namespace win32 {

// The fonts of one window at every size asked for at the dots per inch it shows, kept while it shows them (a child
// window keeps using the font it was given), and the measuring of texts in them.
class Schriften {
public:
    Schriften();
    ~Schriften();
    Schriften(const Schriften&) = delete;
    Schriften& operator=(const Schriften&) = delete;

    // The layout's font at `punkte` points and `dpi` dots per inch, with a scalable stand-in for a bitmap font.
    HFONT schrift(const Schrift& s, double punkte, int dpi);
    // The width of a text in a font, in pixels.
    int breite(HFONT font, std::u16string_view text);
    TEXTMETRICW metrik(HFONT font);
    // The measures Einpassung works with, for the layout's font at a size.
    Schriftmessung messung(const Schrift& s, int dpi);
    // Deletes the fonts made for other dots per inch than `dpi`, except those a window still holds (`gehalten`).
    void gibFrei(int dpi, const std::vector<HFONT>& gehalten);

private:
    HDC dc_;
    std::map<std::tuple<std::string, int, bool, int>, HFONT> fonts_;  // name, tenth points, bold, dpi
};

// The text broken at blanks and line ends into lines of `breite` pixels, each as long as fits; a word wider than a
// line stands on a line of its own.
std::vector<std::u16string> umbrochen(Schriften& schriften, HFONT font, std::u16string_view text, int breite);

// Whether every text fits in one line of `breite` pixels in the font.
bool passtInZeile(Schriften& schriften, HFONT font, const std::vector<std::u16string>& texte, int breite);

}  // namespace win32
}  // namespace orva
