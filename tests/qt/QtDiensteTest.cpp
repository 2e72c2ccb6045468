// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The real platform services beside the window: the busy pointer and Qt's own texts in German.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "window/qt/QtDienste.h"

namespace {

TEST(Mauszeiger, BeschaeftigtUndWiederNormal) {
    orva::QtMauszeiger zeiger;
    zeiger.Beschaeftigt();
    zeiger.Beschaeftigt();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    zeiger.Normal();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    zeiger.Normal();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(DeutscheQtTexte, KontextmenueEinesTextfeldsIstDeutsch) {
    // Loaded by the tests' main as by the program's.
    QLineEdit feld;
    std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList texte;
    for (QAction* aktion : menue->actions()) texte << aktion->text().remove('&').section('\t', 0, 0);
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Einfügen"))) << texte.join(", ").toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Alles auswählen"))) << texte.join(", ").toStdString();
    EXPECT_FALSE(texte.contains("Paste"));
}

}  // namespace
