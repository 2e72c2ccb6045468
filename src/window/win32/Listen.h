// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/win32/Bindung.h"

namespace orva {
namespace win32 {

// The text field of a drop-down list.
HWND listenfeld(HWND liste);

// Knows the list's field and open list as parts of the control, for their colours and tool tips.
void richteListeEin(Bindung& bindung, Steuerelement& element);

// A list's news (CBN_*): a picked entry is the model's Waehle, text typed into the field clears the selection.
void listenbefehl(Bindung& bindung, Steuerelement& element, int code);

// Shows a change of the model's list: its entries, its selected entry, the text of its field; during a user's action,
// once the action is done.
void zeigeListe(Bindung& bindung, const Steuerelement& element);

// Shows what the action changed of the lists.
void zeigeAufgeschobeneListen(Bindung& bindung);

// A message delivered: a pick the next one tells of is a new one.
void nachNachricht(Bindung& bindung);

}  // namespace win32
}  // namespace orva
