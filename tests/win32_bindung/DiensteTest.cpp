// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "window/win32/Win32Dienste.h"
#include "window/win32/Win32Drucker.h"

namespace orva {
namespace win32 {
namespace {

int ziffern(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// The short date holds the year, at least its last two digits; the long time hours, minutes and seconds.
TEST(Win32Uhr, DatumUndZeitDesSystems) {
    SYSTEMTIME jetzt{};
    GetLocalTime(&jetzt);
    Win32Uhr uhr;
    const std::string datum = uhr.Datum();
    const std::string jahr = std::to_string(jetzt.wYear % 100 + 100).substr(1);
    EXPECT_NE(datum.find(jahr), std::string::npos) << datum;
    EXPECT_GE(ziffern(datum), 4) << datum;
    EXPECT_GE(ziffern(uhr.Zeit()), 5) << uhr.Zeit();
}

// Without a default printer every step fails, as the protocol's messages expect; with one the steps before the
// page's end succeed without printing anything.
TEST(Win32Drucker, SchritteNachDemStandarddrucker) {
    Win32Drucker drucker;
    const bool da = !standarddrucker().empty();
    EXPECT_EQ(drucker.Schriftgroesse(12), da);
    EXPECT_EQ(drucker.Zeile("Zeile"), da);
    EXPECT_EQ(drucker.Abbrechen(), da);
    EXPECT_FALSE(drucker.Schriftgroesse(0));
    // A page with no lines left: nothing to hand over.
    EXPECT_EQ(drucker.Dokumentende(), da);
}

}  // namespace
}  // namespace win32
}  // namespace orva
