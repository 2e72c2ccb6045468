// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Text16.h"

#include <cstdint>

namespace orva {
namespace win32 {

namespace {

// Converts text between UTF-8 and UTF-16 and translates positions between characters and UTF-16
// units. Both conversions run over single code points: one side decodes a code point, the other
// encodes it. Input that does not decode turns into U+FFFD, so a conversion has no failure result
// and the rest of the text still comes through. The position functions pair surrogates just as the
// decoder does, so a pair is one character and a lone half is one too.
constexpr char32_t Ersatz = 0xFFFD;

bool istHoch(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool istTief(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One character from UTF-8 at `i`, which moves past it; a byte that starts no valid sequence (a broken, overlong or
// surrogate one) gives U+FFFD and moves on by itself alone.
char32_t liesUtf8(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i++]);
    if (b0 < 0x80) return b0;
    int folge = 0;
    char32_t code = 0;
    char32_t mindestens = 0;
    if ((b0 & 0xE0) == 0xC0) {
        // `mindestens` is the smallest code that needs this length. The bytes C0 80 would decode
        // to 0, which is below 0x80, so this overlong form is refused further down.
        folge = 1, code = b0 & 0x1F, mindestens = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        folge = 2, code = b0 & 0x0F, mindestens = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        folge = 3, code = b0 & 0x07, mindestens = 0x10000;
    } else {
        return Ersatz;
    }
    // `i` is already past the first byte here, so the whole rest of the sequence must fit before
    // any of it is read.
    if (i + static_cast<std::size_t>(folge) > text.size()) return Ersatz;
    for (int k = 0; k < folge; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) return Ersatz;
        code = (code << 6) | (b & 0x3F);
    }
    if (code < mindestens || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Ersatz;
    // Only a complete, valid sequence moves `i` further. After an early return the following bytes
    // are read again, each as a possible start.
    i += static_cast<std::size_t>(folge);
    return code;
}

void schreibeUtf8(char32_t code, std::string& ziel) {
    if (code < 0x80) {
        ziel += static_cast<char>(code);
    } else if (code < 0x800) {
        ziel += static_cast<char>(0xC0 | (code >> 6));
        ziel += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        ziel += static_cast<char>(0xE0 | (code >> 12));
        ziel += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (code >> 18));
        ziel += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::u16string zuUtf16(std::string_view utf8) {
    std::u16string ziel;
    // Enough for any input: four bytes give at most two units, and a broken byte gives one.
    ziel.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = liesUtf8(utf8, i);
        if (code < 0x10000) {
            ziel += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600: the upper ten bits, 0x3D, give D83D and the lower
            // ten, 0x200, give DE00.
            ziel += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            ziel += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return ziel;
}

std::string zuUtf8(std::u16string_view utf16) {
    std::string ziel;
    // Only a first estimate: one unit can need up to three bytes, and the string grows then.
    ziel.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t c = utf16[i];
        char32_t code = c;
        if (istHoch(c) && i + 1 < utf16.size() && istTief(utf16[i + 1])) {
            code = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (istHoch(c) || istTief(c)) {
            code = Ersatz;
        }
        schreibeUtf8(code, ziel);
    }
    return ziel;
}

int zeichenZuEinheit(std::u16string_view text, int zeichen) {
    std::size_t i = 0;
    for (int n = 0; n < zeichen && i < text.size(); ++n)
        i += (istHoch(text[i]) && i + 1 < text.size() && istTief(text[i + 1])) ? 2 : 1;
    return static_cast<int>(i);
}

int einheitZuZeichen(std::u16string_view text, int einheit) {
    int zeichen = 0;
    // The negative case is cut off before the cast, which would otherwise turn it into a huge
    // position.
    const std::size_t ende = std::min(text.size(), static_cast<std::size_t>(std::max(einheit, 0)));
    // A position between the halves of a pair counts the pair as a whole: in one letter followed
    // by a pair, unit 2 gives 2 characters, as unit 3 does.
    for (std::size_t i = 0; i < ende; ++zeichen)
        i += (istHoch(text[i]) && i + 1 < text.size() && istTief(text[i + 1])) ? 2 : 1;
    return zeichen;
}

}  // namespace win32
}  // namespace orva
