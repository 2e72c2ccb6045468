// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "catalogue/Kategorie.h"

namespace orva {

namespace {

constexpr Einheit einheiten[] = {
    {"Dezimalzahlensystem [0<Dezimalzahl<4000]", "Dezimalzahlensystem", "Dezimalzahl", "Dezimalzahl"},
    {"Römisches Zahlensystem [ I<=?\?<=MMMCMXCIX]", "Römisches Zahlensystem", "römische Zahl", "römische Zahl"},
};

}  // namespace

// faktoren stays null, as no constant factor links the two notations.
extern const Kategorie Roemisch{
    einheiten,
    "Unterstützt wird nur 0 < Dezimalzahl < 4000, sowie I bis MMMCMXCIX. Der Wertebereich >= 4000 erfordert "
    "Sonderzeichen!"};

}  // namespace orva
