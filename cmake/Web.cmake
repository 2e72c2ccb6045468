# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The web build's programs under node (cmake/emscripten.cmake), included from CMakeLists.txt.
#
#   orva_unter_node(TARGET...)   links the programs to run under node: the module compiled before main runs (node's
#                                fetch() cannot load it from a file path), the host's files read as they are (the
#                                scenarios, a script named on the command line), the output flushed and main's status
#                                returned at the end, and memory that grows with a megabyte of pasted text.
#   orva_ohne_ausnahmen(TARGET PROGRAM LIBRARY...)
#                                builds the program and the libraries' sources once more as one program TARGET as
#                                emscripten builds them without -fexceptions, where a throw ends the program (unoptimised,
#                                which builds fastest), for the test that shows why the build has them.
#   orva_web_test(NAME name COMMAND command... [TIMEOUT seconds] [LABELS label...] [ENVIRONMENT VAR=value...]
#                 [PROPERTIES property value...])
#                                adds a test that carries the label web besides its own LABELS (TIMEOUT 120 unless
#                                given); a target named as the command runs through node, the build's emulator.
#
# The build needs C++ exceptions: each handler catches the errors of the routines it calls and shows them in a
# message box. Without them emscripten still compiles every throw and catch, but a throw ends the program. A small
# program built and run here with the build's flags throws an error through a function and catches it; the
# configuration stops if it is not caught. It runs again whenever those flags change.

include_guard(GLOBAL)

set(ORVA_NODE_OPTIONEN -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)

function(orva_unter_node)
  foreach(ziel IN LISTS ARGN)
    target_link_options(${ziel} PRIVATE ${ORVA_NODE_OPTIONEN})
  endforeach()
endfunction()

function(orva_ohne_ausnahmen ziel programm)
  set(quellen $<TARGET_PROPERTY:${programm},SOURCES>)
  set(ordner "")
  foreach(bibliothek IN LISTS ARGN)
    list(APPEND quellen $<TARGET_PROPERTY:${bibliothek},SOURCES>)
    list(APPEND ordner $<TARGET_PROPERTY:${bibliothek},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  add_executable(${ziel} ${quellen})
  target_include_directories(${ziel} PRIVATE ${ordner})
  # After the build's -fexceptions: exceptions caught nowhere, emscripten's default.
  target_compile_options(${ziel} PRIVATE -sDISABLE_EXCEPTION_CATCHING=1 -O0)
  target_link_options(${ziel} PRIVATE -sDISABLE_EXCEPTION_CATCHING=1 -O0)
  orva_unter_node(${ziel})
endfunction()

function(orva_web_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIMEOUT" "COMMAND;LABELS;ENVIRONMENT;PROPERTIES")
  if(NOT arg_NAME OR NOT arg_COMMAND)
    message(FATAL_ERROR "orva_web_test: NAME and COMMAND are needed")
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS "${arg_LABELS};web"
    ENVIRONMENT "${arg_ENVIRONMENT}" ${arg_PROPERTIES})
endfunction()

# emcmake names emscripten's own toolchain file on the command line, over the preset's, and an emulator that node 20
# refuses.
if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "--experimental-wasm-threads")
  message(FATAL_ERROR "The web build is configured with cmake --preset web (or --toolchain cmake/emscripten.cmake), "
    "not through emcmake, whose emulator (${CMAKE_CROSSCOMPILING_EMULATOR}) node 20 refuses")
endif()

set(flaggen "${CMAKE_CXX_FLAGS} | ${CMAKE_EXE_LINKER_FLAGS} | ${CMAKE_BUILD_TYPE}")
if(NOT ORVA_WEB_AUSNAHMEN STREQUAL flaggen)
  set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/ausnahmeprobe.cpp)
  file(WRITE ${probe} [=[
#include <cstdio>
#include <stdexcept>
[[gnu::noinline]] static void wirf(int n) { if (n > 0) throw std::runtime_error("gefangen"); }
int main(int argc, char**) {
    try {
        wirf(argc);
    } catch (const std::exception& e) {
        std::puts(e.what());
        return 0;
    }
    return 1;
}
]=])
  try_run(lauf uebersetzt ${CMAKE_BINARY_DIR}/CMakeFiles/ausnahmeprobe ${probe}
    LINK_OPTIONS ${ORVA_NODE_OPTIONEN} COMPILE_OUTPUT_VARIABLE uebersetzung RUN_OUTPUT_VARIABLE ausgabe)
  if(NOT uebersetzt)
    message(FATAL_ERROR "The web build could not build its exception probe:\n${uebersetzung}")
  endif()
  if(NOT lauf EQUAL 0 OR NOT ausgabe MATCHES "^gefangen")
    message(FATAL_ERROR "The web build needs C++ exceptions (-fexceptions when compiling and linking, as "
      "cmake/emscripten.cmake sets in CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS): a probe built with the build's "
      "flags did not catch what it threw (status ${lauf}):\n${ausgabe}")
  endif()
  set(ORVA_WEB_AUSNAHMEN "${flaggen}" CACHE INTERNAL "The flags with which the probe caught its exception")
endif()
