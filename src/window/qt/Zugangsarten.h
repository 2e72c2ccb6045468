// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

// The binding's accessible interfaces, one family a file as Qt keeps its own: the containers with their reading order
// (ZugangLesefolge.cpp), the texts of labels and fields (ZugangText.cpp), the option buttons (ZugangKnopf.cpp) and the
// announcements with their status bar (ZugangAnsage.cpp). The factory in Zugang.cpp picks one by the object's type.

#include <QAccessible>

class QLineEdit;
class QRadioButton;
class QWidget;

namespace orva {

class Ansage;
class Ansageleiste;
class Beschriftung;
class MitLesefolge;

// A window or frame: named by its title, its children in reading order.
QAccessibleInterface* lesefolgeZugang(QWidget& behaelter, const MitLesefolge& folge);
// A label's whole text, also as text to read character by character.
QAccessibleInterface* beschriftungZugang(Beschriftung& label);
// A text field, its text as one run of attributes and described after its value.
QAccessibleInterface* feldZugang(QLineEdit& feld);
// An option button, not labelled by its frame.
QAccessibleInterface* optionZugang(QRadioButton& knopf);
// The status bar between the window and its announcements, and the notification that speaks them.
QAccessibleInterface* leisteZugang(Ansageleiste& leiste);
QAccessibleInterface* ansageZugang(Ansage& ansage);

}  // namespace orva
