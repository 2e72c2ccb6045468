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

bool QtDrucker::druckerDa() {
    if (!druckerDa_) druckerDa_ = !QPrinterInfo::defaultPrinter().isNull();
    return *druckerDa_;
}

void QtDrucker::neueSeite() {
    seite_.clear();
    druckerDa_.reset();
}

bool QtDrucker::Schriftgroesse(int punkte) {
    if (!druckerDa() || punkte <= 0) return false;
    punkte_ = punkte;
    return true;
}

bool QtDrucker::Zeile(std::string_view text) {
    if (!druckerDa()) return false;
    seite_.push_back({punkte_, std::string(text)});
    return true;
}

bool QtDrucker::Abbrechen() {
    // Without any printer there is no document to abandon; nothing has reached a printer yet otherwise.
    if (!druckerDa()) return false;
    neueSeite();
    return true;
}

bool QtDrucker::Dokumentende() {
    const std::vector<Druckzeile> seite = std::move(seite_);
    neueSeite();
    // The default printer may have changed while the page was collected; the page goes to the current one.
    const QPrinterInfo ziel = QPrinterInfo::defaultPrinter();
    if (ziel.isNull()) return false;
    if (seite.empty()) return true;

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
