// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace orva::web {

// The model counts a text's positions in characters (code points), the page in UTF-16 code units, of which a
// character beyond U+FFFF takes two.

// The code units of the first `zeichen` characters of a UTF-8 text.
int zeichenZuEinheiten(std::string_view text, int zeichen);

// The characters that the first `einheiten` code units of a UTF-8 text hold; a character cut in its middle does not
// count.
int einheitenZuZeichen(std::string_view text, int einheiten);

}  // namespace orva::web
