// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Starts ORVA: the application, its platform services, the window model and the window that shows it; then the
// services are wired, the window loads (Form_Load) and shows.
#include <QApplication>

#include "orva/Version.h"
#include "print/SystemUhr.h"
#include "window/Form1.h"
#include "window/qt/Druckmodul.h"
#include "window/qt/QtDienste.h"
#include "window/qt/QtFenster.h"
#include "window/qt/Versionsdatensatz.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    // The program's name is its own on the accessibility bus and as its window's class on X11; the desktop ID
    // names the desktop entry, the metainfo and the window's app ID on Wayland.
    QApplication::setApplicationName(orva::versionsdatensatz::Produkt);
    QApplication::setApplicationVersion(orva::version::Text);
    QGuiApplication::setDesktopFileName(orva::versionsdatensatz::DesktopId);
    orva::ladeDeutscheQtTexte(anwendung);

    orva::QtMeldungen meldungen;
    orva::QtProgrammende ende;
    orva::Druckmodul drucker(orva::Druckmodul::Standarddatei(QCoreApplication::applicationDirPath()));
    orva::QtMauszeiger zeiger;
    orva::SystemUhr uhr;
    orva::Form1 form({meldungen, ende, drucker, zeiger, uhr});
    orva::QtFenster fenster(form);
    meldungen.zeigeUeber(&fenster);
    form.Laden();
    fenster.show();
    return QApplication::exec();
}
