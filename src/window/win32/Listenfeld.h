// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"

namespace orva {
namespace win32 {

// A closed list's field as high as the system makes it for the layout's font, in the middle of the height the
// layout gives the list; `layoutschrift` where the list shows the layout's font now.
void setzeListenlage(Bindung& bindung, const Steuerelement& element, HWND hwnd, bool layoutschrift);

}  // namespace win32
}  // namespace orva
