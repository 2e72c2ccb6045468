// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLibrary>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/Dienste.h"

namespace orva {

// The system's default printer through Qt and CUPS. The page is collected and handed over whole when the
// document ends: once Qt has begun painting a job it cannot be withdrawn, and abandoning must withdraw all.
// With no default printer at all every operation fails, abandoning too.
//
// How CUPS took the job is asked of libcups, loaded at the first page handed over: the program starts
// without it. A CUPS library that cannot be loaded fails the page like any other printer failure.
class QtDrucker : public Drucker {
public:
    explicit QtDrucker(const QString& cupsBibliothek = QStringLiteral("cups"), int cupsVersion = 2);

    bool Schriftgroesse(int punkte) override;
    bool Zeile(std::string_view text) override;
    bool Dokumentende() override;
    bool Abbrechen() override;

private:
    struct Druckzeile {
        int punkte;  // 0: the printer's own size
        std::string text;
    };

    // Whether there is a default printer at all, asked once for the page being collected.
    bool druckerDa();
    void neueSeite();
    // Loads libcups and finds cupsLastError, once; false if either fails.
    bool cupsGeladen();

    std::vector<Druckzeile> seite_;
    int punkte_ = 0;
    std::optional<bool> druckerDa_;
    QLibrary cups_;
    QFunctionPointer letzterFehler_ = nullptr;  // cupsLastError
};

}  // namespace orva
