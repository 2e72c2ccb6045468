// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"

namespace orva {
namespace win32 {

// A control's window class and the styles of its kind.
struct Klasse {
    const wchar_t* name;
    DWORD stil;
};
Klasse klasseVon(const Steuerelement& element);

// Makes a child window for every row of the layout table, each of its kind's class, with its first state, in the
// order screen readers meet them (the model's reading order); then places them.
void baue(Bindung& bindung);

}  // namespace win32
}  // namespace orva
