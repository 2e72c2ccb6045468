// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Runs every scenario under tests/scenarios: the lines starting with "> " are the output
// the window must show, all other lines are the user's actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Skript.h"

namespace {

namespace fs = std::filesystem;

// Turns the .orva files below ORVA_SZENARIEN into one test each. The relative paths found here
// become the test parameters; the test joins them to the root again, splits the file into input
// and expected output and runs the script once. The paths are sorted because directory iteration
// has no specified order.
std::vector<std::string> alleSzenarien() {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::recursive_directory_iterator(ORVA_SZENARIEN))
        if (eintrag.path().extension() == ".orva")
            namen.push_back(fs::relative(eintrag.path(), ORVA_SZENARIEN).string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

class Szenario : public testing::TestWithParam<std::string> {};

TEST_P(Szenario, ZeigtWasErwartetWird) {
    std::ifstream datei(fs::path(ORVA_SZENARIEN) / GetParam());
    ASSERT_TRUE(datei) << GetParam();
    std::string eingabe, erwartet, zeile;
    bool fehlerErwartet = false;
    while (std::getline(datei, zeile)) {
        if (zeile.rfind("> ", 0) == 0) {
            erwartet += zeile.substr(2) + '\n';
            // An expected line starting with "> ! " also means that the script must return 2
            // instead of 0.
            fehlerErwartet = fehlerErwartet || zeile.rfind("> ! ", 0) == 0;
        } else {
            eingabe += zeile + '\n';
        }
    }
    std::istringstream ein(eingabe);
    std::ostringstream aus;
    const int status = orva::SkriptAusfuehren(ein, aus);
    EXPECT_EQ(aus.str(), erwartet);
    EXPECT_EQ(status, fehlerErwartet ? 2 : 0);
}

std::string testname(const testing::TestParamInfo<std::string>& info) {
    // Cuts the five characters of ".orva": "a/b-c.orva" becomes "a_b_c". Paths that differ only in
    // punctuation would collide, and GoogleTest needs unique names.
    std::string name = info.param.substr(0, info.param.size() - 5);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fenster, Szenario, testing::ValuesIn(alleSzenarien()), testname);

}  // namespace
