// The program's own print path, run headless: the window model, the real printer service and the
// system clock. Messages and the mouse pointer are written to standard output, one line each.
//
//   orva_druckprobe            prints the protocol of 100 °C in K on the default printer
#include <QGuiApplication>
#include <iostream>

#include "print/SystemUhr.h"
#include "window/Aufzeichnung.h"
#include "window/Form1.h"
#include "window/qt/QtDrucker.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);

    orva::Aufzeichnung aufzeichnung(std::cout);
    orva::QtDrucker drucker;
    orva::SystemUhr uhr;
    orva::Form1 form({aufzeichnung, aufzeichnung, drucker, aufzeichnung, uhr});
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
