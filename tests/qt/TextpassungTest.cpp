// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Every text the window shows fits its control, measured with the control's own font, at the device pixel ratio
// the process runs with (CTest runs this once plain and once on an offscreen screen of ratio 2). Only the result may
// give way: onto two lines broken after a group separator, or cut in the middle behind "…", keeping its whole text,
// and always showing its first three digits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "Aufzeichnung.h"
#include "MeldungSchliesser.h"
#include "Meldungsweg.h"
#include "window/Form1.h"
#include "window/qt/Einpassen.h"
#include "window/qt/QtDienste.h"
#include "window/qt/QtFenster.h"

namespace {

using orva::Steuerelement;
using orva::Typ;

const QString Ellipse(QChar(0x2026));
// The smallest size legible on a screen, in points: no text is shrunk below it.
constexpr double KleinsteGroesse = 7.0;

// Keeps every message the window shows, to show each once more in a real box.
class Sammler : public orva::Meldungen {
public:
    void MsgBox(std::string_view prompt, std::string_view titel) override { meldungen.emplace(prompt, titel); }
    std::set<std::pair<std::string, std::string>> meldungen;
};

// Why a control's text does not fit at the given font, or empty.
std::string unpassend(QWidget& w, bool kuerzbar, const QFont& schrift) {
    const QFontMetrics masse(schrift);
    auto zuBreit = [&](const QString& text, int breite) {
        return masse.horizontalAdvance(text) > breite ? "\"" + text.toStdString() + "\" is wider than its room" : "";
    };
    if (schrift.pointSizeF() < KleinsteGroesse) return "font below the smallest legible size";
    if (auto* label = qobject_cast<orva::Beschriftung*>(&w)) {
        const QRect flaeche = label->contentsRect();
        if (label->wordWrap()) {
            const QRect noetig =
                masse.boundingRect(QRect(0, 0, flaeche.width(), INT_MAX / 2), Qt::TextWordWrap, label->text());
            return noetig.width() <= flaeche.width() && noetig.height() <= flaeche.height()
                       ? ""
                       : "\"" + label->text().toStdString() + "\" needs more lines than it has";
        }
        const QString text = label->text();
        const QString gezeigt = label->gezeigterText();
        const QStringList zeilen = gezeigt.split('\n');
        if (zeilen.size() * (zeilen.size() == 1 ? masse.height() : masse.lineSpacing()) > flaeche.height())
            return "\"" + gezeigt.toStdString() + "\" is taller than the label";
        if (gezeigt != text) {
            if (!kuerzbar) return "\"" + text.toStdString() + "\" is shortened";
            if (!gezeigt.startsWith(text.left(3))) return "\"" + gezeigt.toStdString() + "\" lacks the first digits";
            const qsizetype schnitt = gezeigt.indexOf(Ellipse);
            if (zeilen.size() == 2 && (zeilen.join("") != text || !zeilen[0].endsWith('.')))
                return "\"" + gezeigt.toStdString() + "\" is not broken after a separator";
            if (zeilen.size() == 1 &&
                (schnitt < 0 || !text.startsWith(gezeigt.left(schnitt)) || !text.endsWith(gezeigt.mid(schnitt + 1))))
                return "\"" + gezeigt.toStdString() + "\" is not the start and the end around an ellipsis";
        }
        for (const QString& zeile : zeilen)
            if (auto fehler = zuBreit(zeile, flaeche.width()); !fehler.empty()) return fehler;
        return "";
    }
    if (auto* knopf = qobject_cast<QAbstractButton*>(&w)) {
        QStyleOptionButton art;
        art.initFrom(knopf);
        const bool option = qobject_cast<QRadioButton*>(knopf);
        const QRect inhalt = knopf->style()->subElementRect(
            option ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &art, knopf);
        return zuBreit(knopf->text(), inhalt.width());
    }
    if (auto* liste = qobject_cast<QComboBox*>(&w)) {
        // The entry shows in the list's line edit, which keeps two pixels free on either side.
        for (int i = 0; i < liste->count(); ++i)
            if (auto fehler = zuBreit(liste->itemText(i), liste->lineEdit()->width() - 4); !fehler.empty())
                return fehler;
        return "";
    }
    if (auto* rahmen = qobject_cast<QGroupBox*>(&w)) {
        // The caption stands on the frame's top line with a few pixels of line before and after it.
        return zuBreit(rahmen->title(), rahmen->width() - 3 * masse.averageCharWidth());
    }
    return "";
}

// A font that shrank is the largest that fits: at the next size up, half a point more or the layout's own, the text
// would not. A label of one line shown whole would not fit whole on one line; one on two lines or cut is left out.
std::string unnoetigKlein(QWidget& w, double grundgroesse) {
    const double groesse = w.font().pointSizeF();
    if (groesse >= grundgroesse) return "";
    QFont groesser = w.font();
    groesser.setPointSizeF(std::min(groesse + 0.5, grundgroesse));
    bool passt = false;
    if (auto* label = qobject_cast<orva::Beschriftung*>(&w); label && !label->wordWrap()) {
        if (label->gezeigterText() != label->text()) return "";
        const QFontMetrics masse(groesser);
        const QRect flaeche = label->contentsRect();
        passt = masse.height() <= flaeche.height() && masse.horizontalAdvance(label->text()) <= flaeche.width();
    } else {
        passt = unpassend(w, false, groesser).empty();
    }
    return passt ? "shrunk to " + std::to_string(groesse) + " points, yet it fits at " +
                       std::to_string(groesser.pointSizeF())
                 : "";
}

// The cut shows as much as fits: the start and the end around "…" fit, and neither could take one more character.
TEST(Schnitt, ZeigtSovielWiePasst) {
    struct Fall {
        const char* name;
        const char* text;
        int breite;
    };
    const Fall faelle[] = {
        {"Zahl_schmal", "997.944.200.000.000.000.000.000.000.000.000.000,00000000", 60},
        {"Zahl_mittel", "997.944.200.000.000.000.000.000.000.000.000.000,00000000", 150},
        {"Zahl_breit", "997.944.200.000.000.000.000.000.000.000.000.000,00000000", 300},
        {"Exponent", "1,79769313486231E+308", 50},
        {"Buchstaben_ungleich_breit", "WWWWiiiiWWWWiiiiWWWWiiii", 90},
        {"Roemisch", "MMMDCCCLXXXVIII", 40},
    };
    const QFontMetrics masse{QFont("Liberation Sans", 9)};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString text = QString::fromUtf8(f.text);
        const QString gezeigt = orva::mitteGekuerzt(text, masse, f.breite);
        ASSERT_LT(gezeigt.size(), text.size());
        EXPECT_LE(masse.horizontalAdvance(gezeigt), f.breite);
        const qsizetype schnitt = gezeigt.indexOf(Ellipse);
        ASSERT_GE(schnitt, 0);
        const qsizetype vorn = schnitt;
        const qsizetype hinten = gezeigt.size() - schnitt - 1;
        EXPECT_TRUE(text.startsWith(gezeigt.left(vorn)));
        EXPECT_TRUE(text.endsWith(gezeigt.mid(schnitt + 1)));
        EXPECT_GE(vorn, hinten);
        // One more character at either side would not fit.
        EXPECT_GT(masse.horizontalAdvance(text.left(vorn + 1) + Ellipse + text.right(hinten)), f.breite);
        EXPECT_GT(masse.horizontalAdvance(text.left(vorn) + Ellipse + text.right(hinten + 1)), f.breite);
    }
    EXPECT_EQ(orva::mitteGekuerzt("123", masse, 1000), "123");
}

// Wide letters at one end and narrow ones at the other, cut to every width from a few letters to nearly all: after
// the even share, the narrow side can often take more than the wide one, and takes it.
TEST(Schnitt, JedeSeiteNimmtWasPasst) {
    const QFontMetrics masse{QFont("Liberation Sans", 9)};
    for (const QString& text :
         {QString("WWWWWWWWWWWWWWWWiiiiiiiiiiiiiiii"), QString("iiiiiiiiiiiiiiiiWWWWWWWWWWWWWWWW")}) {
        for (int breite = 20; breite < masse.horizontalAdvance(text); ++breite) {
            SCOPED_TRACE(text.toStdString() + " in " + std::to_string(breite) + " pixels");
            const QString gezeigt = orva::mitteGekuerzt(text, masse, breite);
            const qsizetype vorn = gezeigt.indexOf(Ellipse);
            ASSERT_GE(vorn, 0);
            const qsizetype hinten = gezeigt.size() - vorn - 1;
            ASSERT_LE(masse.horizontalAdvance(gezeigt), breite);
            EXPECT_GT(masse.horizontalAdvance(text.left(vorn + 1) + Ellipse + text.right(hinten)), breite);
            EXPECT_GT(masse.horizontalAdvance(text.left(vorn) + Ellipse + text.right(hinten + 1)), breite);
        }
    }
}

// Where no size fits, the text gets the smallest legible one, not less.
TEST(Groesse, NieKleinerAlsSiebenPunkte) {
    QFont schrift("Liberation Sans");
    schrift.setPointSizeF(12);
    EXPECT_EQ(orva::passendeGroesse(schrift, [](const QFont&) { return false; }), KleinsteGroesse);
    EXPECT_EQ(orva::passendeGroesse(schrift, [](const QFont& probe) { return probe.pointSizeF() <= 8.0; }), 8.0);
}

class Textpassung : public testing::Test {
protected:
    void SetUp() override {
        fenster_ = std::make_unique<orva::QtFenster>(form_);
        form_.Laden();
        fenster_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
        RecordProperty("device_pixel_ratio", QString::number(fenster_->devicePixelRatioF()).toStdString());
    }

    void pruefe(const Steuerelement& e, const std::string& lage) {
        QWidget* w = fenster_->widget(e);
        if (!w->isVisible()) return;
        EXPECT_EQ(unpassend(*w, &e == &form_.Label7, w->font()), "") << e.Name() << " at " << lage;
        EXPECT_EQ(unnoetigKlein(*w, e.gestalt().schrift.groesse), "") << e.Name() << " at " << lage;
    }

    void pruefeAlle(const std::string& lage) {
        for (const Steuerelement* e : form_.Steuerelemente())
            if (e != &form_.Fenster && e != &form_.Text1) pruefe(*e, lage);
    }

    std::vector<Steuerelement*> kategorien() {
        std::vector<Steuerelement*> optionen;
        for (Steuerelement* e : form_.Steuerelemente())
            if (e->typ() == Typ::Optionsfeld) optionen.push_back(e);
        return optionen;
    }

    void rechne(const std::string& wert) { meldungsweg::rechne(form_, wert); }

    Sammler sammler_;
    std::ostringstream protokoll_;
    orva::Aufzeichnung aufzeichnung_{protokoll_};
    orva::Form1 form_{{sammler_, aufzeichnung_, aufzeichnung_, aufzeichnung_, aufzeichnung_}};
    std::unique_ptr<orva::QtFenster> fenster_;
};

// Every category with every unit's text and symbol, every output format, and results from the smallest to the
// largest each format shows: one, 1E300 and 1E-300 (a result of over 400 characters in the last format), the
// largest double, the largest single, the largest whole number of the rounding format.
TEST_F(Textpassung, JedeKategorieJedeEinheitJedesFormat) {
    const std::string werte[] = {"1", "1E300", "1E-300", "1,79769313486231E308", "3,4E38", "99999999999"};
    for (Steuerelement* kategorie : kategorien()) {
        if (kategorie == &form_.OptRoem) continue;
        form_.Klick(*kategorie);
        const std::string name = kategorie->Name();
        pruefeAlle(name);
        const int gegebene = form_.Combo1.ListCount();
        const int gesuchte = form_.Combo2.ListCount();
        for (int i = 0; i < gegebene; ++i) {
            form_.Waehle(form_.Combo1, i);
            pruefe(form_.Label3, name + " given " + form_.Combo1.List(i));
        }
        for (int format = 0; format < form_.Combo3.ListCount(); ++format) {
            for (int i = 0; i < gegebene; ++i) {
                form_.Waehle(form_.Combo1, i);
                for (int j = 0; j < gesuchte; ++j) {
                    form_.Waehle(form_.Combo2, j);
                    pruefe(form_.Label4, name + " sought " + form_.Combo2.List(j));
                    for (const std::string& wert : werte) {
                        form_.Waehle(form_.Combo3, format);
                        rechne(wert);
                        std::string fall = name;
                        fall.append(" ").append(wert).append(" from ").append(form_.Combo1.List(i));
                        fall.append(" to ").append(form_.Combo2.List(j)).append(" in format ");
                        pruefe(form_.Label7, fall + std::to_string(format));
                    }
                }
            }
        }
        pruefeAlle(name + " after the results");
    }
}

// A result cut in the middle shows its whole text in its tool tip, after the tip's own text.
TEST_F(Textpassung, GeschnittenesErgebnisGanzImTip) {
    form_.Klick(form_.OptLaenge);
    form_.Waehle(form_.Combo3, form_.Combo3.ListCount() - 1);
    // Eight places after the comma: 1E300 written out in over 400 characters.
    rechne("1E300");
    auto* ergebnis = qobject_cast<orva::Beschriftung*>(fenster_->widget(form_.Label7));
    ASSERT_NE(ergebnis, nullptr);
    ASSERT_TRUE(ergebnis->gezeigterText().contains(Ellipse)) << ergebnis->gezeigterText().toStdString();
    const QString ganz = QString::fromStdString(form_.Label7.Caption());
    ASSERT_GT(ganz.size(), 400);
    const QPoint mitte = ergebnis->rect().center();
    QHelpEvent anfrage(QEvent::ToolTip, mitte, ergebnis->mapToGlobal(mitte));
    QApplication::sendEvent(ergebnis, &anfrage);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString tip = QToolTip::text();
    EXPECT_TRUE(tip.startsWith(QString::fromStdString(form_.Label7.ToolTipText()))) << tip.toStdString();
    EXPECT_TRUE(tip.endsWith("\n" + ganz)) << tip.toStdString();
    QToolTip::hideText();
}

// The Roman numerals of 1 to 3999, the longest MMMDCCCLXXXVIII among them, both ways and through the check.
TEST_F(Textpassung, RoemischeZahlenInBeideRichtungen) {
    form_.Klick(form_.OptRoem);
    pruefeAlle("Roman");
    form_.Waehle(form_.Combo1, 0);
    form_.Waehle(form_.Combo2, 1);
    pruefeAlle("decimal to Roman");
    for (int zahl = 1; zahl < 4000; ++zahl) {
        rechne(std::to_string(zahl));
        pruefe(form_.Label7, std::to_string(zahl));
    }
    EXPECT_EQ(form_.Label7.Caption(), "MMMCMXCIX");
    form_.Waehle(form_.Combo1, 1);
    form_.Waehle(form_.Combo2, 0);
    for (const char* zahl : {"MMMDCCCLXXXVIII", "IIII", "MMMM"}) {
        rechne(zahl);
        pruefeAlle(std::string("Roman to decimal ") + zahl);
    }
    form_.Klick(form_.Pruefung);
    pruefeAlle("after the check");
    // Leaving the category with an unchecked numeral keeps the check button under GO.
    form_.Waehle(form_.Combo1, 1);
    form_.Waehle(form_.Combo2, 0);
    rechne("MMMDCCCLXXXVIII");
    form_.Klick(form_.OptLaenge);
    pruefeAlle("length after Roman");
}

// Every message the window can show: wide enough for its title in a title bar, in the window's font, with its
// prompt whole and OK for both Return and Escape.
TEST_F(Textpassung, JedeMeldungZeigtIhrenTitelGanz) {
    meldungsweg::zeigeJedeMeldung(form_, aufzeichnung_);
    ASSERT_GE(sammler_.meldungen.size(), 8u);

    orva::QtMeldungen meldungen;
    meldungen.zeigeUeber(fenster_.get());
    const QFont fensterschrift = fenster_->font();
    QFont titelschrift = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titelschrift.setBold(true);
    for (const auto& meldung : sammler_.meldungen) {
        const std::string& prompt = meldung.first;
        int geprueft = 0;
        MeldungSchliesser schliesser([&](QMessageBox& box) {
            ++geprueft;
            const QFontMetrics titelmasse(titelschrift);
            // A title bar holds at least a close button beside the title, and a window manager keeps some room.
            EXPECT_GE(box.width(), titelmasse.horizontalAdvance(box.windowTitle()) + 3 * titelmasse.height())
                << box.windowTitle().toStdString();
            EXPECT_EQ(box.font().family(), fensterschrift.family());
            EXPECT_EQ(box.font().pointSizeF(), fensterschrift.pointSizeF());
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Ok));
            EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::Ok));
            for (QLabel* label : box.findChildren<QLabel*>()) {
                if (label->text() != box.text()) continue;
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                    << prompt;
            }
        });
        meldungen.MsgBox(prompt, meldung.second);
        EXPECT_EQ(geprueft, 1) << prompt;
    }
}

}  // namespace
