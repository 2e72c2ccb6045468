// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Textaenderung.h"

#include <algorithm>

namespace orva {

Textaenderung unterschied(const QString& alt, const QString& neu) {
    const qsizetype kuerzer = std::min(alt.size(), neu.size());
    qsizetype vorn = 0;
    while (vorn < kuerzer && alt[vorn] == neu[vorn]) ++vorn;
    if (vorn > 0 && alt[vorn - 1].isHighSurrogate()) --vorn;
    // The end both share, no further back than the beginning they share, in the shorter text.
    qsizetype hinten = 0;
    while (hinten < kuerzer - vorn && alt[alt.size() - 1 - hinten] == neu[neu.size() - 1 - hinten]) ++hinten;
    if (hinten > 0 && neu[neu.size() - hinten].isLowSurrogate()) --hinten;
    return {vorn, alt.mid(vorn, alt.size() - vorn - hinten), neu.mid(vorn, neu.size() - vorn - hinten)};
}

}  // namespace orva
