// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace orva {

// What changed from one text to another, told as few characters as can be: `entfernt` taken out of the old text
// at `stelle` and `eingefuegt` put in its place. Where the texts are the same, both are empty and `stelle` is their
// end.
struct Textaenderung {
    qsizetype stelle = 0;
    QString entfernt;
    QString eingefuegt;

    bool operator==(const Textaenderung&) const = default;
};

// The change from `alt` to `neu`: what both begin and end with stays out of it, but a character of two UTF-16 code
// units (an emoji, 𝄞) stays whole, as a screen reader can say no half of one.
Textaenderung unterschied(const QString& alt, const QString& neu);

}  // namespace orva
