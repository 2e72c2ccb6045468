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

TEST(SystemUhr, SchreibtDatumUndZeitWieLcTimeEsVorgibt) {
    Umgebung alle("LC_ALL", nullptr), zeit("LC_TIME", "C");
    SystemUhr uhr;
    const std::time_t jetzt = std::time(nullptr);
    std::tm heute{};
    localtime_r(&jetzt, &heute);
    char erwartet[16];
    // The C locale's short date; a German setting is shown by the printing test against CUPS.
    std::strftime(erwartet, sizeof erwartet, "%m/%d/%y", &heute);
    EXPECT_EQ(uhr.Datum(), erwartet);  // could differ only across midnight
    EXPECT_TRUE(std::regex_match(uhr.Zeit(), std::regex(R"(\d\d:\d\d:\d\d)"))) << uhr.Zeit();
}

}  // namespace
}  // namespace orva
