// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The stack protector's guard and its failure for orva.exe, in place of GCC's libssp: libssp draws its guard from the
// old CryptoAPI, which loads crypt32 and a cryptographic service provider at every start (6 ms under Wine) for eight
// random bytes. Here they come from the C runtime's rand_s (the system's generator, RtlGenRandom, in the runtime and
// the advapi32 already loaded; Windows' bcrypt would bring Wine's TLS library, 2 MB), and a smashed stack or a
// fortified copy that would overrun ends the program at once, as Windows' own /GS does (__fastfail: the process ends
// with STATUS_STACK_BUFFER_OVERRUN, nothing of it runs any further).

#include <windows.h>

#include <cstdint>

// The C runtime's rand_s, declared here: its header declares it only where a switch of the runtime's is defined before
// its first inclusion, which a build that compiles this file together with others cannot promise.
extern "C" errno_t __cdecl rand_s(unsigned int* zufall);

namespace {

// __fastfail, which MinGW's headers of this version lack: interrupt 0x29 with the reason in ecx.
[[noreturn]] void schnellesEnde(unsigned grund) {
    __asm__ volatile("int $0x29" : : "c"(grund));
    __builtin_unreachable();
}

}  // namespace

// The names are those GCC's code calls and reads; they are reserved for exactly this.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
// Until the program's first constructor draws it, a guard with a zero byte and a line end, which string copies stop at.
void* __stack_chk_guard = reinterpret_cast<void*>(0xff0a0000ff0a0000);
[[noreturn]] void __stack_chk_fail() { schnellesEnde(FAST_FAIL_STACK_COOKIE_CHECK_FAILURE); }
[[noreturn]] void __stack_chk_fail_local() { schnellesEnde(FAST_FAIL_STACK_COOKIE_CHECK_FAILURE); }
[[noreturn]] void __chk_fail() { schnellesEnde(FAST_FAIL_RANGE_CHECK_FAILURE); }
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

// Runs first of the program's constructors, unprotected itself: its own frame would otherwise end with a guard it has
// just changed.
__attribute__((constructor(101), no_stack_protector)) void zieheWaechter() {
    unsigned int hoch = 0;
    unsigned int tief = 0;
    if (rand_s(&hoch) != 0 || rand_s(&tief) != 0) return;
    const auto waechter = (static_cast<std::uintptr_t>(hoch) << 32) | tief;
    if (waechter != 0) __stack_chk_guard = reinterpret_cast<void*>(waechter);
}

}  // namespace
