// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/QtDrucker.h"

#include <cups/cups.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "orva/Programm.h"
#include "window/qt/Druckeinstieg.h"
#include "window/qt/QtText.h"

namespace orva {

QtDrucker::QtDrucker(const QString& cupsBibliothek, int cupsVersion) : cups_(cupsBibliothek, cupsVersion) {}

bool QtDrucker::cupsGeladen() {
    if (!letzterFehler_ && cups_.load()) letzterFehler_ = cups_.resolve("cupsLastError");
    return letzterFehler_ != nullptr;
}

bool QtDrucker::standarddruckerDa() { return !QPrinterInfo::defaultPrinter().isNull(); }

bool QtDrucker::druckeSeite(const std::vector<Druckzeile>& seite) {
    const QPrinterInfo ziel = QPrinterInfo::defaultPrinter();
    if (ziel.isNull()) return false;

    // Without libcups the outcome could not be told: nothing is handed over.
    if (!cupsGeladen()) return false;

    QPrinter printer(ziel, QPrinter::HighResolution);
    printer.setDocName(qs(programm::Produkt));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QFont druckerschrift = painter.font();
    const int seitenhoehe = painter.viewport().height();
    int oben = 0;
    bool gemalt = true;
    for (const Druckzeile& zeile : seite) {
        QFont schrift = druckerschrift;
        if (zeile.punkte > 0) schrift.setPointSize(zeile.punkte);
        painter.setFont(schrift);
        const QFontMetrics masse = painter.fontMetrics();
        if (oben > 0 && oben + masse.height() > seitenhoehe) {
            gemalt = printer.newPage() && gemalt;
            oben = 0;
        }
        painter.drawText(0, oben + masse.ascent(), qs(zeile.text));
        oben += masse.lineSpacing();
    }
    gemalt = painter.end() && gemalt;
    // Qt reports success even when CUPS refused the job or the scheduler was gone; libcups keeps the
    // outcome of the hand-over for this thread.
    using LetzterFehler = decltype(&::cupsLastError);
    return gemalt && reinterpret_cast<LetzterFehler>(letzterFehler_)() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace orva

orva::Drucker* orva_neuer_drucker() { return new orva::QtDrucker(); }
