# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Building for the web on Debian with its emscripten: WebAssembly with C++ exceptions on, linked with em++ against
# emscripten's libc++ and musl. Programs built here run on Linux under node, which CTest starts them through.
#
# emscripten's tools run under node and find their modules through NODE_PATH=/usr/share/nodejs; the preset web sets it
# for configuring, building and testing (scripts/web.sh too).
find_program(ORVA_NODE node REQUIRED)
# emcmake would set the emulator to node with an option for threads that node 20 refuses; plain node it is.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVA_NODE} CACHE FILEPATH "node, which runs the programs built here")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Without -fexceptions emscripten compiles a throw that ends the program where a handler would catch it: every error
# box of the program would end it instead. Compiled and linked with exceptions, they are caught as in the other
# builds; CMakeLists.txt refuses a build in which they are not (cmake/Web.cmake).
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
# CMake 3.25 knows no whole-archive link for this platform; wasm-ld takes the same options as GNU ld.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
