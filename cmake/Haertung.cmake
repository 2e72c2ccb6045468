# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Hardened optimised builds with Debian's flags: what dpkg-buildflags gives with hardening=+all (stack
# protector, source fortification, read-only relocations bound at start, PIE) and the stack clash and
# control-flow protection that newer dpkg adds on amd64.
# Other builds stay as they are (fortification needs optimisation), and so do the sanitizer and fuzz builds,
# whose instrumentation replaces what fortification checks.
# WebAssembly (the web build) takes the format checks; what the rest protects is not in a module's memory: return
# addresses lie on the engine's own stack, where no overflowing buffer reaches them (emscripten 3.1.6 has no stack
# protector's guard either), calls go through a table of typed functions, not to any address (clang refuses
# -fcf-protection for it), the module's stack has no guard page to jump over, and a module has no address layout to
# randomise nor relocations to protect. Fortification is a C library's, which musl has not.
if(ORVA_HAERTUNG AND NOT ORVA_SANITIZE AND NOT ORVA_FUZZ)
  set(optimiert "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  set(schutz -fstack-protector-strong -fcf-protection -Wformat -Werror=format-security)
  if(EMSCRIPTEN)
    list(REMOVE_ITEM schutz -fstack-protector-strong -fcf-protection)
  else()
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  endif()
  add_compile_options("$<${optimiert}:${schutz}>" "$<${optimiert}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  if(WIN32)
    # Windows' counterparts of relro and PIE: a relocatable image at a random high address, its data not
    # executable. MinGW's GCC 12 fails inside its unwinder on stack clash protection, and Windows probes each new
    # stack page itself (__chkstk), which is what that protection adds on Linux.
    # Fortification comes from libssp, linked in with the rest; so does the stack protector, but for orva.exe, which
    # draws its guard itself (src/window/win32/Stapelschutz.cpp).
    add_link_options("$<${optimiert}:-fstack-protector-strong;LINKER:--dynamicbase;LINKER:--nxcompat;LINKER:--high-entropy-va>")
  elseif(NOT EMSCRIPTEN)
    add_compile_options("$<${optimiert}:-fstack-clash-protection>")
    add_link_options("$<${optimiert}:LINKER:-z,relro;LINKER:-z,now>")
  endif()
endif()
