# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Cross-building the Windows program on Debian with MinGW-w64 (g++-mingw-w64-x86-64-posix): 64-bit Windows, POSIX
# threads, the runtime linked in. Programs built here run on Linux under Wine, which CTest starts them through.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ORVA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVA_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ORVA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# libstdc++, libgcc and winpthread inside each program: it needs no DLL that Windows does not bring.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
find_program(ORVA_WINE wine)
if(ORVA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVA_WINE})
endif()
