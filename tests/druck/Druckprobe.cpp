// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The program's own print path, run headless: the window model, the real printer service and the
// system clock. Messages and the mouse pointer are written to standard output, one line each.
//
//   orva_druckprobe            prints the protocol of 100 °C in K on the default printer
//   orva_druckprobe abbrechen  abandons a line, then prints another: only the second may reach the printer
//   orva_druckprobe ohne-cups  prints the protocol as a program would whose CUPS library cannot be loaded
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <string_view>

#include "Aufzeichnung.h"
#include "print/SystemUhr.h"
#include "window/Form1.h"
#include "window/qt/Druckmodul.h"
#include "window/qt/QtDrucker.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);

    if (argc > 1 && std::string_view(argv[1]) == "abbrechen") {
        orva::QtDrucker drucker;
        const bool ok = drucker.Schriftgroesse(12) && drucker.Zeile("Verworfen") && drucker.Abbrechen() &&
                        drucker.Zeile("Gedruckt") && drucker.Dokumentende();
        std::cout << (ok ? "ok" : "failed") << '\n';
        return 0;
    }

    const bool ohneCups = argc > 1 && std::string_view(argv[1]) == "ohne-cups";
    orva::Aufzeichnung aufzeichnung(std::cout);
    // The protocol goes through the printer library loaded as the program loads it; without CUPS, the printer
    // is made here with a CUPS library that is not there.
    std::unique_ptr<orva::Drucker> drucker;
    if (ohneCups)
        drucker = std::make_unique<orva::QtDrucker>(QStringLiteral("orva-kein-cups"));
    else
        drucker = std::make_unique<orva::Druckmodul>(QStringLiteral(ORVA_DRUCKMODUL));
    orva::SystemUhr uhr;
    orva::Form1 form({aufzeichnung, aufzeichnung, *drucker, aufzeichnung, uhr});
    form.Laden();
    form.Zeigen();
    form.Klick(form.OptTemp);
    form.Waehle(form.Combo2, 1);
    form.Einfuegen("100");
    form.Klick(form.Command1);
    form.Klick(form.CommandProtdruck);
    std::cout << "window " << orva::Zitat(form.Fenster.Caption()) << '\n';
    return 0;
}
