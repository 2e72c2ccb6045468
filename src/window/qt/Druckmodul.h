// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLibrary>
#include <QString>
#include <memory>
#include <string_view>

#include "window/Dienste.h"

namespace orva {

// The printer the program prints with. The real one (QtDrucker) is in a library of its own, loaded with Qt's
// printing at the first print: the window opens without either. A library that cannot be loaded fails every
// step, as a printer that is not there does.
class Druckmodul : public Drucker {
public:
    explicit Druckmodul(const QString& datei);
    // Where the build and the installation put the library for the program in the given folder: by the same path
    // relative to it.
    static QString Standarddatei(const QString& programmordner);

    bool Schriftgroesse(int punkte) override;
    bool Zeile(std::string_view text) override;
    bool Dokumentende() override;
    bool Abbrechen() override;

private:
    // The real printer, loaded once; nullptr if the library or its entry cannot be loaded.
    Drucker* drucker();

    QLibrary bibliothek_;
    std::unique_ptr<Drucker> drucker_;
    bool geladen_ = false;
};

}  // namespace orva
