// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// orva-script [FILE]: runs a scenario of user actions headless and prints what the window shows.
#include <fstream>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "Skript.h"

int main(int argc, char** argv) {
#ifdef _WIN32
    // The transcript is the same bytes as on Linux: no CR before each line feed on the way out, and on the way in
    // no CR taken away and no Ctrl-Z taken for the end; the driver itself reads a CR before a line feed as a blank.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    if (argc > 2) {
        std::cerr << "usage: orva-script [FILE]\n";
        return 2;
    }
    if (argc == 2) {
        std::ifstream datei(argv[1], std::ios::binary);
        if (!datei) {
            std::cerr << "orva-script: cannot read " << argv[1] << '\n';
            return 2;
        }
        return orva::SkriptAusfuehren(datei, std::cout);
    }
    return orva::SkriptAusfuehren(std::cin, std::cout);
}
