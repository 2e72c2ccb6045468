// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Druckmodul.h"

#include <utility>

#include "window/qt/Druckeinstieg.h"

namespace orva {

// Forwards each printing step to a printer made by an entry point in a separate library, which is
// looked up at the first step and not in this constructor. Without a printer each step returns
// false.
Druckmodul::Druckmodul(const QString& datei) : bibliothek_(datei) {}

QString Druckmodul::Standarddatei(const QString& programmordner) {
    return programmordner + QLatin1Char('/') + QString::fromUtf8(ORVA_DRUCKMODUL_RELATIV);
}

Drucker* Druckmodul::drucker() {
    // geladen_ turns true before the attempt, so a failed lookup is not repeated: later steps find
    // drucker_ still empty.
    if (!std::exchange(geladen_, true))
        if (auto neu = reinterpret_cast<NeuerDrucker>(bibliothek_.resolve(NeuerDruckerName))) drucker_.reset(neu());
    return drucker_.get();
}

bool Druckmodul::Schriftgroesse(int punkte) {
    Drucker* d = drucker();
    return d && d->Schriftgroesse(punkte);
}

bool Druckmodul::Zeile(std::string_view text) {
    Drucker* d = drucker();
    return d && d->Zeile(text);
}

bool Druckmodul::Dokumentende() {
    Drucker* d = drucker();
    return d && d->Dokumentende();
}

bool Druckmodul::Abbrechen() {
    Drucker* d = drucker();
    return d && d->Abbrechen();
}

}  // namespace orva
