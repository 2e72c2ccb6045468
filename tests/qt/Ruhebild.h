// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QTest>
#include <QWidget>
#include <utility>

namespace ruhebild {

// A widget as drawn once the style's animations are over: Adwaita fades an option's circle and a caption's colour on
// timers, so that a picture taken at once shows the state before the last click. Taken again every few
// milliseconds until two in a row are equal, for a second at most.
inline QImage ruhigesBild(QWidget& w) {
    constexpr int Schritt = 30;
    constexpr int Hoechstens = 1000 / Schritt;
    QImage vorher = w.grab().toImage();
    for (int i = 0; i < Hoechstens; ++i) {
        QTest::qWait(Schritt);
        QImage jetzt = w.grab().toImage();
        if (jetzt == vorher) return jetzt;
        vorher = std::move(jetzt);
    }
    return vorher;
}

}  // namespace ruhebild
