// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Long random walks of user actions through the window, the same entry points orva-script drives, with the
// window's rules checked after every step: one option button at most, lists and symbols of the selected
// category, no error escaping a handler, only the program's own messages, and an end only by "Beenden" or
// the close box.
//
// Longer or other walks: ORVA_ZUFALLSWEG_SCHRITTE=<steps per seed> ORVA_ZUFALLSWEG_SAAT=<seed> orva_tests
// --gtest_filter='Zufallsweg*'; a failure names its seed and step and lists the actions that led there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Aufzeichnung.h"
#include "Pruefhilfen.h"
#include "catalogue/Kategorie.h"
#include "roman/Roemerzahlen.h"
#include "values/Utf8.h"
#include "window/Form1.h"

namespace orva {
namespace {

// Every message box the program shows, as (title, prompt); an empty title shows the application's.
const std::set<std::pair<std::string, std::string>> eigeneMeldungen = {
    {"Fehler6 - Ergebnis zu groß oder zu klein", "Bitte nutzen Sie ein anderes Ausgabeformat"},
    {"Fehler13 - keine gültige Zahl eingegeben", "Bitte eine gültige Zahl eingeben"},
    {"RelevanzFehler - absoluter Nullpunkt unterschritten!",
     "So so, Sie haben eine Möglichkeit gefunden Temperaturen unter -273,15°C zu erreichen?"},
    {"", "P R Ü F E N Sie Ihr Ergebnis!"},
    {"", "Prima, Ergebnis ist o.k."},
    {"", "Och Schade, Ergebnis paßt nicht"},
    {"", "Das Ergebnis kann leider nicht gedruckt werden"},
    {"Update unter https://orva.invalid/", "feedback an orva@users.invalid"},
};

// The services a walk checks: messages against the program's own, the end, and the mouse pointer.
class Beobachtung : public Meldungen, public Programmende, public Mauszeiger {
public:
    // Both views are copied into strings first, because the record outlives the call. The pair is
    // checked and copied to fremde before it is moved into meldungen, after which it is no longer
    // usable.
    void MsgBox(std::string_view prompt, std::string_view titel) override {
        std::pair<std::string, std::string> meldung{std::string(titel), std::string(prompt)};
        if (!eigeneMeldungen.contains(meldung)) fremde.push_back(meldung);
        if (beendet > 0) nachDemEnde = true;
        meldungen.push_back(std::move(meldung));
    }
    // Counted rather than flagged, so that a session can tell a missing end from a doubled one.
    void Beenden() override { ++beendet; }
    void Beschaeftigt() override { beschaeftigt = true; }
    void Normal() override { beschaeftigt = false; }

    std::vector<std::pair<std::string, std::string>> meldungen;  // of the current step
    // Collected here and reported by pruefe after the handler has returned; pruefe then empties
    // the list.
    std::vector<std::pair<std::string, std::string>> fremde;
    int beendet = 0;
    bool nachDemEnde = false;
    bool beschaeftigt = false;
};

// Returns int so that the length can be compared with SelStart and subtracted from it without
// mixing signed and unsigned numbers.
int zeichenzahl(const std::string& text) { return static_cast<int>(ZeichenAnzahl(text)); }

// Everything a handler can change in the window and the form's values, to see that printing changes nothing.
std::string Abbild(Form1& form) {
    std::ostringstream a;
    for (Steuerelement* e : form.Steuerelemente()) {
        a << e->Name() << '|' << e->Caption() << '|' << e->Text() << '|' << e->SelStart() << '|' << e->Visible()
          << e->Enabled() << e->Value() << '|' << e->ListIndex() << '|';
        // List entries are included too, so a list refilled with other texts is noticed even if
        // its selection stays the same.
        for (const std::string& eintrag : e->Eintraege()) a << eintrag << '/';
        a << '\n';
    }
    // The values are added because a comparison of the controls alone could miss a change to them.
    a << WertBeschreibung(form.gegeben) << '\n'
      << WertBeschreibung(form.gesucht) << '\n'
      << WertBeschreibung(form.Pruefwert) << '\n'
      << form.Fenster.Caption();
    return a.str();
}

class Weg {
public:
    explicit Weg(std::uint64_t saat) : saat_(saat), zufall_(saat) {}

    // Walks until at least `schritte` steps are done, in sessions that each end by "Beenden" or the close box.
    void gehe(long schritte) {
        while (schritt_ < schritte && !gescheitert_) sitzung(schritte);
        // The total can be one above the requested number, since closing a window that is still
        // open counts as a step: 50000 requested steps may end as 50001.
        RecordProperty("Schritte", std::to_string(schritt_));
    }

    long schritte() const { return schritt_; }
    long sitzungen() const { return sitzungen_; }
    // How often each message was shown, by its prompt.
    const std::map<std::string, long>& meldungen() const { return meldungen_; }

private:
    // Weg is no test fixture, so it forwards to the static function of testing::Test, which
    // attaches the value to the running test.
    static void RecordProperty(const std::string& name, const std::string& wert) {
        ::testing::Test::RecordProperty(name, wert);
    }

    // A number from von to bis, drawn from the engine's own output: the C++ libraries' uniform_int_distribution
    // differ, and a seed is to walk the same steps in every build.
    int zahl(int von, int bis) {
        const auto breite = static_cast<std::uint64_t>(bis - von) + 1;
        constexpr std::uint64_t Groesste = std::numeric_limits<std::uint64_t>::max();
        // Each number owns as many of the engine's values below this bound.
        const std::uint64_t grenze = Groesste - Groesste % breite;
        std::uint64_t wurf = zufall_();
        while (wurf >= grenze) wurf = zufall_();
        return von + static_cast<int>(wurf % breite);
    }
    bool chance(int promille) { return zahl(0, 999) < promille; }

    // Starts from a new window and ends with it closed, unless a failure stops the walk. The
    // random generator is not reseeded, so the sessions of a walk differ from each other.
    void sitzung(long schritte) {
        ++sitzungen_;
        beobachtung_ = Beobachtung();
        drucker_ = std::make_unique<Aufzeichnung>(nirgendwo_);
        // The observer fills the three services it implements; the recorder fills the other two,
        // and what it writes is discarded.
        form_ = std::make_unique<Form1>(Dienste{beobachtung_, beobachtung_, *drucker_, beobachtung_, *drucker_});
        kategorieGewaehlt_ = false;
        protokoll_.clear();
        form_->Laden();
        // Now and then the user acts on the window before it first receives the focus.
        if (!chance(50)) form_->Zeigen();
        // A random length of 1 to 3000 steps, so that both fresh and long-used windows are closed.
        // The overall step limit may cut it short.
        const long ende = schritt_ + zahl(1, 3000);
        while (!form_->Beendet() && schritt_ < ende && schritt_ < schritte && !gescheitert_) schritt(false);
        if (gescheitert_) return;
        // Skipped when a click on "Beenden" has already ended the session, as a second end would
        // break the count below.
        if (!form_->Beendet()) schritt(true);
        // Exactly one call is right: 0 means the window closed without ending the program, 2 that
        // it was ended twice.
        if (!gescheitert_ && beobachtung_.beendet != 1)
            melde("the program ended " + std::to_string(beobachtung_.beendet) + " times");
    }

    void notiere(std::string aktion) {
        // Dropping the oldest entry before adding keeps the log at 40 actions at most, however
        // long the session runs.
        if (protokoll_.size() == 40) protokoll_.pop_front();
        protokoll_.push_back(std::to_string(schritt_) + ": " + std::move(aktion));
    }

    void melde(const std::string& was) {
        std::string weg;
        for (const std::string& a : protokoll_) weg += "    " + a + '\n';
        // Stops the session and the walk, but only after the current step: ADD_FAILURE does not
        // return from the caller, so one step can report several broken rules.
        gescheitert_ = true;
        ADD_FAILURE() << was << "\n  seed " << saat_ << ", step " << schritt_ << ", last actions:\n" << weg;
    }

    void schritt(bool letzter) {
        ++schritt_;
        // Cleared before the action, so that pruefe judges only the messages this step caused.
        beobachtung_.meldungen.clear();
        Form1& f = *form_;
        bool endetErlaubt = letzter;
        // Stays null unless the click was accepted; pruefe expects a button's effects only then.
        Steuerelement* geklickt = nullptr;
        std::string vorDemDruck;
        try {
            if (letzter) {
                // The walk ends by "Beenden" where it can be clicked, otherwise by the close box.
                if (f.KannGeklicktWerden(f.Command5) && chance(500)) {
                    // Noted before the call, as every action here is, so that the log still names
                    // the action when its handler throws.
                    notiere("click Command5");
                    f.Klick(f.Command5);
                } else {
                    notiere("close");
                    f.Schliessen();
                }
            } else {
                endetErlaubt = handle(geklickt, vorDemDruck);
            }
        } catch (const std::exception& e) {
            // Returns without pruefe, since the window's rules say nothing about a handler that
            // was broken off halfway.
            melde(std::string("an exception left a handler: ") + e.what());
            return;
        } catch (...) {
            melde("an exception left a handler");
            return;
        }
        for (const auto& meldung : beobachtung_.meldungen) ++meldungen_[meldung.second];
        // Silent conversions get an entry of their own, so the printed totals show whether the
        // walk also reached successful ones.
        if ((geklickt == &form_->Command1 || geklickt == &form_->ComRoem) && beobachtung_.meldungen.empty())
            ++meldungen_["(a conversion without a message)"];
        pruefe(geklickt, endetErlaubt, vorDemDruck);
    }

    // One random action; says whether it may end the program.
    bool handle(Steuerelement*& geklickt, std::string& vorDemDruck) {
        // One draw in percent sets the mix: 30 clicks, 20 list picks, 3 edits of a list field, 27
        // keys, 4 caret moves, 8 pastes, 4 focus changes and 2 printer changes. The last 2 show
        // the window if that has not happened yet; otherwise the step does nothing but is still
        // checked.
        const int art = zahl(0, 99);
        if (art < 30) return klicke(geklickt, vorDemDruck);
        if (art < 50)
            waehleEintrag();
        else if (art < 53)
            tippeInListe();
        else if (art < 80)
            tippe();
        else if (art < 84)
            setzeCaret();
        else if (art < 92)
            fuegeEin();
        else if (art < 96)
            fokussiere();
        else if (art < 98)
            wechsleDrucker();
        else if (!form_->Gezeigt()) {
            notiere("show");
            form_->Zeigen();
        }
        // Of all these actions only a click can end the program, so the others report false.
        return false;
    }

    Steuerelement& beliebigesElement() {
        const auto& alle = form_->Steuerelemente();
        return *alle[static_cast<std::size_t>(zahl(0, static_cast<int>(alle.size()) - 1))];
    }

    // A click anywhere; the buttons that do something come up more often.
    bool klicke(Steuerelement*& geklickt, std::string& vorDemDruck) {
        Form1& f = *form_;
        Steuerelement* e = nullptr;
        const int w = zahl(0, 9);
        // Four draws in ten take any control, two an option button and four a button from the
        // weighted list.
        if (w < 4) {
            e = &beliebigesElement();
        } else if (w < 6) {
            // With 30 percent going to the two special categories, each of them gets 15 + 70/15,
            // about 20 percent of these draws, and each other option about 5.
            Steuerelement* optionen[] = {&f.OptLaenge, &f.OptMasse,   &f.OptZeit,     &f.OptTemp,     &f.OptBin,
                                         &f.OptRoem,   &f.OptFlaeche, &f.OptVolumen,  &f.OptVolStrom, &f.OptMassenStrom,
                                         &f.OptDichte, &f.OptDruck,   &f.OptLeistung, &f.OptArbeit,   &f.OptKraft};
            // The two categories with handlers of their own come up more often.
            e = chance(300) ? (chance(500) ? &f.OptRoem : &f.OptTemp) : optionen[zahl(0, 14)];
        } else {
            // Repeating an entry doubles its weight: Command1, ComRoem and Pruefung come up in a
            // quarter of these draws each, Text1 and CommandProtdruck in an eighth.
            Steuerelement* knoepfe[] = {&f.Command1, &f.ComRoem,  &f.Pruefung, &f.Command1,
                                        &f.ComRoem,  &f.Pruefung, &f.Text1,    &f.CommandProtdruck};
            e = knoepfe[zahl(0, 7)];
        }
        // "Beenden" ends a session, so it is clicked only now and then.
        if (e == &f.Command5 && !chance(20)) e = &f.Command1;
        notiere(std::string("click ") + e->Name());
        // The image must be taken before the click, as pruefe compares it with the window
        // afterwards. It is built only for printing, because it copies the text of every control.
        if (e == &f.CommandProtdruck) vorDemDruck = Abbild(f);
        // Klick answers false when the control cannot be clicked, for instance while hidden;
        // geklickt then stays null and no effect is demanded.
        if (f.Klick(*e)) geklickt = e;
        return e == &f.Command5;
    }

    void waehleEintrag() {
        Form1& f = *form_;
        Steuerelement* listen[] = {&f.Combo1, &f.Combo2, &f.Combo1, &f.Combo2, &f.Combo3};
        Steuerelement& l = *listen[zahl(0, 4)];
        // A user cannot pick from a hidden or disabled list. The empty list, normal before a
        // category is selected, would also give zahl the invalid range 0 to -1.
        if (!l.Visible() || !l.Enabled() || l.ListCount() == 0) return;
        const int index = zahl(0, l.ListCount() - 1);
        notiere(std::string("pick ") + l.Name() + ' ' + std::to_string(index));
        f.Waehle(l, index);
    }

    // Typing into a list field can leave the list without a selection. This is how the walk
    // reaches ListIndex -1, which the checks of the lists allow.
    void tippeInListe() {
        Form1& f = *form_;
        Steuerelement* listen[] = {&f.Combo1, &f.Combo2, &f.Combo3};
        Steuerelement& l = *listen[zahl(0, 2)];
        if (!l.Visible() || !l.Enabled()) return;
        std::string text = kurzerText();
        notiere(std::string("edit ") + l.Name() + " \"" + text + '"');
        l.tippeInListenfeld(std::move(text));
    }

    void tippe() {
        Form1& f = *form_;
        const int code = taste();
        // Now and then the key replaces a selection, as in the real text box.
        const int rest = zeichenzahl(f.Text1.Text()) - f.Text1.SelStart();
        // At least one character and at most those behind the caret, so the replaced part cannot
        // reach past the end of the text. With the caret at the end nothing is selected.
        const int markiert = chance(200) && rest > 0 ? zahl(1, rest) : 0;
        notiere("key " + std::to_string(code) + (markiert ? " replacing " + std::to_string(markiert) : ""));
        const std::string vorher = f.Text1.Text();
        // The filter's set, read before the key as the handler reads it.
        const bool roemisch = f.OptRoem.Value() && f.Combo1.ListIndex() > f.Combo2.ListIndex();
        // Roman letters are accepted only while OptRoem is on and Combo1 stands on a higher index
        // than Combo2, such as 1 over 0. Equal indices, or -1 in Combo1, leave the number
        // characters.
        const std::string_view erlaubt = roemisch ? "MDCLXVI" : "0123456789,.";
        f.Taste(code, markiert);
        // The range test has to come before the cast: code point 305 is 0x131 and would shrink to
        // 0x31, the digit "1". Code 8, the backspace, is let through in both modes.
        const bool zugelassen =
            code == 8 || (code > 0 && code < 128 && erlaubt.find(static_cast<char>(code)) != std::string_view::npos);
        // Checked in one direction only, because an accepted key may change nothing either, for
        // instance a backspace at the start of the text.
        if (!zugelassen && f.Text1.Text() != vorher) melde("the key filter let a character through");
    }

    void setzeCaret() {
        // The upper bound is the length itself: the caret may stand behind the last character.
        const int stelle = zahl(0, zeichenzahl(form_->Text1.Text()));
        notiere("caret " + std::to_string(stelle));
        form_->Text1.setSelStart(stelle);
    }

    void fuegeEin() {
        // Very large texts are drawn in 2 of 1000 pastes, as each may reach a megabyte; about 40
        // percent are numbers, 20 percent numerals and 40 percent mixed pieces.
        const int w = zahl(0, 999);
        const std::string text = w < 2 ? grosserText() : w < 400 ? zahlText() : w < 600 ? roemischText() : kurzerText();
        // Longer texts are logged by size alone, otherwise one paste could flood the failure
        // message.
        notiere("paste " + (text.size() > 60 ? std::to_string(text.size()) + " bytes" : '"' + text + '"'));
        form_->Einfuegen(text);
    }

    void fokussiere() {
        Steuerelement& e = beliebigesElement();
        const Typ t = e.typ();
        // Frames and captions take no focus, and a user cannot reach a hidden or disabled control,
        // so such draws pass without an action.
        if (t == Typ::Rahmen || t == Typ::Beschriftung || !e.Visible() || !e.Enabled()) return;
        notiere(std::string("focus ") + e.Name());
        form_->Fokus(e);
    }

    void wechsleDrucker() {
        using Z = Aufzeichnung::DruckerZustand;
        const int z = zahl(0, 2);
        // Used only for the failing printer: each of the nine steps 3 to 11 fails with 30 percent
        // probability. The set may stay empty, and since it has nine members at most, pruefe
        // allows at most nine messages for one print.
        std::set<int> schritte;
        if (z == 2)
            for (int s = 3; s <= 11; ++s)
                if (chance(300)) schritte.insert(s);
        notiere("printer " + std::to_string(z));
        drucker_->setzeDrucker(z == 0 ? Z::Bereit : z == 1 ? Z::Keiner : Z::Fehler, std::move(schritte));
    }

    // Mostly the characters of numbers and numerals, then any control character and any code point.
    int taste() {
        // The shares in percent are 40 number characters, 15 Roman letters, 10 backspaces, 10
        // control characters, 13 printable ASCII characters and 12 code points beyond ASCII.
        const int w = zahl(0, 99);
        const std::string_view zahlzeichen = "0123456789,.";
        const std::string_view roemisch = "MDCLXVI";
        if (w < 40) return zahlzeichen[static_cast<std::size_t>(zahl(0, 11))];
        if (w < 55) return roemisch[static_cast<std::size_t>(zahl(0, 6))];
        if (w < 65) return 8;
        if (w < 75) return chance(50) ? 127 : zahl(0, 31);  // control characters and DEL
        if (w < 88) return zahl(32, 126);
        // The range includes the surrogates 0xD800 to 0xDFFF, which are no characters, so the key
        // handler has to cope with them too.
        return zahl(128, 0x10FFFF);
    }

    // Short texts that are often numbers or numerals, so that conversions succeed as well as fail.
    std::string kurzerText() {
        // Several pieces aim at limits: 3999 and 4000 at the Roman range, -460 just below absolute
        // zero in Fahrenheit, 1e308 near the end of the double range. "\xff" is not valid UTF-8 by
        // itself.
        static const std::string_view teile[] = {"0",    "1",      "2",  "5",    "9", "12", "273",   ",",    ".",
                                                 "-",    "+",      "E",  "e",    " ", "M",  "C",     "X",    "I",
                                                 "V",    "L",      "D",  "ä",    "°", "\t", "1e308", "4000", "3999",
                                                 "-460", "0,0001", "\n", "\x01", "€", "😀",  "\xff"};
        std::string text;
        // Zero pieces give the empty text, which is a case of its own for the conversions.
        const int n = zahl(0, 8);
        for (int i = 0; i < n; ++i)
            text += teile[static_cast<std::size_t>(zahl(0, static_cast<int>(std::size(teile)) - 1))];
        return text;
    }

    // A number as the user types it, now and then with a sign or a point.
    std::string zahlText() {
        std::string text = chance(100) ? "-" : "";
        const int ganz = zahl(1, 6);
        for (int i = 0; i < ganz; ++i) text += static_cast<char>('0' + zahl(0, 9));
        if (chance(400)) {
            text += chance(700) ? ',' : '.';
            // Zero digits are possible, so a text such as "12," with nothing behind its comma also
            // occurs.
            for (int i = zahl(0, 4); i > 0; --i) text += static_cast<char>('0' + zahl(0, 9));
        }
        return text;
    }

    // A standard numeral or any short run of the seven letters.
    std::string roemischText() {
        if (chance(500)) {
            int status = 0;
            // The status is not read, because the drawn numbers stay between 0 and 4000, the two
            // values the conversion refuses.
            return ZahlAlsRoemisch(zahl(1, 3999), status);
        }
        std::string text;
        // Zero to 17 letters in any order, so most longer runs are not well-formed numerals.
        for (int i = zahl(0, 17); i > 0; --i) text += "MDCLXVI"[zahl(0, 6)];
        return text;
    }

    // Up to a megabyte of any code points, control characters and now and then bytes that are no UTF-8.
    std::string grosserText() {
        const auto laenge = static_cast<std::size_t>(1) << zahl(10, 20);
        const std::size_t groesse = laenge + static_cast<std::size_t>(zahl(0, static_cast<int>(laenge) - 1));
        const int art = zahl(0, 3);
        std::string text;
        text.reserve(groesse + 4);
        while (text.size() < std::min<std::size_t>(groesse, 1 << 20)) {
            if (art == 0)
                text += static_cast<char>(zahl('0', '9'));
            else if (art == 1)
                text += "MDCLXVI"[zahl(0, 6)];
            else if (art == 2)
                text += AlsUtf8(static_cast<std::uint32_t>(zahl(0, 0x10FFFF)));
            else
                text += static_cast<char>(zahl(0, 255));
        }
        if (chance(500)) text[static_cast<std::size_t>(zahl(0, static_cast<int>(text.size()) - 1))] = '.';
        return text;
    }

    // Returns the category of the last selected option found and counts all of them. The result is
    // unambiguous only when anzahl is 1, which pruefeKategorie checks; with no selection it is
    // null.
    const Kategorie* gewaehlt(int& anzahl) {
        const Kategorie* k = nullptr;
        anzahl = 0;
        for (const Steuerelement* option : form_->Steuerelemente())
            if (option->typ() == Typ::Optionsfeld && option->Value()) {
                k = form_->KategorieVon(*option);
                ++anzahl;
            }
        return k;
    }

    // Messages, end and mouse pointer are checked first because they hold for a closed window as
    // well. The rules about controls, focus and printing follow only while the window is open.
    void pruefe(const Steuerelement* geklickt, bool endetErlaubt, const std::string& vorDemDruck) {
        for (const auto& [titel, prompt] : beobachtung_.fremde) {
            std::string was = "a foreign message: ";
            was += titel;
            was += " | ";
            was += prompt;
            melde(was);
        }
        beobachtung_.fremde.clear();
        if (beobachtung_.nachDemEnde) melde("a message after the end");
        // Handlers that stop with an error count too: whichever path they take, the pointer must
        // be normal again when they return.
        if (beobachtung_.beschaeftigt) melde("the mouse pointer stays busy");
        if (form_->Beendet()) {
            if (!endetErlaubt) melde("the program ended without \"Beenden\" or the close box");
            return;
        }
        // The counterpart of the check above: the end was requested, but the form does not regard
        // itself as ended.
        if (beobachtung_.beendet != 0) melde("the end was called while the window is still open");
        pruefeKategorie();
        pruefeFenster();
        // No focus at all is accepted; a control that has it must still be able to hold it, even
        // after the step has hidden or disabled controls.
        if (const Steuerelement* fokus = form_->Fokussiert(); fokus && !form_->KannFokusHalten(*fokus))
            melde(std::string("the focus rests on ") + fokus->Name() + ", which cannot hold it");
        if (geklickt == &form_->Command1) pruefeGo();
        if (geklickt == &form_->CommandProtdruck) {
            if (Abbild(*form_) != vorDemDruck) melde("printing changed the window");
            if (beobachtung_.meldungen.size() > 9) melde("printing reports at most nine failing steps");
        }
    }

    // One option button at most, exactly one after the first focus; the lists and symbols are its category's.
    void pruefeKategorie() {
        Form1& f = *form_;
        int anzahl = 0;
        const Kategorie* k = gewaehlt(anzahl);
        if (anzahl > 1) melde(std::to_string(anzahl) + " option buttons are selected");
        if (f.Gezeigt() && anzahl != 1) melde("after the first focus one option button must be selected");
        // Remembers that a category was selected in this session. Having none is allowed only
        // before that, for example while the window has not been shown.
        if (k) kategorieGewaehlt_ = true;
        if (!k && kategorieGewaehlt_) melde("the selected category was lost");
        pruefeListe(k, f.Combo1, f.Label3, true);
        pruefeListe(k, f.Combo2, f.Label4, false);

        // Compares addresses: the form must hand out the catalogue's own Roemisch object, not an
        // equal copy.
        const bool roemisch = k == &Roemisch;
        // Command1 must be visible exactly when ComRoem is not, so equality with roemisch is the
        // wrong state for the first and inequality for the second. Without a category nothing is
        // demanded.
        if (k && (f.Command1.Visible() == roemisch || f.ComRoem.Visible() != roemisch))
            melde("the category's own \"GO\" button must be the visible one");
        if (k && (f.Combo3.Enabled() == roemisch || f.Label6.Enabled() == roemisch))
            melde("the output format is enabled exactly outside the Roman category");
    }

    // Builds the expected entries and symbols from the category and compares them with the
    // control. gegeben selects the texts of the given side, otherwise those of the sought side.
    // Without a category both vectors stay empty, so the list must be empty as well.
    void pruefeListe(const Kategorie* k, const Steuerelement& liste, const Steuerelement& label, bool gegeben) {
        std::vector<std::string> eintraege, symbole;
        if (k)
            for (const Einheit& e : k->einheiten) {
                eintraege.emplace_back(gegeben ? e.gegebenText : e.gesuchtText);
                symbole.emplace_back(gegeben ? e.gegebenSymbol : e.gesuchtSymbol);
            }
        const std::string name = liste.Name();
        if (liste.Eintraege() != eintraege) melde(name + " does not hold the selected category's entries");
        const int i = liste.ListIndex();
        if (i < -1 || i >= liste.ListCount()) melde(name + " has ListIndex out of range");
        const std::string& symbol = label.Caption();
        if (!k) {
            if (symbol != "SI") melde(name + ": its symbol must be \"SI\" before a category");
        } else if (i >= 0) {
            // Entry and symbol share an index, so the label must match the selected row.
            if (symbol != symbole[static_cast<std::size_t>(i)])
                melde(name + ": not the selected unit's symbol " + symbol);
        } else if (std::find(symbole.begin(), symbole.end(), symbol) == symbole.end()) {
            // With ListIndex -1 no single unit is named, so any symbol of this category is
            // accepted, but not one of the category before.
            melde(name + ": no symbol of the category " + symbol);
        }
    }

    void pruefeFenster() {
        Form1& f = *form_;
        if (f.Combo3.ListCount() != 7 || f.Combo3.ListIndex() < -1 || f.Combo3.ListIndex() > 6)
            melde("Combo3 must hold the seven output formats");
        if (f.Text1.SelStart() < 0 || f.Text1.SelStart() > zeichenzahl(f.Text1.Text()))
            melde("the caret stands outside Text1's text");
        // Even for numeric input the form keeps what was typed as a text; a number here would mean
        // that a conversion overwrote its own input.
        if (!f.gegeben.leer() && !f.gegeben.istText()) melde("gegeben must always be a text");
        if (f.Fenster.Caption().rfind("ORVA V", 0) != 0) melde("the title changed");
    }

    // The display step runs after every outcome of the unit "GO"; a report resets what it names.
    void pruefeGo() {
        Form1& f = *form_;
        // Holds after failures as well: an untouched gesucht must then be displayed again.
        if (f.Label7.Caption() != WertAlsText(f.gesucht)) melde("after \"GO\" Label7 must show gesucht");
        for (const auto& meldung : beobachtung_.meldungen) {
            const std::string& titel = meldung.first;
            // The title decides which reset is due: error 13 replaces the text, error 6 the output
            // format. The two prefixes cannot be confused, since "Fehler13" does not begin with
            // "Fehler6".
            if (titel.starts_with("Fehler13") && f.Text1.Text() != "1") melde("after error 13 Text1 is \"1\"");
            if (titel.starts_with("Fehler6") && f.Combo3.ListIndex() != 0)
                melde("after error 6 the first output format is selected");
        }
        if (beobachtung_.meldungen.size() > 2) melde("\"GO\" shows at most two messages");
    }

    // Kept beside the generator because the seed cannot be read back from it, and a failure
    // message needs it for the replay.
    std::uint64_t saat_;
    std::mt19937_64 zufall_;
    // A stream without a buffer discards everything written to it, so the recorder's output takes
    // no memory during long walks.
    std::ostream nirgendwo_{nullptr};
    Beobachtung beobachtung_;
    std::unique_ptr<Aufzeichnung> drucker_;
    // Declared after the observer and the recorder, so that it is destroyed before them when the
    // walk ends.
    std::unique_ptr<Form1> form_;
    bool kategorieGewaehlt_ = false;
    bool gescheitert_ = false;
    std::deque<std::string> protokoll_;
    long schritt_ = 0;
    long sitzungen_ = 0;
    std::map<std::string, long> meldungen_;
};

// A seed from the environment replaces the four fixed ones, so that a reported walk can be
// repeated alone. A text without leading digits is read as seed 0.
std::vector<std::uint64_t> saaten() {
    if (const char* s = std::getenv("ORVA_ZUFALLSWEG_SAAT"); s && *s) return {std::strtoull(s, nullptr, 10)};
    return {1, 2, 3, 4};
}

class Zufallsweg : public testing::TestWithParam<std::uint64_t> {};

// Without the environment variables this makes 50000 steps for each of four seeds, 200000 in all.
// The totals are printed even when a rule was broken, because melde does not abort the test.
TEST_P(Zufallsweg, HaeltDieRegelnDesFensters) {
    Weg weg(GetParam());
    weg.gehe(umgebungszahl("ORVA_ZUFALLSWEG_SCHRITTE", 50000));
    std::printf("seed %llu: %ld steps in %ld sessions\n", static_cast<unsigned long long>(GetParam()), weg.schritte(),
                weg.sitzungen());
    for (const auto& [prompt, anzahl] : weg.meldungen()) std::printf("  %6ld x %s\n", anzahl, prompt.c_str());
}

INSTANTIATE_TEST_SUITE_P(Saaten, Zufallsweg, testing::ValuesIn(saaten()),
                         [](const testing::TestParamInfo<std::uint64_t>& info) {
                             // The seed is part of the name, so a single walk can be picked by
                             // filter, for instance "Saat3"; the seeds must differ for the names
                             // to be unique.
                             return "Saat" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace orva
