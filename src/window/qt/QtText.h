// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <algorithm>
#include <string_view>

namespace orva {

// The model's texts are UTF-8.
inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The model counts the caret in characters, QString in UTF-16 units.
inline int zeichenZuIndex(const QString& text, int zeichen) {
    int i = 0;
    for (int n = 0; n < zeichen && i < text.size(); ++n) i += text.at(i).isHighSurrogate() ? 2 : 1;
    return std::min<int>(i, static_cast<int>(text.size()));
}

inline int indexZuZeichen(const QString& text, int index) {
    int zeichen = 0;
    for (int i = 0; i < index && i < text.size(); ++i)
        if (!text.at(i).isLowSurrogate()) ++zeichen;
    return zeichen;
}

}  // namespace orva
