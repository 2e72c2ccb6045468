// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"
#include "window/win32/Halter.h"

struct IAccPropServices;

namespace orva {
namespace win32 {

// What screen readers are told beyond what the controls say of themselves: each field and list named by its label
// (which also stands just before it among the window's children), a value described by its frame, a caption spelled
// out for looks read as its word; and a new result, said once its action is done.
//
// The names are given when they are first needed, not at the start: a reader (or any client of MSAA or UI
// Automation) asks a window for its accessible object (WM_GETOBJECT) before it reads that window's name, so each
// window that gets a name hears the question first, and the first question gives every name before the asked window
// answers. A result said gives them too. Until then the program does without COM, whose setting up would lengthen
// every start, a reader or none.
class Zugang {
public:
    // The annotation service, with a reference for the caller; none where there is none.
    using Quelle = IAccPropServices* (*)();

    // Without a source, Windows' own service, with COM set up for this thread when it is first needed.
    explicit Zugang(Bindung& bindung, Quelle quelle = nullptr);
    ~Zugang();
    Zugang(const Zugang&) = delete;
    Zugang& operator=(const Zugang&) = delete;

    // Once the controls stand: the windows that get a name listen for a client's first question, which gives the
    // names and descriptions.
    void wartet();
    // Says a result: the result label's name changed, and a notification with the text for UI Automation.
    void sage(const std::string& text);

private:
    void werdeBereit();
    void setze(HWND hwnd, const GUID& eigenschaft, const std::string& text);

    Bindung& bindung_;
    Quelle quelle_;
    ComZeiger<IAccPropServices> dienste_;
    bool bereit_ = false;
    void(WINAPI* comEnde_)() = nullptr;  // CoUninitialize, where COM was set up here
};

// A caption spelled out letter by letter for looks ("P R Ü F E N") read out as the word it spells ("Prüfen"); empty
// for any other caption.
std::u16string vorleseName(const std::u16string& caption);

}  // namespace win32
}  // namespace orva
