// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The yardstick for orva's start-up: a bare Qt 6 Widgets window with the same kinds and numbers of widgets
// (3 frames, 9 labels, 5 buttons of which 2 hidden, 3 editable lists, a text box, 15 option buttons), no model,
// no fonts or colours of its own, no printing.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle("ORVA Minimal");
    fenster.setFixedSize(560, 424);

    auto* kategorie = new QGroupBox("Kategorie", &fenster);
    kategorie->setGeometry(0, 0, 161, 417);
    for (int i = 0; i < 15; ++i) {
        auto* option = new QRadioButton(QString("Kategorie %1").arg(i), kategorie);
        option->setGeometry(8, 16 + 16 * i, 145, 13);
    }
    auto* ergebnis = new QGroupBox("Ergebnis", &fenster);
    ergebnis->setGeometry(176, 160, 377, 49);
    auto* erlaeuterung = new QGroupBox("Erläuterung", &fenster);
    erlaeuterung->setGeometry(176, 208, 377, 177);

    new QLabel("Ergebnis", ergebnis);
    new QLabel("SI", ergebnis);
    new QLabel("Erläuterung", erlaeuterung);
    new QLabel("Credit", kategorie);
    for (int i = 0; i < 5; ++i) (new QLabel(QString("Beschriftung %1").arg(i), &fenster))->move(168, 16 + 32 * i);

    for (int i = 0; i < 3; ++i) {
        auto* liste = new QComboBox(&fenster);
        liste->setEditable(true);
        liste->setGeometry(280, 8 + 32 * i, 281, 21);
        liste->addItem("Eintrag");
    }
    (new QLineEdit("1", &fenster))->setGeometry(280, 72, 185, 19);
    for (int i = 0; i < 5; ++i) {
        auto* knopf = new QPushButton(QString("Knopf %1").arg(i), &fenster);
        knopf->setGeometry(176 + 100 * (i % 4), 392, 97, 25);
        knopf->setVisible(i < 3);
    }
    fenster.show();
    return QApplication::exec();
}
