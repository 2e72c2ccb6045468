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
class Zugang {
public:
    explicit Zugang(Bindung& bindung);
    ~Zugang();
    Zugang(const Zugang&) = delete;
    Zugang& operator=(const Zugang&) = delete;

    // Names and descriptions, once the controls stand.
    void benenne();
    // Says a result: the result label's name changed, and a notification with the text for UI Automation.
    void sage(const std::string& text);

private:
    void setze(HWND hwnd, const GUID& eigenschaft, const std::string& text);

    Bindung& bindung_;
    IAccPropServices* dienste_ = nullptr;
};

// A caption spelled out letter by letter for looks ("P R Ü F E N") read out as the word it spells ("Prüfen"); empty
// for any other caption.
std::u16string vorleseName(const std::u16string& caption);

}  // namespace win32
}  // namespace orva
