// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace orva {
namespace win32 {

// The model speaks UTF-8, Windows UTF-16; a byte or unit that starts no valid sequence becomes U+FFFD.
std::u16string zuUtf16(std::string_view utf8);
std::string zuUtf8(std::u16string_view utf16);

// The model counts the caret in characters, Windows in UTF-16 units: a character beyond U+FFFF takes two.
// Positions past the end stand at the end.
int zeichenZuEinheit(std::u16string_view text, int zeichen);
int einheitZuZeichen(std::u16string_view text, int einheit);

// Windows' wide characters are its UTF-16 units: a text as the W functions take it.
inline const wchar_t* breit(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

}  // namespace win32
}  // namespace orva
