// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The yardstick for orva's start-up: a bare Qt 6 Widgets window with the same kinds and numbers of widgets
// (3 frames, 9 labels, 5 buttons of which 2 hidden, 3 editable lists, a text box, 15 option buttons), in the three
// fonts the layout gives them and with the entries the lists hold when the window first shows (the pressure units
// given and sought, and the output formats); no model, no colours of its own, no fitting, no printing. The entries
// are written out here: this program shares nothing with orva.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

namespace {

// The layout's fonts as Debian shows them: Liberation Sans stands in for both of its families.
QFont schrift(double punkte, bool fett = false) {
    QFont f("Liberation Sans");
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

const QStringList Druckeinheiten = {
    "MegaPascal [MPa]",
    "KiloPascal [kPa]",
    "HektoPascal [hPa]=[mbar]",
    "Pascal [Pa]=[N/m²]=[kg/ms²]",
    "bar",
    "Millimeter Wassersäule [mmWS]=[kp/m²]",
    "Meter Wassersäule [mWS]",
    "Millimeter Quecksilbersäule [mmHG]=[Torr]",
    "Atmosphären [atm]",
    "Kilopond pro Quadratcm.[kp/cm²]=[at]",
    "Pound per SquareYard [lbf/yd²]",
    "Pound per SquareFoot [lbf/ft²]",
    "Pound per SquareInch [PSI]=[lbf/in²]",
    "Poundal per Squarefoot [pdl/ft²]",
    "Tons per SquareFoot [tonf/ft²]",
    "Inch of Water [H2O]",
    "Inch of Mercury [HG]",
    "Kilopond pro Quadratmm [kp/mm²]",
};

const QStringList Ausgabeformate = {
    "Extrem (bis 15 Ziffern x 10^3 Stellen)",
    "Normal (bis 7 Ziffern x 10^2 Stellen)",
    "Runden (ganzzahlig bis 11 Stellen)",
    "1 Stelle nach dem Komma",
    "2 Stellen nach dem Komma",
    "4 Stellen nach dem Komma",
    "8 Stellen nach dem Komma",
};

template <class W>
W* mitSchrift(W* widget, const QFont& f) {
    widget->setFont(f);
    return widget;
}

void baueLinks(QWidget& fenster, const QFont& klein) {
    auto* kategorie = mitSchrift(new QGroupBox("Kategorie", &fenster), klein);
    kategorie->setGeometry(0, 0, 161, 417);
    for (int i = 0; i < 15; ++i)
        mitSchrift(new QRadioButton(QString("Kategorie %1").arg(i), kategorie), klein)
            ->setGeometry(8, 16 + 16 * i, 145, 13);
    mitSchrift(new QLabel("Credit", kategorie), klein);
}

void baueRechts(QWidget& fenster, const QFont& klein, const QFont& normal, const QFont& gross) {
    auto* ergebnis = mitSchrift(new QGroupBox("Ergebnis", &fenster), klein);
    ergebnis->setGeometry(176, 160, 377, 49);
    auto* erlaeuterung = mitSchrift(new QGroupBox("Erläuterung", &fenster), klein);
    erlaeuterung->setGeometry(176, 208, 377, 177);
    mitSchrift(new QLabel("Ergebnis", ergebnis), gross);
    mitSchrift(new QLabel("SI", ergebnis), gross);
    mitSchrift(new QLabel("Erläuterung", erlaeuterung), klein);
    // Four captions of fields, and the symbol of the given unit in the larger font.
    for (int i = 0; i < 5; ++i)
        mitSchrift(new QLabel(QString("Beschriftung %1").arg(i), &fenster), i < 4 ? klein : normal)
            ->move(168, 16 + 32 * i);

    const QStringList listen[] = {Druckeinheiten, Druckeinheiten, Ausgabeformate};
    for (int i = 0; i < 3; ++i) {
        auto* liste = mitSchrift(new QComboBox(&fenster), klein);
        liste->setEditable(true);
        liste->setGeometry(280, 8 + 32 * i, 281, 21);
        liste->addItems(listen[i]);
    }
    mitSchrift(new QLineEdit("1", &fenster), klein)->setGeometry(280, 72, 185, 19);
    // "GO", "Protokoll drucken", "Beenden", and the hidden Roman "GO" and check.
    const QFont knopfschrift[] = {normal, klein, klein, normal, normal};
    for (int i = 0; i < 5; ++i) {
        auto* knopf = mitSchrift(new QPushButton(QString("Knopf %1").arg(i), &fenster), knopfschrift[i]);
        knopf->setGeometry(176 + 100 * (i % 4), 392, 97, 25);
        knopf->setVisible(i < 3);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    const QFont klein = schrift(7.8), normal = schrift(9.6), gross = schrift(13.8, true);
    // The window's font for the whole program, as orva sets it: no widget lays out in a fourth font.
    QApplication::setFont(normal);
    QWidget fenster;
    fenster.setFont(normal);
    fenster.setWindowTitle("ORVA Minimal");
    fenster.setFixedSize(560, 424);
    baueLinks(fenster, klein);
    baueRechts(fenster, klein, normal, gross);
    fenster.show();
    return QApplication::exec();
}
