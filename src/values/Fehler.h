// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

namespace orva {

// Numbered run-time errors; the numbers appear in the titles of the error messages.
enum Fehlernummer : int {
    Ueberlauf = 6,                     // a number too large for the kind it has to take
    IndexAusserhalb = 9,               // index outside a table
    DivisionDurchNull = 11,            // a number divided by zero
    Typunvertraeglich = 13,            // a text that is no number
    UngueltigerEigenschaftswert = 380  // a property set to a value it cannot take
};

class Fehler : public std::runtime_error {
public:
    explicit Fehler(int nummer);
    int Nummer() const noexcept { return nummer_; }

private:
    int nummer_;
};

}  // namespace orva
