// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/win32/Eingabe.h"

#include <vector>

#include "window/win32/Text16.h"

namespace orva {
namespace win32 {

namespace {

// The first half of a character beyond U+FFFF typed into the value field.
struct HoheHaelfte {
    // Zero means that no half is waiting.
    wchar_t einheit = 0;
};

// The characters one WM_CHAR gives: a character beyond U+FFFF comes as two halves, the first kept for the second.
std::vector<int> zeichenVon(Bindung& bindung, WPARAM code) {
    const auto einheit = static_cast<wchar_t>(code);
    if (einheit >= 0xD800 && einheit <= 0xDBFF) {
        bindung.zustand<HoheHaelfte>().einheit = einheit;
        return {};
    }
    // Taking the half also clears it, so it serves at most one character: any unit other than a
    // first half uses it up or drops it.
    const wchar_t hoch = std::exchange(bindung.zustand<HoheHaelfte>().einheit, 0);
    if (einheit >= 0xDC00 && einheit <= 0xDFFF) {
        // A second half without its first gives no character.
        if (hoch == 0) return {};
        // For example 0xD83D and 0xDE00: 0x3D shifted by 10 is 0xF400, plus 0x200 and 0x10000
        // gives 0x1F600.
        return {0x10000 + ((hoch - 0xD800) << 10) + (einheit - 0xDC00)};
    }
    return {static_cast<int>(einheit)};
}

void gibEin(Bindung& bindung, Steuerelement& element, const std::vector<int>& codes) {
    HWND feld = bindung.hwnd(element);
    // The model first gets the field's current text and caret, so that the key acts on what the
    // field shows.
    uebernimmTextfeld(bindung, element);
    DWORD von = 0;
    DWORD bis = 0;
    SendMessageW(feld, EM_GETSEL, reinterpret_cast<WPARAM>(&von), reinterpret_cast<LPARAM>(&bis));
    const std::u16string text = textVon(feld);
    // A typed character replaces the selection, counted in characters.
    int markiert = einheitZuZeichen(text, static_cast<int>(bis)) - einheitZuZeichen(text, static_cast<int>(von));
    bindung.fuehreAus([&codes, &markiert](Form1& form) {
        for (int code : codes) {
            form.Taste(code, markiert);
            // Only the first character replaces the selection; after it nothing is selected any
            // more.
            markiert = 0;
        }
    });
}

LRESULT CALLBACK feldProzedur(HWND feld, UINT nachricht, WPARAM wParam, LPARAM lParam) {
    Bindung* gefunden = Bindung::vonFenster(feld);
    if (!gefunden) return DefWindowProcW(feld, nachricht, wParam, lParam);
    Bindung& bindung = *gefunden;
    Steuerelement* element = bindung.element(feld);
    if (!element) return bindung.vorige(feld, nachricht, wParam, lParam);
    switch (nachricht) {
        case WM_CHAR: {
            // Every character goes through the model's key filter; what passes, the model writes into the field.
            const std::vector<int> codes = zeichenVon(bindung, wParam);
            // Empty after a first half: the model hears of the character only when its second half
            // has come.
            if (!codes.empty()) gibEin(bindung, *element, codes);
            // The field's own procedure is not called, or the character would be entered a second
            // time. Backspace comes as a WM_CHAR too, so its effect also has to come from the
            // model.
            return 0;
        }
        case WM_LBUTTONUP: {
            // The field handles the release first, so the caret read afterwards is the one it has
            // settled on.
            const LRESULT ergebnis = bindung.vorige(feld, nachricht, wParam, lParam);
            RECT innen{};
            GetClientRect(feld, &innen);
            // The coordinates are signed: a release left of the field may come as 0xFFFB, which is
            // -5 and not 65531. Such a release outside the field is no click.
            const POINT stelle{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            uebernimmTextfeld(bindung, *element);
            if (PtInRect(&innen, stelle)) bindung.fuehreAus([element](Form1& form) { form.Klick(*element); });
            return ergebnis;
        }
        case WM_KEYUP: {
            // Edits and caret moves made on key down, as by Delete or the arrows, are already in
            // the field when the key comes up.
            const LRESULT ergebnis = bindung.vorige(feld, nachricht, wParam, lParam);
            uebernimmTextfeld(bindung, *element);
            return ergebnis;
        }
        default: break;
    }
    return bindung.vorige(feld, nachricht, wParam, lParam);
}

}  // namespace

void richteTextfeldEin(Bindung& bindung, Steuerelement& element) {
    bindung.unterlege(bindung.hwnd(element), feldProzedur);
}

void uebernimmTextfeld(Bindung& bindung, Steuerelement& element) {
    // Nothing is taken over once the model has ended, while this element is already being taken
    // over, or while the binding is showing: the field may then be only half updated.
    if (bindung.form().Beendet() || bindung.uebernimmt(element) || bindung.zeigt()) return;
    HWND feld = bindung.hwnd(element);
    const std::u16string text = textVon(feld);
    DWORD von = 0;
    SendMessageW(feld, EM_GETSEL, reinterpret_cast<WPARAM>(&von), 0);
    // Stands until the function returns, so it covers both the text and the caret set below.
    const Bindung::Uebernahme uebernahme(bindung, element);
    if (const std::string neu = zuUtf8(text); neu != element.Text()) element.setText(neu);
    // The start of the selection counts as the caret, converted from UTF-16 units to the model's
    // characters.
    element.setSelStart(einheitZuZeichen(text, static_cast<int>(von)));
}

void zeigeTextfeld(Bindung& bindung, const Steuerelement& element) {
    HWND feld = bindung.hwnd(element);
    const Bindung::Zeigen zeigen(bindung);
    const std::u16string text = zuUtf16(element.Text());
    // Setting the text moves the field's caret to the start, so an equal text is left alone. The
    // caret follows after the text, as its position must exist in the field.
    if (textVon(feld) != text) SetWindowTextW(feld, breit(text));
    const int caret = zeichenZuEinheit(text, element.SelStart());
    // Equal start and end place the caret without selecting anything. EM_SETSEL does not scroll,
    // hence the next message.
    SendMessageW(feld, EM_SETSEL, static_cast<WPARAM>(caret), caret);
    SendMessageW(feld, EM_SCROLLCARET, 0, 0);
}

}  // namespace win32
}  // namespace orva
