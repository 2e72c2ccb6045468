// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"

struct IAccPropServices;

namespace orva {
namespace win32 {

// What screen readers are told beyond what the controls say of themselves: each field and list named by its label
// (which also stands just before it among the window's children), a value described by its frame, a caption spelled
// out for looks read as its word; and a new result, said once its action is done.
//
// The names are given when they are first needed, not at the start: a reader (or any client of MSAA or UI
// Automation) asks a window for its accessible object (WM_GETOBJECT) before it reads a name, so the first such
// question to any window of this thread gives every name before the window it asks answers. A result said gives
// them too. Until then the program does without COM, whose setting up would lengthen every start, a reader or none.
class Zugang {
public:
    // The annotation service, with a reference for the caller; none where there is none.
    using Quelle = IAccPropServices* (*)();

    // Without a source, Windows' own service, with COM set up for this thread when it is first needed.
    explicit Zugang(Bindung& bindung, Quelle quelle = nullptr);
    ~Zugang();
    Zugang(const Zugang&) = delete;
    Zugang& operator=(const Zugang&) = delete;

    // Once the controls stand: waits for the first question of a client to give the names and descriptions.
    void wartet();
    // Says a result: the result label's name changed, and a notification with the text for UI Automation.
    void sage(const std::string& text);

private:
    static LRESULT CALLBACK gefragt(int code, WPARAM wParam, LPARAM lParam);
    void werdeBereit();
    void benenne();
    void setze(HWND hwnd, const GUID& eigenschaft, const std::string& text);

    Bindung& bindung_;
    Quelle quelle_;
    IAccPropServices* dienste_ = nullptr;
    HHOOK haken_ = nullptr;
    bool bereit_ = false;
    bool com_ = false;
};

// A caption spelled out letter by letter for looks ("P R Ü F E N") read out as the word it spells ("Prüfen"); empty
// for any other caption.
std::u16string vorleseName(const std::u16string& caption);

}  // namespace win32
}  // namespace orva
