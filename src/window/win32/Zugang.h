// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "window/win32/Bindung.h"
#include "window/win32/Halter.h"

struct IAccPropServices;

namespace orva {
namespace win32 {

// What screen readers are told beyond what the controls say of themselves: each field and list named by its label
// (which also stands just before it among the window's children), a caption spelled out for looks read as its word,
// each control described as the model says (a value by its frame or the unit beside it as it reads now, then the tool
// tip of a control the keyboard comes to, which no mouse brings up there); and a new result, said once its action is
// done.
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
    // names and descriptions, and makes the result label a polite live region.
    void wartet();
    // Says a result, once its text is in the result label: the label's name changed, its live region changed, and,
    // while a client of UI Automation listens, a notification with the text.
    void sage(const std::string& text);
    // A control's caption or tool tip changed: it, and a control whose value its caption describes, are described
    // anew, where their description's text changed and the names were given already (the first question gives the
    // descriptions as they read then).
    void folge(const Steuerelement& element);
    // Takes every annotation given off its window again, while the windows are still there (before the main window's
    // children go); nothing where none was given.
    void raeumeAuf();

private:
    // A window annotated and the properties it was given.
    struct Annotiert {
        HWND hwnd;
        std::vector<GUID> eigenschaften;
    };

    // A control the model describes, the control whose caption says what its value is (Wertbeschreiber; nullptr for
    // none), and the description last given it (none before the first).
    struct Beschreibung {
        const Steuerelement* element;
        const Steuerelement* beschreiber;
        std::optional<std::string> gegeben;
    };

    void werdeBereit();
    void beschreibe(Beschreibung& b);
    void setze(HWND hwnd, const GUID& eigenschaft, const std::string& text);
    void nimmAb(HWND hwnd, const GUID& eigenschaft);
    void setzeLebendig(HWND hwnd);
    void merke(HWND hwnd, const GUID& eigenschaft);

    Bindung& bindung_;
    Quelle quelle_;
    ComZeiger<IAccPropServices> dienste_;
    bool bereit_ = false;
    void(WINAPI* comEnde_)() = nullptr;  // CoUninitialize, where COM was set up here
    std::vector<Annotiert> annotiert_;
    std::vector<Beschreibung> beschreibungen_;
};

}  // namespace win32
}  // namespace orva
