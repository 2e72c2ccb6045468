// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "orva/Programm.h"

namespace orva {

// A modal message box with one "OK" button; returns when the user has closed it.
class Meldungen {
public:
    virtual ~Meldungen() = default;
    // An empty title shows the application's title.
    virtual void MsgBox(std::string_view prompt, std::string_view titel) = 0;
};

// Ends the program at once.
class Programmende {
public:
    virtual ~Programmende() = default;
    virtual void Beenden() = 0;
};

// The default printer. Every operation reports whether it succeeded.
class Drucker {
public:
    virtual ~Drucker() = default;
    virtual bool Schriftgroesse(int punkte) = 0;
    virtual bool Zeile(std::string_view text) = 0;  // prints one line and ends it
    virtual bool Dokumentende() = 0;                // sends the page to the printer
    virtual bool Abbrechen() = 0;                   // abandons the page printed so far
};

// The screen's mouse pointer.
class Mauszeiger {
public:
    virtual ~Mauszeiger() = default;
    virtual void Beschaeftigt() = 0;
    virtual void Normal() = 0;
};

// The current date and time in the system's short date and long time forms.
class Uhr {
public:
    virtual ~Uhr() = default;
    virtual std::string Datum() = 0;
    virtual std::string Zeit() = 0;
};

struct Dienste {
    Meldungen& meldungen;
    Programmende& ende;
    Drucker& drucker;
    Mauszeiger& zeiger;
    Uhr& uhr;
};

// A message box without a title of its own shows the name a user knows the program by.
inline constexpr std::string_view Anwendungstitel = programm::Produkt;

}  // namespace orva
