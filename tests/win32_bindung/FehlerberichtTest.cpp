// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "window/win32/Fehlerbericht.h"

namespace orva {
namespace win32 {
namespace {

// The message names the step and gives the system's reason with its number.
TEST(Fehlermeldung, SchrittUndGrund) {
    EXPECT_EQ(fehlermeldung(u"RegisterClassExW", 1410, u"Class already exists."),
              u"ORVA kann sein Fenster nicht anlegen.\n\nSchritt: RegisterClassExW\n"
              u"Grund: Class already exists. (Fehler 1410)");
}

// A code the system has no text for still gives its number.
TEST(Fehlermeldung, OhneText) {
    EXPECT_EQ(fehlermeldung(u"CreateWindowExW (Combo1)", 8, u""),
              u"ORVA kann sein Fenster nicht anlegen.\n\nSchritt: CreateWindowExW (Combo1)\nGrund: Fehler 8");
}

// Where the system set no error, its text for 0 ("success") is not offered as the reason.
TEST(Fehlermeldung, KeinFehlercode) {
    EXPECT_EQ(fehlermeldung(u"CreateWindowExW (Form1)", 0, u"The operation completed successfully."),
              u"ORVA kann sein Fenster nicht anlegen.\n\nSchritt: CreateWindowExW (Form1)\n"
              u"Grund: von Windows nicht genannt (Fehler 0)");
}

// The system's own text, without the line end FormatMessageW gives it; none for a code it does not know. The text
// expected is the system's English one.
TEST(Systemtext, OhneZeilenende) {
    SetThreadUILanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    EXPECT_EQ(systemtext(ERROR_CLASS_ALREADY_EXISTS), u"Class already exists.");
    EXPECT_EQ(systemtext(0x2000FFFF), u"");
}

// A failed step carries its name, what it was for, and the last error as it was at the failure.
TEST(Scheitere, NimmtDenLetztenFehler) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    try {
        scheitere(u"CreateWindowExW", "Combo1");
        ADD_FAILURE() << "scheitere returned";
    } catch (const Fensterfehler& fehler) {
        EXPECT_EQ(fehler.schritt(), u"CreateWindowExW (Combo1)");
        EXPECT_EQ(fehler.code(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    }
}

}  // namespace
}  // namespace win32
}  // namespace orva
