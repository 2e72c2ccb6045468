/*
 * Passes printer operations on to a Drucker that a separately loaded module creates. All four
 * operations first call drucker(), which goes through the folders on its first call, keeps the
 * object made by the module's factory and returns that same pointer from then on. A null pointer
 * makes the operation return false.
 */
#include "window/qt/NachgeladenerDrucker.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace orva {

NachgeladenerDrucker::NachgeladenerDrucker(QStringList ordner) : ordner_(std::move(ordner)) {}

NachgeladenerDrucker::~NachgeladenerDrucker() = default;

QStringList NachgeladenerDrucker::Standardordner() {
    const QString programm = QCoreApplication::applicationDirPath();
    return {programm, QDir(programm).filePath(QStringLiteral(ORVA_MODULORDNER))};
}

Drucker* NachgeladenerDrucker::drucker() {
    // A failed search counts too: without a module, later operations fail at once instead of going
    // through the folders again.
    if (versucht_) return drucker_.get();
    versucht_ = true;
    for (const QString& ordner : ordner_) {
        // The module stays loaded to the end of the program: the printer's code lives in it.
        QLibrary modul(QDir(ordner).filePath(QStringLiteral("orva_drucker.so")));
        // A module that does not load, or lacks the factory function below, leaves the next folder
        // its turn.
        if (!modul.load()) continue;
        using Erzeuger = Drucker* (*)();
        if (auto erzeuge = reinterpret_cast<Erzeuger>(modul.resolve("orva_drucker_neu"))) {
            drucker_.reset(erzeuge());
            break;
        }
    }
    return drucker_.get();
}

bool NachgeladenerDrucker::Schriftgroesse(int punkte) {
    Drucker* d = drucker();
    return d && d->Schriftgroesse(punkte);
}

bool NachgeladenerDrucker::Zeile(std::string_view text) {
    Drucker* d = drucker();
    return d && d->Zeile(text);
}

bool NachgeladenerDrucker::Dokumentende() {
    Drucker* d = drucker();
    return d && d->Dokumentende();
}

bool NachgeladenerDrucker::Abbrechen() {
    Drucker* d = drucker();
    return d && d->Abbrechen();
}

}  // namespace orva
