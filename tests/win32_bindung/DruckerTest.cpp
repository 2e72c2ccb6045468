// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "window/win32/Win32Drucker.h"

namespace orva {
namespace win32 {
namespace {

struct Endefall {
    const char* name;
    int ergebnis;
    bool gedruckt;
};

class EndDoc : public testing::TestWithParam<Endefall> {};

TEST_P(EndDoc, DokumentGedruckt) { EXPECT_EQ(dokumentGedruckt(GetParam().ergebnis), GetParam().gedruckt); }

// EndDoc gives a value greater than zero where the spooler took the document, zero or less where it failed.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Win32, EndDoc, testing::Values(
    Endefall{"eins",            1,               true},
    Endefall{"auftrag_4711",    4711,            true},
    Endefall{"groesste",        INT_MAX,         true},
    Endefall{"null",            0,               false},
    Endefall{"minus_eins",      -1,              false},
    Endefall{"sp_error",        SP_ERROR,        false},
    Endefall{"sp_appabort",     SP_APPABORT,     false},
    Endefall{"sp_userabort",    SP_USERABORT,    false},
    Endefall{"sp_outofdisk",    SP_OUTOFDISK,    false},
    Endefall{"sp_outofmemory",  SP_OUTOFMEMORY,  false},
    Endefall{"kleinste",        INT_MIN,         false}),
    [](const testing::TestParamInfo<Endefall>& i) { return std::string(i.param.name); });
// clang-format on

}  // namespace
}  // namespace win32
}  // namespace orva
