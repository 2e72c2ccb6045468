// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLibrary>
#include <QString>
#include <vector>

#include "window/Seitendrucker.h"

namespace orva {

// The system's default printer through Qt and CUPS. The page is collected and handed over whole when the
// document ends: once Qt has begun painting a job it cannot be withdrawn, and abandoning must withdraw all.
// With no default printer at all every operation fails, abandoning too.
//
// How CUPS took the job is asked of libcups, loaded at the first page handed over: the program starts
// without it. A CUPS library that cannot be loaded fails the page like any other printer failure.
class QtDrucker : public Seitendrucker {
public:
    explicit QtDrucker(const QString& cupsBibliothek = QStringLiteral("cups"), int cupsVersion = 2);

protected:
    bool standarddruckerDa() override;
    bool druckeSeite(const std::vector<Druckzeile>& seite) override;

private:
    // Loads libcups and finds cupsLastError, once; false if either fails.
    bool cupsGeladen();

    QLibrary cups_;
    QFunctionPointer letzterFehler_ = nullptr;  // cupsLastError
};

}  // namespace orva
