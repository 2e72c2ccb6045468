// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

// How a text is fitted into a control's room, whatever draws it: the size its font shrinks to, the break of a result
// onto two lines, the cut in its middle. Texts are UTF-8; the binding measures them with its own font and passes the
// measure in. Characters are counted as code points, and no cut splits one.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orva {

// The smallest size a text is shrunk to, in points; below it a text is no longer legible.
inline constexpr double Mindestgroesse = 7.0;

// A pixel above and below a field's line of text: at device pixel ratio 2 a glyph's ink reaches into it.
inline constexpr int Zeilenluft = 1;

// A UTF-8 text's width in device pixels, in the font being tried.
using Textbreite = std::function<int(std::string_view)>;

// The measures of the font at one size, in device pixels.
struct Schriftmasse {
    Textbreite breite;
    int hoehe;          // one line, from the highest ascent to the lowest descent
    int zeilenabstand;  // from one line's baseline to the next one's
};

// The measures of the control's font at a size in points.
using Schriftmessung = std::function<Schriftmasse(double groesse)>;

// Whether a label of `hoehe` pixels breaks its caption into lines at word boundaries: where its height holds two
// lines of its font, `zeilenabstand` pixels from one baseline to the next.
bool umbricht(int hoehe, int zeilenabstand);

// No glyph of a legible font is narrower than half a pixel: a text of more characters than this cannot fit `breite`
// pixels, and is not measured whole.
std::size_t hoechstensZeichen(int breite);

// The largest size from `groesse` down to Mindestgroesse, in half points, at which `passt` holds, or Mindestgroesse
// where none does; `groesse` itself where it is no larger than Mindestgroesse. A text that fits at one size fits at
// every smaller one, so a bisection of the sizes asks `passt` a few times only.
double passendeGroesse(double groesse, const std::function<bool(double)>& passt);

// Whether the text fits in one line of `breite` pixels.
bool passtInZeile(std::string_view text, const Textbreite& mass, int breite);

// The text as it fits `breite` pixels: whole, or its start and its end around "…", each as long as fits (neither
// could take one more character), the start taking the odd one.
std::string mitteGekuerzt(std::string_view text, const Textbreite& mass, int breite);

// The text broken into two lines ("\n" between them) after a group separator ('.') so that both fit `breite`
// pixels, the first line as long as fits; empty where no break does.
std::string zweiZeilen(std::string_view text, const Textbreite& mass, int breite);

// What a one-line label shows in its room.
struct Zeilenbild {
    double groesse;    // points
    std::string text;  // the text, its two lines, or its start and end around "…"
    bool geschnitten;  // cut in the middle: its tool tip shows the whole text
};

// A label's text fitted into `breite` x `hoehe` pixels: its font shrinks from `grundgroesse`; one line that still
// does not fit at the smallest size breaks after a group separator onto a second line, and only where two lines are
// not enough is it cut in the middle at Mindestgroesse, keeping a number's leading digits, which carry its value.
Zeilenbild passeZeileEin(std::string_view text, double grundgroesse, int breite, int hoehe,
                         const Schriftmessung& messung);

// The tool tip of a label whose text is cut: its own tip, then the whole text on a line of its own.
std::string tipMitText(std::string_view tip, std::string_view text);

// What a text field gives its font: a smaller size where the line does not fit, and the padding above and below.
struct Feldraum {
    std::optional<double> groesse;  // none: the font keeps its size
    int oben;
    int unten;
};

// Gives a field's text its font's whole height within the `hoehe` pixels of the field's contents: the padding a
// style sets above and below the text (`oben`, `unten`) gives way, as much as it must, and where even no padding
// leaves a line of Zeilenluft above and below too little room, the font shrinks from `groesse`.
// `zeilenhoehe` is the font's line height at a size.
Feldraum feldraum(int hoehe, double groesse, const std::function<int(double)>& zeilenhoehe, int oben, int unten);

}  // namespace orva
