// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "Bedienerhilfen.h"

#include <cstring>
#include <iostream>

namespace bediener {

// Operates a window through messages and turns its state into the text form the script driver
// prints. A property name enters at lies, which picks a message; frage sends it under a time
// limit, and texts then pass from UTF-16 through utf8 and zitat. Failures that are noticed end in
// scheitere, so callers get no error value to test. It leaves through std::exit, which does not
// destroy the callers' local objects.
void scheitere(const std::string& grund) {
    std::cout << "! " << grund << std::endl;
    std::exit(1);
}

LRESULT frage(HWND hwnd, UINT nachricht, WPARAM w, LPARAM l) {
    DWORD_PTR ergebnis = 0;
    // Zero here means a timeout or a failed send. The window's own answer arrives separately in
    // ergebnis, so an answer of 0 is not taken for a failure.
    if (!SendMessageTimeoutW(hwnd, nachricht, w, l, SMTO_ABORTIFHUNG, antwortZeit, &ergebnis))
        scheitere("the window gave no answer to message " + std::to_string(nachricht) + " within 5 s");
    return static_cast<LRESULT>(ergebnis);
}

std::u16string utf16(const std::string& text) {
    if (text.empty()) return {};
    // The first call only measures, the second fills a buffer of that size. With an explicit
    // length no terminator is counted: the two bytes of "ö" give n = 1. Empty text returns earlier
    // because the API rejects a length of 0.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::u16string ergebnis(static_cast<std::size_t>(n), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                        reinterpret_cast<LPWSTR>(ergebnis.data()), n);
    return ergebnis;
}

std::string utf8(const std::u16string& text) {
    if (text.empty()) return {};
    const auto* w = reinterpret_cast<LPCWSTR>(text.data());
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string ergebnis(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(text.size()), ergebnis.data(), n, nullptr, nullptr);
    return ergebnis;
}

std::string zitat(const std::string& text) {
    std::string s = "\"";
    for (char c : text) {
        // The backslash goes in front and the character itself follows, so a"b becomes "a\"b". A
        // line break is replaced altogether, which keeps the result on one line.
        if (c == '"' || c == '\\') s += '\\';
        s += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return s + '"';
}

std::optional<std::vector<std::string>> zerlege(const std::string& zeile) {
    std::vector<std::string> woerter;
    std::size_t i = 0;
    while (i < zeile.size()) {
        if (zeile[i] == ' ' || zeile[i] == '\t' || zeile[i] == '\r') {
            ++i;
            continue;
        }
        std::string wort;
        // A quote opens a quoted word only at the word's start; inside a bare word it is an
        // ordinary character. "" gives an empty word, not none.
        if (zeile[i] == '"') {
            ++i;
            bool geschlossen = false;
            while (i < zeile.size() && !geschlossen) {
                const char c = zeile[i++];
                if (c == '"') {
                    geschlossen = true;
                } else if (c == '\\' && i < zeile.size()) {
                    const char e = zeile[i++];
                    wort += e == 'n' ? '\n' : e;
                } else {
                    wort += c;
                }
            }
            if (!geschlossen) return std::nullopt;
        } else {
            while (i < zeile.size() && zeile[i] != ' ' && zeile[i] != '\t' && zeile[i] != '\r') wort += zeile[i++];
        }
        woerter.push_back(std::move(wort));
    }
    return woerter;
}

std::u16string fenstertext(HWND hwnd) {
    const auto laenge = static_cast<std::size_t>(frage(hwnd, WM_GETTEXTLENGTH));
    // One unit more than the length, since WM_GETTEXT also writes a terminator. The count it
    // answers leaves the terminator out and decides the final size, as the announced length may be
    // larger than the text.
    std::u16string text(laenge + 1, u'\0');
    const auto gelesen = frage(hwnd, WM_GETTEXT, laenge + 1, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(gelesen));
    return text;
}

std::string klasse(HWND hwnd) {
    char name[64] = {};
    RealGetWindowClassA(hwnd, name, sizeof name);
    return name;
}

bool passt(const std::string& art, HWND hwnd) {
    const std::string k = klasse(hwnd);
    if (art == "ComboBox") return k == "ComboBox";
    if (art == "TextBox") return k == "Edit";
    if (art == "Label") return k == "Static";
    if (k != "Button") return false;
    const auto typ = GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK;
    if (art == "Frame") return typ == BS_GROUPBOX;
    if (art == "OptionButton") return typ == BS_RADIOBUTTON || typ == BS_AUTORADIOBUTTON;
    return typ == BS_PUSHBUTTON || typ == BS_DEFPUSHBUTTON;
}

void legeInZwischenablage(const std::u16string& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    // The clipboard takes only movable memory. Once SetClipboardData succeeds the system owns the
    // block, so it is not freed here.
    HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!speicher) scheitere("no memory for the clipboard");
    std::memcpy(GlobalLock(speicher), text.c_str(), bytes);
    GlobalUnlock(speicher);
    if (!OpenClipboard(nullptr)) scheitere("the clipboard cannot be opened");
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, speicher)) scheitere("the clipboard took no text");
    CloseClipboard();
}

std::string standardEigenschaft(const std::string& art) {
    if (art == "TextBox") return "Text";
    if (art == "ComboBox") return "ListIndex";
    if (art == "OptionButton") return "Value";
    return "Caption";
}

namespace {

std::string wahr(bool b) { return b ? "True" : "False"; }

std::string listeneintrag(HWND hwnd, WPARAM i) {
    const auto laenge = frage(hwnd, CB_GETLBTEXTLEN, i);
    // CB_ERR is -1 and has to be caught before the length sizes the buffer.
    if (laenge == CB_ERR) scheitere("no entry " + std::to_string(i));
    std::u16string text(static_cast<std::size_t>(laenge) + 1, u'\0');
    frage(hwnd, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(laenge));
    return zitat(utf8(text));
}

}  // namespace

std::string lies(HWND hwnd, const std::string& eigenschaft) {
    if (eigenschaft == "Caption" || eigenschaft == "Text") return zitat(utf8(fenstertext(hwnd)));
    if (eigenschaft == "Value") return wahr(frage(hwnd, BM_GETCHECK) == BST_CHECKED);
    if (eigenschaft == "ListIndex") return std::to_string(frage(hwnd, CB_GETCURSEL));
    if (eigenschaft == "ListCount") return std::to_string(frage(hwnd, CB_GETCOUNT));
    // "List(3)" has 7 characters: from position 5, 7 - 6 = 1 character is taken, the "3".
    if (eigenschaft.starts_with("List(") && eigenschaft.ends_with(")"))
        return listeneintrag(hwnd, std::stoul(eigenschaft.substr(5, eigenschaft.size() - 6)));
    if (eigenschaft == "Visible") return wahr(IsWindowVisible(hwnd));
    if (eigenschaft == "Enabled") return wahr(IsWindowEnabled(hwnd));
    if (eigenschaft == "SelStart") return std::to_string(LOWORD(frage(hwnd, EM_GETSEL)));
    if (eigenschaft == "SelLength") {
        // Both messages pack the start into the low word and the end into the high word: a
        // selection from 2 to 5 has length 3.
        const LRESULT auswahl = frage(hwnd, klasse(hwnd) == "ComboBox" ? CB_GETEDITSEL : EM_GETSEL);
        return std::to_string(HIWORD(auswahl) - LOWORD(auswahl));
    }
    scheitere("no property " + eigenschaft);
}

}  // namespace bediener
