// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/web/Eingabe.h"

#include <string>
#include <vector>

#include "values/Tastencodes.h"
#include "values/Utf8.h"
#include "window/web/Fokus.h"
#include "window/web/Zeichen.h"

namespace orva::web {

namespace {

// The field's text and caret, copied into the model without showing them back.
void uebernimm(Bindung& bindung, Steuerelement& element) {
    if (bindung.form().Beendet() || bindung.uebernimmt(element)) return;
    const Dom feld = bindung.teile(element).feld;
    const std::string text = feld.wert();
    const Bindung::Uebernahme uebernahme(bindung, element);
    if (text != element.Text()) element.setText(text);
    element.setSelStart(einheitenZuZeichen(text, feld.auswahlAnfang()));
}

// The characters selected in the field.
int markiert(Bindung& bindung, const Steuerelement& element) {
    const Teile& t = bindung.teile(element);
    const std::string text = t.feld.wert();
    return einheitenZuZeichen(text, t.feld.auswahlEnde()) - einheitenZuZeichen(text, t.feld.auswahlAnfang());
}

// Characters for the model's key filter; the first takes the place of what `auswahl` characters are selected.
void gibEin(Bindung& bindung, const std::vector<int>& codes, int auswahl) {
    bindung.fuehreAus([&codes, &auswahl](Form1& form) {
        for (const int code : codes) {
            form.Taste(code, auswahl);
            auswahl = 0;
        }
    });
}

void gibEin(Bindung& bindung, Steuerelement& element, const std::vector<int>& codes) {
    uebernimm(bindung, element);
    gibEin(bindung, codes, markiert(bindung, element));
}

// The character code a key with Ctrl gives: Ctrl+C 3, Ctrl+V 22, Ctrl+X 24; 0 for none.
int steuerzeichen(const std::string& taste) {
    if (taste.size() != 1) return 0;
    const char c = taste[0];
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    return 0;
}

// Keys that give a character without text to insert: Ctrl with a letter, Return and Escape.
void taste(Bindung& bindung, Steuerelement& element) {
    const std::string taste = ereignis::text("key");
    const int umschalter = ereignis::umschalter();
    if (umschalter & umschalter::Komposition) return;
    int code = 0;
    const int mitStrg = umschalter & ~umschalter::Umschalt;
    if (mitStrg == umschalter::Strg)
        code = steuerzeichen(taste);
    else if (mitStrg == 0 && taste == "Enter")
        code = Tastencode::Eingabe;
    else if (mitStrg == 0 && taste == "Escape")
        code = Tastencode::Escape;
    if (code == 0) return;
    ereignis::verhindere();
    gibEin(bindung, element, {code});
}

// Text about to change: what brings characters goes through the model instead.
void vorEingabe(Bindung& bindung, Steuerelement& element) {
    const std::string art = ereignis::text("inputType");
    if (art == "insertText") {
        ereignis::verhindere();
        gibEin(bindung, element, ZeichenCodes(ereignis::text("daten")));
    } else if (art == "insertFromPaste" || art == "insertFromPasteAsQuotation") {
        ereignis::verhindere();
        const std::string text = ereignis::text("daten");
        bindung.fuehreAus([&text](Form1& form) { form.Einfuegen(text); });
    } else if (art == "deleteContentBackward") {
        ereignis::verhindere();
        gibEin(bindung, element, {Tastencode::Rueckschritt});
    } else if (art == "deleteWordBackward" || art == "deleteSoftLineBackward" || art == "deleteHardLineBackward") {
        // Ctrl+Backspace gives DEL, which the model takes for no character.
        ereignis::verhindere();
        gibEin(bindung, element, {Tastencode::Entfernen});
    }
}

}  // namespace

void richteTextfeldEin(Bindung& bindung, Steuerelement& element) {
    const Dom feld = bindung.teile(element).feld;
    bindung.hoere(feld, "keydown", Domereignis::Taste, [&bindung, &element] { taste(bindung, element); });
    bindung.hoere(feld, "beforeinput", Domereignis::VorEingabe, [&bindung, &element] { vorEingabe(bindung, element); });
    bindung.hoere(feld, "input", Domereignis::Eingabe, [&bindung, &element] {
        if (!(ereignis::umschalter() & umschalter::Komposition)) uebernimm(bindung, element);
    });
    // An input method composes in the field itself; what it gives when done goes through the model's filter, in
    // the place of what was selected when it began.
    bindung.hoere(feld, "compositionstart", Domereignis::KompositionAnfang, [&bindung, &element] {
        uebernimm(bindung, element);
        bindung.teile(element).kompositionMarkiert = markiert(bindung, element);
    });
    bindung.hoere(feld, "compositionend", Domereignis::KompositionEnde, [&bindung, &element] {
        zeigeTextfeld(bindung, element);
        gibEin(bindung, ZeichenCodes(ereignis::text("daten")), bindung.teile(element).kompositionMarkiert);
    });
    bindung.hoere(feld, "click", Domereignis::Klick, [&bindung, &element] {
        uebernimm(bindung, element);
        bindung.fuehreAus([&element](Form1& form) { form.Klick(element); });
    });
    richteFokusEin(bindung, element);
}

void zeigeTextfeld(Bindung& bindung, const Steuerelement& element) {
    const Bindung::Zeigen zeigen(bindung);
    const Dom feld = bindung.teile(element).feld;
    feld.wert(element.Text());
    const int caret = zeichenZuEinheiten(element.Text(), element.SelStart());
    feld.setzeAuswahl(caret, caret);
}

}  // namespace orva::web
