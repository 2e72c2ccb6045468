// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// A long random walk of user input through the real widgets on the offscreen platform, delivered as the
// window system delivers it (so a modal message box blocks the window behind it): mouse clicks anywhere in
// the window, on hidden and covered controls too, picks and typing in the lists, keys of any code, pastes
// up to a megabyte and bytes that are no UTF-8 through the clipboard, focus moves with Tab and the arrow
// keys, message boxes answered while keys repeat, printing with no printer, and the end by "Beenden" or
// the close box. After every event the widgets must show exactly what the model holds.
//
// Longer or other walks: ORVA_FENSTERWEG_SCHRITTE=<events> ORVA_FENSTERWEG_SAAT=<seed> orva_qt_tests
// --gtest_filter='Fensterweg*'; a failure names its seed and step and lists the events that led there.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "../Pruefhilfen.h"
#include "print/SystemUhr.h"
#include "window/Form1.h"
#include "window/qt/QtDienste.h"
#include "window/qt/QtDrucker.h"
#include "window/qt/QtFenster.h"
#include "window/qt/QtText.h"

namespace orva {
namespace {

class Weg;

// Message boxes: mostly only noted; now and then a real modal box, answered by the walk while it is open.
class WegMeldungen : public Meldungen {
public:
    explicit WegMeldungen(Weg& weg) : weg_(weg) {}
    void MsgBox(std::string_view prompt, std::string_view titel) override;

private:
    Weg& weg_;
    QtMeldungen echt_;
};

class WegEnde : public Programmende {
public:
    void Beenden() override { ++beendet; }
    int beendet = 0;
};

class Weg {
public:
    explicit Weg(std::uint64_t saat) : saat_(saat), zufall_(saat) {}

    void gehe(long schritte) {
        while (schritt_ < schritte && !gescheitert_) sitzung(schritte);
    }

    long schritte() const { return schritt_; }
    long sitzungen() const { return sitzungen_; }
    long boxen() const { return boxen_; }
    // How often each message was shown, by its prompt.
    std::map<QString, long> meldungen;

    // Called inside a real message box's event loop: events for the box and the window behind it.
    void antworte();
    bool echteBox() { return chance(150); }
    void notiere(const QString& ereignis) {
        if (protokoll_.size() == 40) protokoll_.pop_front();
        protokoll_.push_back(QString::number(schritt_) + ": " + ereignis);
    }
    void neueBox() {
        ++boxen_;
        antworten_ = 0;
    }

private:
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }
    bool chance(int promille) { return zahl(0, 999) < promille; }

    void sitzung(long schritte) {
        ++sitzungen_;
        ende_ = WegEnde();
        form_ = std::make_unique<Form1>(Dienste{meldungen_, ende_, drucker_, zeiger_, uhr_});
        fenster_ = std::make_unique<QtFenster>(*form_);
        form_->Laden();
        fenster_->show();
        QCoreApplication::processEvents();
        const long bis = schritt_ + zahl(1, 4000);
        while (!form_->Beendet() && schritt_ < bis && schritt_ < schritte && !gescheitert_) {
            ++schritt_;
            ereignis();
            QCoreApplication::processEvents();
            pruefe();
        }
        if (!gescheitert_ && !form_->Beendet()) {
            ++schritt_;
            notiere("close box");
            fenster_->close();
            pruefe();
        }
        if (!gescheitert_ && ende_.beendet != 1)
            melde("the program ended " + QString::number(ende_.beendet) + " times in one session");
        while (QWidget* popup = QApplication::activePopupWidget())
            if (!popup->close()) break;
        fenster_.reset();
        form_.reset();
        QCoreApplication::processEvents();
    }

    void melde(const QString& was) {
        QString weg;
        for (const QString& e : protokoll_) weg += "    " + e + '\n';
        gescheitert_ = true;
        ADD_FAILURE() << was.toStdString() << "\n  seed " << saat_ << ", step " << schritt_ << ", last events:\n"
                      << weg.toStdString();
    }

    QWindow* fensterWindow() { return fenster_->windowHandle(); }

    QWidget* w(const Steuerelement& e) { return fenster_->widget(e); }

    Steuerelement& beliebigesElement() {
        const auto& alle = form_->Steuerelemente();
        return *alle[static_cast<std::size_t>(zahl(0, static_cast<int>(alle.size()) - 1))];
    }

    void ereignis() {
        // One step's event, drawn by its share of 100 steps.
        struct Ereignisart {
            int anteil;
            void (Weg::*tue)();
        };
        static constexpr Ereignisart Ereignisarten[] = {
            // Second to keys: half on a control's place, hidden and covered ones too, half anywhere, for the rules of
            // who takes a click; the option buttons change the category.
            {25, &Weg::klicke},
            // Opening a list is one step and picking in it another; in between, other events meet the open popup.
            {10, &Weg::waehle},
            // Rare: typed text leaves the list without a unit, and no "GO" converts until an entry is picked again.
            {5, &Weg::tippeInListe},
            // The most: Text1's key filter, the comma rule and the caret, and the keys of lists and option buttons,
            // hold the most states.
            {28, &Weg::tippe},
            // Fewer than keys: each paste replaces the whole text, and three in a hundred are up to a megabyte.
            {8, &Weg::fuegeEin},
            // Tab and the arrows bring the keys to every control, and the arrows walk the categories.
            {12, &Weg::bewegeFokus},
            // Each print with no printer shows a message, now and then a real box; more would make boxes the walk.
            {5, &Weg::drucke},
            // Often enough that the values typed are converted in every category.
            {6, &Weg::rechne},
            // The least, so that a session lives long enough to reach deep states; clicks on Beenden's place and
            // Return on it end sessions too.
            {1, &Weg::ende},
        };
        static_assert([] {
            int summe = 0;
            for (const Ereignisart& e : Ereignisarten) summe += e.anteil;
            return summe;
        }() == 100);
        int art = zahl(0, 99);
        for (const Ereignisart& e : Ereignisarten) {
            if (art < e.anteil) {
                (this->*e.tue)();
                return;
            }
            art -= e.anteil;
        }
    }

    // A key to the window, one in ten held down.
    void tippe() { taste(fensterWindow(), chance(100)); }
    void drucke() { klickeAuf(form_->CommandProtdruck); }
    // "GO", or a click into the value's field, which empties the result.
    void rechne() { klickeAuf(chance(500) ? form_->Command1 : form_->Text1); }
    // "Beenden", or the close box; else nothing.
    void ende() {
        if (chance(400)) {
            klickeAuf(form_->Command5);
        } else if (chance(300)) {
            notiere("close box");
            fenster_->close();
        }
    }

    static void maus(QWindow* fenster, QPoint punkt, Qt::MouseButton knopf) {
        QTest::mouseClick(fenster, knopf, {}, punkt);
    }

    // A click on a control's place: it takes the click only if nothing hides or covers it.
    void klickeAuf(Steuerelement& e) {
        QWidget* widget = w(e);
        QPoint innen = widget->rect().center();
        if (e.typ() == Typ::Optionsfeld) innen = QPoint(8, widget->height() / 2);  // the circle
        notiere(QString("click on ") + e.Name() + (e.Visible() ? "" : " (hidden)"));
        maus(fensterWindow(), widget->mapTo(fenster_.get(), innen), Qt::LeftButton);
    }

    void klicke() {
        if (chance(500)) {
            klickeAuf(beliebigesElement());
            return;
        }
        const QPoint punkt(zahl(0, fenster_->width() - 1), zahl(0, fenster_->height() - 1));
        const Qt::MouseButton knopf = chance(100) ? Qt::RightButton : chance(50) ? Qt::MiddleButton : Qt::LeftButton;
        notiere(QString("mouse %1 at %2,%3").arg(int(knopf)).arg(punkt.x()).arg(punkt.y()));
        maus(fensterWindow(), punkt, knopf);
    }

    QComboBox* beliebigeListe() {
        Steuerelement* listen[] = {&form_->Combo1, &form_->Combo2, &form_->Combo3};
        return qobject_cast<QComboBox*>(w(*listen[zahl(0, 2)]));
    }

    // Opens a list's popup with the mouse or the keyboard and picks an entry in it, or lets it close.
    void waehle() {
        auto* popup = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
        if (!popup || !popup->isVisible()) {
            QComboBox* liste = beliebigeListe();
            // By the keyboard when the list has it, otherwise by a click on its arrow.
            if (QApplication::focusWidget() == liste || QApplication::focusWidget() == liste->lineEdit()) {
                notiere(QString("open list %1 by key").arg(liste->accessibleName()));
                if (chance(500))
                    QTest::keyClick(fensterWindow(), Qt::Key_F4);
                else
                    QTest::keyClick(fensterWindow(), Qt::Key_Down, Qt::AltModifier);
            } else {
                notiere(QString("open list %1 by its arrow").arg(liste->accessibleName()));
                maus(fensterWindow(), liste->mapTo(fenster_.get(), QPoint(liste->width() - 6, liste->height() / 2)),
                     Qt::LeftButton);
            }
            return;
        }
        QWidget* ansicht = popup->viewport();
        if (popup->model()->rowCount() > 0 && chance(600)) {
            // A click on an entry where the popup shows it; the keys below scroll to the others.
            const QPoint punkt(zahl(0, ansicht->width() - 1), zahl(0, ansicht->height() - 1));
            notiere(QString("pick entry %1").arg(popup->indexAt(punkt).row()));
            maus(ansicht->window()->windowHandle(), ansicht->mapTo(ansicht->window(), punkt), Qt::LeftButton);
        } else {
            const Qt::Key tasten[] = {Qt::Key_Down,     Qt::Key_Up,  Qt::Key_Return, Qt::Key_Escape,
                                      Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home,   Qt::Key_Down};
            const Qt::Key t = tasten[zahl(0, 7)];
            notiere(QString("key %1 in the open list").arg(int(t), 0, 16));
            QTest::keyClick(ansichtFenster(popup), t);
        }
    }

    static QWindow* ansichtFenster(QWidget* widget) { return widget->window()->windowHandle(); }

    void tippeInListe() {
        QComboBox* liste = beliebigeListe();
        if (QApplication::focusWidget() != liste && QApplication::focusWidget() != liste->lineEdit()) {
            notiere("click into a list's text field");
            maus(fensterWindow(), liste->mapTo(fenster_.get(), QPoint(8, liste->height() / 2)), Qt::LeftButton);
            return;
        }
        const QString text = kurzerText();
        notiere("type into the list: " + text.left(40));
        for (QChar c : text) sende(fensterWindow(), Qt::Key_unknown, {}, QString(c), false);
    }

    static void sende(QWindow* fenster, int key, Qt::KeyboardModifiers mod, const QString& text, bool wiederholt) {
        qt_handleKeyEvent(fenster, QEvent::KeyPress, key, mod, text, wiederholt);
        qt_handleKeyEvent(fenster, QEvent::KeyRelease, key, mod, text, wiederholt);
    }

    // A key of any code to whatever has the keyboard, now and then held down.
    void taste(QWindow* fenster, bool gehalten) {
        static const int tasten[] = {Qt::Key_0,         Qt::Key_1,      Qt::Key_5,    Qt::Key_9,      Qt::Key_Comma,
                                     Qt::Key_Period,    Qt::Key_M,      Qt::Key_X,    Qt::Key_I,      Qt::Key_V,
                                     Qt::Key_C,         Qt::Key_A,      Qt::Key_Z,    Qt::Key_Minus,  Qt::Key_Space,
                                     Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,    Qt::Key_Left,
                                     Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter,
                                     Qt::Key_Escape,    Qt::Key_Insert, Qt::Key_F4,   Qt::Key_PageUp, Qt::Key_unknown,
                                     Qt::Key_Tab,       Qt::Key_Backtab};
        const int key = tasten[zahl(0, static_cast<int>(std::size(tasten)) - 1)];
        QString text;
        if (key == Qt::Key_unknown || chance(100)) {
            // Any code point, control characters and DEL included.
            const int art = zahl(0, 9);
            char32_t c = art < 3   ? char32_t(zahl(0, 31))
                         : art < 4 ? char32_t(127)
                         : art < 7 ? char32_t(zahl(32, 255))
                                   : char32_t(zahl(256, 0x10FFFF));
            if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
            text = QString::fromUcs4(&c, 1);
        } else if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ||
                   key == Qt::Key_Comma || key == Qt::Key_Period || key == Qt::Key_Minus || key == Qt::Key_Space) {
            text = QChar(key);
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            text = "\r";
        } else if (key == Qt::Key_Escape) {
            text = QChar(27);
        } else if (key == Qt::Key_Backspace) {
            text = QChar(8);
        }
        const int m = zahl(0, 19);
        const Qt::KeyboardModifiers mod = m < 14   ? Qt::NoModifier
                                          : m < 16 ? Qt::ShiftModifier
                                          : m < 18 ? Qt::ControlModifier
                                          : m < 19 ? Qt::AltModifier
                                                   : Qt::ControlModifier | Qt::ShiftModifier;
        const int mal = gehalten ? zahl(2, 30) : 1;
        notiere(QString("key %1 text U+%2 modifiers %3%4")
                    .arg(key, 0, 16)
                    .arg(text.isEmpty() ? 0 : text.toUcs4().value(0), 4, 16, QChar('0'))
                    .arg(int(mod), 0, 16)
                    .arg(mal > 1 ? QString(" held for %1").arg(mal) : QString()));
        for (int i = 0; i < mal; ++i) {
            qt_handleKeyEvent(fenster, QEvent::KeyPress, key, mod, text, i > 0);
            QCoreApplication::processEvents();
        }
        qt_handleKeyEvent(fenster, QEvent::KeyRelease, key, mod, text, false);
    }

    // Text on the clipboard, then pasted with Shift+Insert, Ctrl+V or the context menu's paste.
    void fuegeEin() {
        auto* daten = new QMimeData;
        const int art = zahl(0, 99);
        QByteArray bytes;
        if (art < 3) {
            bytes = grosserText();
        } else if (art < 50) {
            bytes = kurzerText().toUtf8();
        } else {
            for (int i = zahl(1, 12); i > 0; --i) bytes += static_cast<char>(chance(700) ? '0' + zahl(0, 9) : ',');
        }
        if (!bytes.isEmpty() && chance(100))
            bytes[zahl(0, static_cast<int>(bytes.size()) - 1)] = static_cast<char>(0xC3);  // a sequence cut short
        daten->setData("text/plain", bytes);
        QApplication::clipboard()->setMimeData(daten);
        const int wie = zahl(0, 2);
        notiere(QString("paste %1 bytes by %2").arg(bytes.size()).arg(wie));
        if (wie == 0) {
            QTest::keyClick(fensterWindow(), Qt::Key_Insert, Qt::ShiftModifier);
        } else if (wie == 1) {
            sende(fensterWindow(), Qt::Key_V, Qt::ControlModifier, QString(QChar(22)), false);
        } else if (auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            feld->paste();
        }
    }

    void bewegeFokus() {
        const Qt::Key tasten[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        const Qt::Key t = tasten[zahl(0, 5)];
        notiere(QString("key %1").arg(int(t), 0, 16));
        QTest::keyClick(fensterWindow(), t, t == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }

    QString kurzerText() {
        static const char* const teile[] = {"0", "1", "2", "5",  "9",    "12",   "273",   ",",      ".",   "-",
                                            "+", "E", "M", "C",  "X",    "I",    "V",     "ä",      "°",   "\t",
                                            "€", "😀", " ", "\n", "\x01", "4000", "1e308", "0,0001", "-460"};
        QString text;
        for (int i = zahl(0, 8); i > 0; --i) text += QString::fromUtf8(teile[zahl(0, int(std::size(teile)) - 1)]);
        return text;
    }

    // Up to a megabyte: digits, numerals, any code points or any bytes.
    QByteArray grosserText() {
        const int groesse = zahl(1 << 10, 1 << 20);
        const int art = zahl(0, 3);
        QByteArray text;
        text.reserve(groesse + 4);
        while (text.size() < groesse) {
            if (art == 0) {
                text += static_cast<char>('0' + zahl(0, 9));
            } else if (art == 1) {
                text += "MDCLXVI"[zahl(0, 6)];
            } else if (art == 2) {
                char32_t c = static_cast<char32_t>(zahl(1, 0x10FFFF));
                if (c >= 0xD800 && c <= 0xDFFF) c = 'x';
                text += QString::fromUcs4(&c, 1).toUtf8();
            } else {
                text += static_cast<char>(zahl(0, 255));
            }
        }
        return text;
    }

    // The widgets show exactly what the model holds. A text field's text is compared in the model's UTF-8:
    // where QLineEdit's limit of 32767 UTF-16 units cuts a surrogate pair, the half left in the field has no
    // UTF-8 form, and the model holds what the field's text becomes.
    void pruefe() {
        if (gescheitert_) return;
        if (QApplication::activeModalWidget()) {
            melde("a message box is still open");
            return;
        }
        if (form_->Beendet()) {
            if (fenster_->isVisible()) melde("the window stays open after the end");
            return;
        }
        if (fenster_->windowTitle() != qs(form_->Fenster.Caption())) melde("the title differs");
        for (Steuerelement* e : form_->Steuerelemente()) {
            if (e == &form_->Fenster) continue;
            pruefe(*e, w(*e));
            if (gescheitert_) return;
        }
    }

    void pruefe(const Steuerelement& e, QWidget* widget) {
        const QString name = e.Name();
        if (widget->isHidden() == e.Visible()) melde(name + ": visible differs");
        if (widget->isEnabledTo(widget->parentWidget()) != e.Enabled()) melde(name + ": enabled differs");
        if (widget->toolTip() != qs(e.ToolTipText())) melde(name + ": tool tip differs");
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text() != qs(e.Caption())) melde(name + ": caption differs: " + label->text().left(80));
        } else if (auto* rahmen = qobject_cast<QGroupBox*>(widget)) {
            if (rahmen->title() != qs(e.Caption())) melde(name + ": caption differs");
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            if (option->text() != qs(e.Caption())) melde(name + ": caption differs");
            if (option->isChecked() != e.Value()) melde(name + ": value differs");
        } else if (auto* knopf = qobject_cast<QPushButton*>(widget)) {
            if (knopf->text() != qs(e.Caption())) melde(name + ": caption differs");
        } else if (auto* liste = qobject_cast<QComboBox*>(widget)) {
            if (liste->count() != e.ListCount()) {
                melde(name + ": the number of entries differs");
                return;
            }
            for (int i = 0; i < liste->count(); ++i)
                if (liste->itemText(i) != qs(e.List(i))) melde(name + ": entry " + QString::number(i) + " differs");
            if (liste->currentIndex() != e.ListIndex())
                melde(name +
                      QString(": ListIndex %1, the list shows %2").arg(e.ListIndex()).arg(liste->currentIndex()));
            if (liste->lineEdit()->text().toStdString() != e.Text())
                melde(name + ": text differs: " + liste->lineEdit()->text().left(80) + " | " + qs(e.Text()).left(80));
        } else if (auto* feld = qobject_cast<QLineEdit*>(widget)) {
            if (feld->text().toStdString() != e.Text()) {
                melde(name + QString(": text differs (%1 against %2 characters)")
                                 .arg(feld->text().size())
                                 .arg(qs(e.Text()).size()));
                return;
            }
            const int index = feld->hasSelectedText() ? feld->selectionStart() : feld->cursorPosition();
            if (indexZuZeichen(feld->text(), index) != e.SelStart())
                melde(name + QString(": SelStart %1, the field shows %2").arg(e.SelStart()).arg(index));
        }
    }

    std::uint64_t saat_;
    std::mt19937_64 zufall_;
    WegMeldungen meldungen_{*this};
    WegEnde ende_;
    QtDrucker drucker_;
    QtMauszeiger zeiger_;
    SystemUhr uhr_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<QtFenster> fenster_;
    std::deque<QString> protokoll_;
    long schritt_ = 0;
    long sitzungen_ = 0;
    long boxen_ = 0;
    int antworten_ = 0;
    bool gescheitert_ = false;

    friend class WegMeldungen;
};

void WegMeldungen::MsgBox(std::string_view prompt, std::string_view titel) {
    const QString text = QString::fromUtf8(prompt.data(), static_cast<qsizetype>(prompt.size()));
    weg_.notiere("message: " + text);
    ++weg_.meldungen[text];
    if (!weg_.echteBox()) return;
    weg_.neueBox();
    QTimer antworter;
    antworter.callOnTimeout([this] { weg_.antworte(); });
    antworter.start(0);
    echt_.MsgBox(prompt, titel);
}

void Weg::antworte() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->windowHandle()) return;
    ++antworten_;
    const int art = zahl(0, 9);
    if (antworten_ > 12 || art < 3) {
        // Answered: Return, Escape or Space held down, a click on OK, or the box's close box.
        const int wie = zahl(0, 4);
        notiere(QString("answer the box by %1").arg(wie));
        if (wie < 3) {
            const Qt::Key t = wie == 0 ? Qt::Key_Return : wie == 1 ? Qt::Key_Escape : Qt::Key_Space;
            for (int i = zahl(1, 4); i > 0; --i)
                qt_handleKeyEvent(box->windowHandle(), QEvent::KeyPress, t, {}, {}, i > 1);
            qt_handleKeyEvent(box->windowHandle(), QEvent::KeyRelease, t, {}, {});
        } else if (wie == 3) {
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            maus(box->windowHandle(), ok->mapTo(box, ok->rect().center()), Qt::LeftButton);
        } else {
            box->close();
        }
    } else if (art < 7) {
        notiere("a key repeats into the box");
        taste(box->windowHandle(), true);
    } else {
        // The window behind the box takes none of this.
        notiere("input for the window behind the box");
        if (chance(500))
            klicke();
        else
            taste(fensterWindow(), chance(500));
    }
}

// The offscreen platform's notes on what it cannot do (raise a window, grab the keyboard), and the font
// database's on fonts without the script of a pasted character, say nothing here.
void leise(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (art == QtWarningMsg &&
        (text.startsWith("This plugin does not support") || text.contains("OpenType support missing for")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(art, ort, text)));
}

TEST(Fensterweg, WidgetsZeigenStetsDasModell) {
    const QtMessageHandler vorher = qInstallMessageHandler(leise);
    // No printer: a scheduler that is not there, and none chosen by the environment.
    QTemporaryDir ordner;
    qputenv("CUPS_SERVER", ordner.filePath("kein-cups").toUtf8());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    const auto saat = static_cast<std::uint64_t>(umgebungszahl("ORVA_FENSTERWEG_SAAT", 1));
    Weg weg(saat);
    weg.gehe(umgebungszahl("ORVA_FENSTERWEG_SCHRITTE", 20000));
    std::printf("seed %llu: %ld events in %ld sessions, %ld real message boxes\n",
                static_cast<unsigned long long>(saat), weg.schritte(), weg.sitzungen(), weg.boxen());
    for (const auto& [prompt, anzahl] : weg.meldungen) std::printf("  %6ld x %s\n", anzahl, qPrintable(prompt));
    QApplication::clipboard()->clear();
    qInstallMessageHandler(vorher);
}

}  // namespace
}  // namespace orva
