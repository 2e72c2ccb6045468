// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/QtDienste.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTranslator>

#include "window/qt/QtText.h"

namespace orva {

namespace {

// Squares a line high for the title bar's icon and its buttons (minimise, close, the window manager's others), with
// the room between them.
constexpr int TitelleistenFelder = 6;

}  // namespace

int titelleistenbreite(const QString& titel) {
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    schrift.setBold(true);
    const QFontMetrics masse(schrift);
    return masse.horizontalAdvance(titel) + TitelleistenFelder * masse.height();
}

void QtMeldungen::MsgBox(std::string_view prompt, std::string_view titel) {
    QWidget* fenster = fenster_ ? fenster_ : QApplication::activeWindow();
    const QString ueberschrift = qs(titel.empty() ? Anwendungstitel : titel);
    QMessageBox box(QMessageBox::NoIcon, ueberschrift, qs(prompt), QMessageBox::Ok, fenster);
    box.setTextFormat(Qt::PlainText);
    if (fenster) {
        box.setFont(fenster->font());
        box.setPalette(fenster->palette());
    }
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // The title carries the error's number and meaning or the web address: a box only as wide as its prompt would
    // have the window manager shorten it.
    if (auto* raster = qobject_cast<QGridLayout*>(box.layout()))
        raster->addItem(new QSpacerItem(titelleistenbreite(ueberschrift), 0, QSizePolicy::Minimum), raster->rowCount(),
                        0, 1, raster->columnCount());
    box.exec();
}

void QtProgrammende::Beenden() { QCoreApplication::exit(0); }

void QtMauszeiger::Beschaeftigt() {
    if (beschaeftigt_) return;
    beschaeftigt_ = true;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtMauszeiger::Normal() {
    if (!beschaeftigt_) return;
    beschaeftigt_ = false;
    QApplication::restoreOverrideCursor();
}

bool ladeDeutscheQtTexte(QCoreApplication& anwendung) {
    auto* uebersetzer = new QTranslator(&anwendung);
    if (!uebersetzer->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}

}  // namespace orva
