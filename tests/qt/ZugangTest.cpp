// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// What a screen reader finds: names, descriptions, the reading order and the whole result.
#include <QAccessible>
#include "Testfenster.h"
#include "window/qt/Einpassen.h"

namespace {

using namespace testfenster;

class Zugang : public Fenster {};

TEST_F(Zugang, NamenFuerBildschirmleserUndDasErgebnisIstMarkierbar) {
    EXPECT_EQ(w(form_.Combo1)->accessibleName(), "gegebene Maßeinheit");
    EXPECT_EQ(w(form_.Combo2)->accessibleName(), "gesuchte Maßeinheit");
    EXPECT_EQ(w(form_.Text1)->accessibleName(), "Ausgangswert");
    EXPECT_EQ(w(form_.Combo3)->accessibleName(), "Ausgabeformat");
    EXPECT_EQ(w(form_.Label7)->accessibleDescription(), "Ergebnis");
    auto* ergebnis = w<QLabel>(form_.Label7);
    EXPECT_TRUE(ergebnis->textInteractionFlags() & Qt::TextSelectableByMouse);
    form_.Label7.setCaption("0,333333333333333");
    QTest::mousePress(ergebnis, Qt::LeftButton, {}, QPoint(1, ergebnis->height() / 2));
    QTest::mouseMove(ergebnis, QPoint(ergebnis->width() - 1, ergebnis->height() / 2));
    QTest::mouseRelease(ergebnis, Qt::LeftButton, {}, QPoint(ergebnis->width() - 1, ergebnis->height() / 2));
    EXPECT_EQ(ergebnis->selectedText(), "0,333333333333333");
    EXPECT_TRUE(w<QLabel>(form_.Label8)->wordWrap());
}

TEST_F(Zugang, BildschirmleserFindenFensterReihenfolgeUndErgebnis) {
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(fenster_.get());
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->role(), QAccessible::Window);
    EXPECT_EQ(fenster->text(QAccessible::Name), "ORVA V1.6.7");
    // Top to bottom, left to right, each caption just before its field.
    const std::vector<Steuerelement*> lesefolge = {
        &form_.Frame1,  &form_.Label1, &form_.Combo1, &form_.Label2,           &form_.Combo2,   &form_.Label5,
        &form_.Text1,   &form_.Label3, &form_.Label6, &form_.Combo3,           &form_.Pruefung, &form_.Command1,
        &form_.ComRoem, &form_.Frame3, &form_.Frame2, &form_.CommandProtdruck, &form_.Command5};
    ASSERT_EQ(fenster->childCount(), static_cast<int>(lesefolge.size()));
    for (int i = 0; i < fenster->childCount(); ++i) {
        EXPECT_EQ(fenster->child(i)->object(), w(*lesefolge[static_cast<std::size_t>(i)]))
            << i << " " << lesefolge[static_cast<std::size_t>(i)]->Name();
        EXPECT_EQ(fenster->indexOfChild(fenster->child(i)), i);
        EXPECT_EQ(fenster->child(i)->parent()->object(), fenster_.get());
    }
    QAccessibleInterface* kategorie = QAccessible::queryAccessibleInterface(w(form_.Frame1));
    EXPECT_EQ(kategorie->text(QAccessible::Name), "Kategorie");
    EXPECT_EQ(kategorie->child(0)->text(QAccessible::Name), QString::fromUtf8("Länge [l]"));
    EXPECT_EQ(kategorie->child(kategorie->childCount() - 1)->object(), w(form_.Label9));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w(form_.Pruefung))->text(QAccessible::Name),
              QString::fromUtf8("Prüfen"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w(form_.Command1))->text(QAccessible::Name), "GO");
    // A list's name is its text on Linux; its caption labels it.
    const auto beschriftungen = QAccessible::queryAccessibleInterface(w(form_.Combo1))->relations(QAccessible::Label);
    ASSERT_EQ(beschriftungen.size(), 1);
    EXPECT_EQ(beschriftungen[0].first->text(QAccessible::Name), QString::fromUtf8("gegebene Maßeinheit"));

    // A result longer than its field: read out whole, as name and as text.
    form_.Combo3.setListIndex(6);
    form_.Einfuegen("1E300");
    form_.Klick(form_.Command1);
    const QString ergebnis = QString::fromStdString(form_.Label7.Caption());
    ASSERT_GT(ergebnis.size(), 400);
    EXPECT_TRUE(static_cast<orva::Beschriftung*>(w(form_.Label7))->gekuerzt());
    QAccessibleInterface* anzeige = QAccessible::queryAccessibleInterface(w(form_.Label7));
    EXPECT_EQ(anzeige->role(), QAccessible::StaticText);
    EXPECT_EQ(anzeige->text(QAccessible::Name), ergebnis);
    EXPECT_EQ(anzeige->text(QAccessible::Description), "Ergebnis");
    ASSERT_NE(anzeige->textInterface(), nullptr);
    EXPECT_EQ(anzeige->textInterface()->text(0, anzeige->textInterface()->characterCount()), ergebnis);
}

}  // namespace
