// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// stapelschutzprobe.exe waechter|ueberlauf|kopie: the stack protector of orva.exe (Stapelschutz.cpp) in a program of
// its own, built with the same hardening. "waechter" prints the guard; "ueberlauf" writes past a buffer on the stack
// in a loop, which only the guard finds; "kopie" copies past one with memcpy, which fortification checks before the
// copy. Either must end the process before it prints "weiter".

#include <cstdio>
#include <cstring>
#include <string>

extern "C" void* __stack_chk_guard;  // NOLINT(bugprone-reserved-identifier)

namespace {

// What follows overruns on purpose.
// NOLINTBEGIN(bugprone-*)
__attribute__((noinline)) void fuelle(char* ziel, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) ziel[i] = 'x';
}

__attribute__((noinline)) void ueberlauf(std::size_t n) {
    char puffer[8];
    fuelle(puffer, n);
    std::printf("%c\n", puffer[0]);
}

__attribute__((noinline)) void kopie(std::size_t n) {
    static char quelle[256];
    char puffer[8];
    std::memcpy(puffer, quelle, n);
    std::printf("%d\n", puffer[0]);
}
// NOLINTEND(bugprone-*)

}  // namespace

int main(int argc, char** argv) {
    const std::string fall = argc > 1 ? argv[1] : "";
    // A length the compiler cannot know, so that neither overrun is refused when the program is built.
    const std::size_t n = 64 + static_cast<std::size_t>(argc);
    if (fall == "waechter") {
        std::printf("%p\n", __stack_chk_guard);
        return 0;
    }
    if (fall == "ueberlauf") {
        ueberlauf(n);
    } else if (fall == "kopie") {
        kopie(n);
    } else {
        std::fputs("usage: stapelschutzprobe.exe waechter|ueberlauf|kopie\n", stderr);
        return 2;
    }
    std::puts("weiter");
    return 0;
}
