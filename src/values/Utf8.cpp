// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "values/Utf8.h"

namespace orva {

std::size_t ZeichenAnzahl(std::string_view text) {
    std::size_t n = 0;
    // Each code point has exactly one byte that is not a continuation byte, so counting those
    // bytes counts characters: "aü" holds 3 bytes and gives 2.
    for (char c : text)
        if (!IstFortsetzungsbyte(c)) ++n;
    return n;
}

std::size_t ByteStelle(std::string_view text, std::size_t zeichen) {
    std::size_t i = 0;
    // Each round steps over one lead byte and its continuation bytes, so i rests on a character
    // boundary or at the end. For "aüb", index 2 gives byte 3.
    for (std::size_t n = 0; n < zeichen && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && IstFortsetzungsbyte(text[i])) ++i;
    }
    return i;
}

std::string AlsUtf8(std::uint32_t code) {
    std::string aus;
    if (code < 0x80) {
        aus += static_cast<char>(code);
    } else if (code < 0x800) {
        // The lead byte takes the top bits, each following byte six more: 0xFC (ü) becomes 0xC3
        // 0xBC.
        aus += static_cast<char>(0xC0 | (code >> 6));
        aus += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        aus += static_cast<char>(0xE0 | (code >> 12));
        aus += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        aus += static_cast<char>(0xF0 | (code >> 18));
        aus += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        aus += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (code & 0x3F));
    }
    return aus;
}

std::vector<int> ZeichenCodes(std::string_view text) {
    std::vector<int> codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot lead,
        // such as a stray continuation byte.
        const int laenge = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end of the text is also taken byte by byte, which keeps the
        // reads below within bounds.
        if (laenge == 0 || i + static_cast<std::size_t>(laenge) > text.size()) {
            codes.push_back(b);
            ++i;
            continue;
        }
        // The shifted mask strips the length marker: for 0xC3 0xBC it is 0x1F, leaving 3, and 3 *
        // 64 + 0x3C gives 252.
        int code = laenge == 1 ? b : b & (0x7F >> laenge);
        for (int k = 1; k < laenge; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        codes.push_back(code);
        i += static_cast<std::size_t>(laenge);
    }
    return codes;
}

}  // namespace orva
