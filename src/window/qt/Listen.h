// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/qt/Bindung.h"
#include "window/qt/Widgetklassen.h"

namespace orva {

// Makes a list's widget the model's: an editable text field that is the user's, entries that are the program's,
// a picked entry and every edit of the field handed to the model.
void richteListeEin(Bindung& bindung, Steuerelement& element, Liste& liste);

// Shows the model's entries, its selected entry and its text in the widget; the number of entries added at the end,
// or -1 where the list was filled anew.
int zeigeEintraege(const Steuerelement& element, Liste& liste);

// Shows a changed property of a list; a new entry that does not fit refits the list's font.
void zeigeListe(Bindung& bindung, const Steuerelement& element, Liste& liste, Eigenschaft eigenschaft);

}  // namespace orva
