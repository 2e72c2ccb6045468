// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// Texts are held as UTF-8; the caret and positions in a text count characters (code points).
inline bool IstFortsetzungsbyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of characters in a text.
std::size_t ZeichenAnzahl(std::string_view text);

// The byte offset where the character with this index begins (the text's size past its end).
std::size_t ByteStelle(std::string_view text, std::size_t zeichen);

// One character code as UTF-8.
std::string AlsUtf8(std::uint32_t code);

// The character codes of a text; a byte that starts no valid sequence stands for itself.
std::vector<int> ZeichenCodes(std::string_view text);

}  // namespace orva
