// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// orva-script [FILE]: runs a scenario of user actions headless and prints what the window shows.
#include <fstream>
#include <iostream>

#include "Skript.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc > 2) {
        std::cerr << "usage: orva-script [FILE]\n";
        return 2;
    }
    if (argc == 2) {
        std::ifstream datei(argv[1]);
        if (!datei) {
            std::cerr << "orva-script: cannot read " << argv[1] << '\n';
            return 2;
        }
        return orva::SkriptAusfuehren(datei, std::cout);
    }
    return orva::SkriptAusfuehren(std::cin, std::cout);
}
