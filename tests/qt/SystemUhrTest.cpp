// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The real clock of the running system, a real service of the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <string>

#include "print/SystemUhr.h"

namespace orva {
namespace {

// Sets an environment variable for the scope of a test.
class Umgebung {
public:
    Umgebung(const char* name, const char* wert) : name_(name) {
        if (const char* vorher = std::getenv(name)) vorher_ = vorher;
        if (wert)
            setenv(name, wert, 1);
        else
            unsetenv(name);
    }
    ~Umgebung() {
        if (vorher_)
            setenv(name_, vorher_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> vorher_;
};

// Today's date as the C locale writes it short; a German setting is shown by the printing test against CUPS.
std::string heuteImCFormat() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm heute{};
    localtime_r(&jetzt, &heute);
    char datum[16];
    std::strftime(datum, sizeof datum, "%m/%d/%y", &heute);
    return datum;
}

TEST(SystemUhr, SchreibtDatumUndZeitWieLcTimeEsVorgibt) {
    Umgebung alle("LC_ALL", nullptr), zeit("LC_TIME", "C");
    SystemUhr uhr;
    // Today read before and after the clock: its date is the day both readings give, or across midnight either one.
    const std::string vorher = heuteImCFormat();
    const std::string datum = uhr.Datum();
    const std::string nachher = heuteImCFormat();
    if (vorher == nachher)
        EXPECT_EQ(datum, vorher);
    else
        EXPECT_TRUE(datum == vorher || datum == nachher) << datum << " is neither " << vorher << " nor " << nachher;
    EXPECT_TRUE(std::regex_match(uhr.Zeit(), std::regex(R"(\d\d:\d\d:\d\d)"))) << uhr.Zeit();
}

}  // namespace
}  // namespace orva
