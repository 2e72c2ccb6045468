// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// What a screen reader finds: names, descriptions, the reading order and the whole result.
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include "Testfenster.h"
#include "window/qt/Einpassen.h"
#include "window/qt/Textaenderung.h"
#include "window/qt/Zugang.h"

namespace orva {

void PrintTo(const Textaenderung& aenderung, std::ostream* aus) {
    *aus << aenderung.stelle << " -\"" << aenderung.entfernt.toStdString() << "\" +\""
         << aenderung.eingefuegt.toStdString() << '"';
}

}  // namespace orva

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
    // Top to bottom, left to right, each caption just before its field; of GO and the check in one place, GO, which
    // lies on top, first.
    const std::vector<Steuerelement*> lesefolge = {
        &form_.Frame1,  &form_.Label1, &form_.Combo1, &form_.Label2,           &form_.Combo2,   &form_.Label5,
        &form_.Text1,   &form_.Label3, &form_.Label6, &form_.Combo3,           &form_.Command1, &form_.Pruefung,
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

// What a screen reader asks of a focused field: the line at the caret (also at the character before the end, where
// Orca asks), the word and the character, each whole.
void erwarteGanzeZeile(QAccessibleTextInterface* text, const QString& ganz) {
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->characterCount(), ganz.size());
    for (int stelle = 0; stelle <= ganz.size(); ++stelle) {
        int anfang = -1;
        int ende = -1;
        EXPECT_EQ(text->textAtOffset(stelle, QAccessible::LineBoundary, &anfang, &ende), ganz) << stelle;
        EXPECT_EQ(anfang, 0) << stelle;
        EXPECT_EQ(ende, ganz.size()) << stelle;
    }
    // Orca reads a line as the runs of its text attributes put together: each run holds its offset, the last one
    // reaches the end.
    for (int stelle = 0; stelle < ganz.size(); ++stelle) {
        int anfang = -1;
        int ende = -1;
        text->attributes(stelle, &anfang, &ende);
        EXPECT_LE(anfang, stelle) << stelle;
        EXPECT_GT(ende, stelle) << stelle;
        EXPECT_LE(ende, ganz.size()) << stelle;
    }
}

TEST_F(Zugang, EinGetippterWertWirdGanzGelesen) {
    auto* feld = w<QLineEdit>(form_.Text1);
    feld->setFocus();
    for (const char* wert : {"12,5", "2024", "1", "0,001"}) {
        feld->selectAll();
        QTest::keyClicks(feld, wert);
        ASSERT_EQ(feldText(), wert);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
        ASSERT_NE(zugang, nullptr);
        erwarteGanzeZeile(zugang->textInterface(), wert);
    }
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(feld)->textInterface();
    feld->selectAll();
    QTest::keyClicks(feld, "12,5");
    int anfang = -1;
    int ende = -1;
    // A German number is one word, its comma inside.
    EXPECT_EQ(text->textAtOffset(0, QAccessible::WordBoundary, &anfang, &ende), "12,5");
    EXPECT_EQ(text->textAtOffset(3, QAccessible::CharBoundary, &anfang, &ende), "5");
    EXPECT_EQ(anfang, 3);
    EXPECT_EQ(ende, 4);
    EXPECT_EQ(text->textAtOffset(2, QAccessible::CharBoundary, &anfang, &ende), ",");
}

// The news of a field's text as the binding hands them on towards the screen readers: where, what removed (-) and
// what inserted (+).
std::vector<std::string>& gehoert() {
    static std::vector<std::string> nachrichten;
    return nachrichten;
}

void hoere(QAccessibleEvent* ereignis) {
    std::string nachricht;
    if (ereignis->type() == QAccessible::TextInserted) {
        const auto* neu = static_cast<QAccessibleTextInsertEvent*>(ereignis);
        nachricht = std::to_string(neu->changePosition()) + " +" + neu->textInserted().toStdString();
    } else if (ereignis->type() == QAccessible::TextRemoved) {
        const auto* weg = static_cast<QAccessibleTextRemoveEvent*>(ereignis);
        nachricht = std::to_string(weg->changePosition()) + " -" + weg->textRemoved().toStdString();
    } else if (ereignis->type() == QAccessible::TextUpdated) {
        const auto* neu = static_cast<QAccessibleTextUpdateEvent*>(ereignis);
        nachricht = std::to_string(neu->changePosition()) + " -" + neu->textRemoved().toStdString() + " +" +
                    neu->textInserted().toStdString();
    } else {
        return;
    }
    gehoert().push_back(nachricht);
}

// What the binding hands on of the news Qt gives when a field's text is written anew, as by the program after each
// key: the whole old text replaced by the whole new one. Qt hands no handler its news without a screen reader, so the
// test hands them to the binding's handler itself.
std::vector<std::string> gehoertBeiNeuemText(QObject* feld, const char* alt, const char* neu) {
    const QAccessible::UpdateHandler bindung = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(bindung);
    gehoert().clear();
    orva::reicheZugangWeiter(&hoere);
    QAccessibleTextUpdateEvent ereignis(feld, 0, QString::fromUtf8(alt), QString::fromUtf8(neu));
    if (bindung) bindung(&ereignis);
    orva::reicheZugangWeiter(nullptr);
    return gehoert();
}

TEST_F(Zugang, DerWegBleibtNachJedemEreignisEingerichtet) {
    // With no handler to listen, an event goes on to the platform, the binding's handler stepping aside for it.
    const QAccessible::UpdateHandler bindung = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(bindung);
    ASSERT_NE(bindung, nullptr);
    QAccessibleEvent ereignis(w(form_.Text1), QAccessible::NameChanged);
    bindung(&ereignis);
    const QAccessible::UpdateHandler danach = QAccessible::installUpdateHandler(bindung);
    EXPECT_EQ(danach, bindung);
}

TEST_F(Zugang, EineAenderungDesWertsWirdZeichenweiseGemeldet) {
    // Orca echoes a typed character only from the news of it inserted alone, and says what BackSpace took only from
    // the news of that deletion.
    QObject* feld = w(form_.Text1);
    using Nachrichten = std::vector<std::string>;
    EXPECT_EQ(gehoertBeiNeuemText(feld, "12,", "12,5"), Nachrichten{"3 +5"});
    EXPECT_EQ(gehoertBeiNeuemText(feld, "12,5", "12,"), Nachrichten{"3 -5"});
    EXPECT_EQ(gehoertBeiNeuemText(feld, "1,5", "12,5"), Nachrichten{"1 +2"});
    EXPECT_EQ(gehoertBeiNeuemText(feld, "12,5", "12,5"), Nachrichten{});
    // Typed over the selected value: the selection deleted, then the character.
    EXPECT_EQ(gehoertBeiNeuemText(feld, "12,5", "7"), (Nachrichten{"0 -12,5", "0 +7"}));
    // A character of two code units is never cut in half.
    EXPECT_EQ(gehoertBeiNeuemText(feld, "1\xF0\x9F\x98\x80", "1\xF0\x9F\x98\x81"),
              (Nachrichten{"1 -\xF0\x9F\x98\x80", "1 +\xF0\x9F\x98\x81"}));
    // A list's field shows whole entries: an entry is not heard as a fragment of it.
    EXPECT_EQ(gehoertBeiNeuemText(w<QComboBox>(form_.Combo1)->lineEdit(), "KiloWatt [kW]", "Watt [W]"),
              Nachrichten{"0 -KiloWatt [kW] +Watt [W]"});
}

// The change from one text to another as screen readers are told it, without any handler.
struct Aenderungsfall {
    const char* name;
    QString alt;
    QString neu;
    orva::Textaenderung erwartet;
};

void PrintTo(const Aenderungsfall& fall, std::ostream* aus) { *aus << fall.name; }

constexpr qsizetype HalbesMegabyte = qsizetype{512} * 1024;

// A megabyte of sevens with `mitte` in its middle.
QString megabyte(const QString& mitte) {
    const QString haelfte(HalbesMegabyte, QChar(u'7'));
    return haelfte + mitte + haelfte;
}

class ZugangUnterschied : public testing::TestWithParam<Aenderungsfall> {};

TEST_P(ZugangUnterschied, NurDieGeaendertenZeichen) {
    const Aenderungsfall& fall = GetParam();
    EXPECT_EQ(orva::unterschied(fall.alt, fall.neu), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZugangUnterschied,
    testing::Values(
        Aenderungsfall{"Angehaengt", "12,", "12,5", {3, "", "5"}},
        Aenderungsfall{"InDerMitteEingefuegt", "1,5", "12,5", {1, "", "2"}},
        Aenderungsfall{"AmAnfangGeloescht", "12,5", "2,5", {0, "1", ""}},
        Aenderungsfall{"InDerMitteGeloescht", "12,5", "125", {2, ",", ""}},
        Aenderungsfall{"AmEndeGeloescht", "12,5", "12,", {3, "5", ""}},
        // Of equal digits the last one goes, as BackSpace at the end takes it.
        Aenderungsfall{"VonGleichenZiffernGeloescht", "1000", "100", {3, "0", ""}},
        Aenderungsfall{"UeberDieAuswahlEingefuegt", "12,5", "1345", {1, "2,", "34"}},
        Aenderungsfall{"UeberAllesGetippt", "12,5", "7", {0, "12,5", "7"}},
        Aenderungsfall{"InsLeereFeld", "", "12,5", {0, "", "12,5"}},
        Aenderungsfall{"FeldGeleert", "12,5", "", {0, "12,5", ""}},
        Aenderungsfall{"LeerBleibtLeer", "", "", {0, "", ""}},
        Aenderungsfall{"GleicheTexte", "12,5", "12,5", {4, "", ""}},
        // U+1F600 and U+1F601 share their first code unit, U+1D11E and U+1F51E their second.
        Aenderungsfall{"EmojiGetauscht", "1\U0001F600", "1\U0001F601", {1, "\U0001F600", "\U0001F601"}},
        Aenderungsfall{"NotenschluesselGetauscht", "\U0001D11E2", "\U0001F51E2", {0, "\U0001D11E", "\U0001F51E"}},
        Aenderungsfall{"EmojiVorGleichemEingefuegt", "\U0001F600", "\U0001F601\U0001F600", {0, "", "\U0001F601"}},
        Aenderungsfall{"EmojiVerdoppelt", "\U0001F600", "\U0001F600\U0001F600", {2, "", "\U0001F600"}},
        Aenderungsfall{"NotenschluesselGeloescht", "1\U0001D11E2", "12", {1, "\U0001D11E", ""}},
        Aenderungsfall{"MegabyteMitEinerAenderung", megabyte("5"), megabyte("6"), {HalbesMegabyte, "5", "6"}}),
    [](const testing::TestParamInfo<Aenderungsfall>& info) { return std::string(info.param.name); });

// Where a screen reader (or a magnifier) is told the value field's characters stand, its caret at the start or the
// end of a value wider than the field or not.
struct Lagefall {
    const char* name;
    QString wert;
    Qt::Key caret;
    // Characters shown whole in the field, and characters outside it.
    std::vector<int> sichtbar;
    std::vector<int> verborgen;
};

void PrintTo(const Lagefall& fall, std::ostream* aus) { *aus << fall.name; }

class ZugangLage : public Fenster, public testing::WithParamInterface<Lagefall> {
protected:
    // The value pasted over the field's text as the user pastes it, then the caret moved by its key, and the field
    // drawn: it scrolls its text to the caret only when it draws.
    QLineEdit* mitWert() {
        auto* feld = w<QLineEdit>(form_.Text1);
        feld->setFocus();
        QApplication::clipboard()->setText(GetParam().wert);
        feld->selectAll();
        // From another program's clipboard: Ctrl+V goes to the program's own.
        QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(feld, GetParam().caret);
        EXPECT_EQ(feld->text().size(), GetParam().wert.size());
        feld->repaint();
        return feld;
    }
};

// The last character of a megabyte.
constexpr int Letztes = (1 << 20) - 1;

TEST_P(ZugangLage, ZeichenStehenWoSieGezeigtWerden) {
    QLineEdit* feld = mitWert();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(feld)->textInterface();
    const int mitte = feld->height() / 2;
    for (const int stelle : GetParam().sichtbar) {
        const QRect global = text->characterRect(stelle);
        const QRect zeichen(feld->mapFromGlobal(global.topLeft()), global.size());
        EXPECT_TRUE(feld->rect().contains(zeichen)) << stelle;
        // The field's own answer, where the caret goes for a click: before the character at its left edge, after
        // it at its right one.
        EXPECT_EQ(feld->cursorPositionAt(QPoint(zeichen.left() + 1, mitte)), stelle);
        EXPECT_EQ(feld->cursorPositionAt(QPoint(zeichen.right() - 1, mitte)), stelle + 1);
        EXPECT_EQ(text->offsetAtPoint(global.center()), stelle);
    }
    for (const int stelle : GetParam().verborgen) {
        const QRect global = text->characterRect(stelle);
        EXPECT_FALSE(feld->rect().intersects(QRect(feld->mapFromGlobal(global.topLeft()), global.size()))) << stelle;
    }
    EXPECT_EQ(text->offsetAtPoint(feld->mapToGlobal(QPoint(-10, mitte))), -1);
    EXPECT_EQ(text->offsetAtPoint(feld->mapToGlobal(QPoint(feld->width() + 10, mitte))), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Werte, ZugangLage,
    testing::Values(Lagefall{"KurzVonHinten", "2024", Qt::Key_End, {0, 1, 2, 3}, {}},
                    Lagefall{"KurzVonVorn", "2024", Qt::Key_Home, {0, 1, 2, 3}, {}},
                    // Beside the characters shown, one just outside the field and ones far beyond it.
                    Lagefall{"MegabyteVonVorn", megabyte(""), Qt::Key_Home, {0, 1, 2}, {100, HalbesMegabyte, Letztes}},
                    Lagefall{"MegabyteVonHinten",
                             megabyte(""),
                             Qt::Key_End,
                             {Letztes - 2, Letztes - 1, Letztes},
                             {Letztes - 100, HalbesMegabyte, 0}}),
    [](const testing::TestParamInfo<Lagefall>& info) { return std::string(info.param.name); });

TEST_F(Zugang, DieEinheitGehoertZumWert) {
    // The field's unit is said with it: the symbol beside it, not a control of its own.
    const QString einheit = w<QLabel>(form_.Label3)->text();
    ASSERT_FALSE(einheit.isEmpty());
    QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(w(form_.Text1));
    EXPECT_TRUE(feld->text(QAccessible::Description).startsWith(einheit))
        << feld->text(QAccessible::Description).toStdString();
}

TEST_F(Zugang, DieFelderDerListenWerdenGanzGelesen) {
    for (Steuerelement* liste : {&form_.Combo1, &form_.Combo2, &form_.Combo3}) {
        auto* feld = w<QComboBox>(*liste)->lineEdit();
        ASSERT_NE(feld, nullptr) << liste->Name();
        erwarteGanzeZeile(QAccessible::queryAccessibleInterface(feld)->textInterface(), feld->text());
    }
}

}  // namespace
