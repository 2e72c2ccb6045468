// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/web/Bindung.h"

namespace orva::web {

// A drop-down list as an editable combo box with a list box that opens below it (the WAI-ARIA Authoring Practices'
// pattern): a field to type into, a button that opens the entries, and the entries. Closed, an arrow key picks the
// next entry or the one before; open, the arrows go through the entries and Return picks one, Escape picks none.
void baueListe(Bindung& bindung, Steuerelement& element, Dom eltern);

// A change of the model's list: shown at once, or once the action is done.
void zeigeListe(Bindung& bindung, const Steuerelement& element);

// Shows the model's list: its entries where they changed (fitted anew), its selected entry and its field's text.
void zeigeStand(Bindung& bindung, const Steuerelement& element);

// Closes the list's entries, if open.
void schliesseListe(Bindung& bindung, const Steuerelement& element);

}  // namespace orva::web
