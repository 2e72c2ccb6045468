# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Windows programs of the cross build run under Wine in one prefix of the build folder, whose server stays up from
# the first Windows test to the last instead of starting with each program.
#
# Included from the cross build's CMakeLists.txt, it adds two tests, wine_prefix_start (the fixture orva_wine's setup:
# creates the prefix once with wineboot -i and starts a persistent wineserver) and wine_prefix_ende (its cleanup:
# wineserver -k), and the function
#
#   orva_wine_test(NAME name COMMAND command... [TIMEOUT seconds] [LABELS label...] [ENVIRONMENT VAR=value...]
#                  [FIXTURES fixture...] [WORKING_DIRECTORY folder] [PROPERTIES property value...])
#
# which adds a test that needs the prefix: it requires the fixture orva_wine (and the FIXTURES named), runs with
# WINEPREFIX, WINEDEBUG=-all and WINEDLLOVERRIDES="mscoree,mshtml=" (no Mono or Gecko prompt) besides its own
# ENVIRONMENT, and carries the label windows besides its own LABELS (TIMEOUT 120 unless given). A target name as the command runs through the
# cross build's emulator, wine; a script started as the command finds the same prefix in its environment.
# orva_wine_eigenschaften(TEST...) gives tests added otherwise the same environment, fixture and label.
# ORVA_WINEPREFIX names the prefix's folder.
#
# Run as a script (cmake -DSCHRITT=start|ende -DPREFIX=folder -P Wine.cmake) it is the fixture's two steps.

if(CMAKE_SCRIPT_MODE_FILE)
  find_program(WINESERVER wineserver REQUIRED)
  if(SCHRITT STREQUAL "start")
    find_program(WINEBOOT wineboot REQUIRED)
    file(MAKE_DIRECTORY ${PREFIX})
    # A server left over from a run that was cut short would keep the old state; this prefix is the build's own.
    execute_process(COMMAND ${WINESERVER} -k OUTPUT_QUIET ERROR_QUIET)
    # The server goes into the background and keeps what it inherits: its output goes to a file, not to CTest's pipe,
    # which CTest would wait on until the server ended.
    execute_process(COMMAND ${WINESERVER} -p OUTPUT_FILE ${PREFIX}/wineserver.log ERROR_FILE ${PREFIX}/wineserver.log
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "wineserver -p: status ${status}")
    endif()
    execute_process(COMMAND ${WINEBOOT} -i OUTPUT_FILE ${PREFIX}/wineboot.log ERROR_FILE ${PREFIX}/wineboot.log
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      file(READ ${PREFIX}/wineboot.log ausgabe)
      message(FATAL_ERROR "wineboot -i: status ${status}\n${ausgabe}")
    endif()
  elseif(SCHRITT STREQUAL "ende")
    execute_process(COMMAND ${WINESERVER} -k OUTPUT_QUIET ERROR_QUIET)
  else()
    message(FATAL_ERROR "usage: cmake -DSCHRITT=start|ende -DPREFIX=folder -P Wine.cmake")
  endif()
  return()
endif()

include_guard(GLOBAL)
enable_testing()
set(ORVA_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(ORVA_WINE_UMGEBUNG "WINEPREFIX=${ORVA_WINEPREFIX}" "WINEDEBUG=-all" "WINEDLLOVERRIDES=mscoree,mshtml=")

foreach(schritt start ende)
  add_test(NAME wine_prefix_${schritt}
    COMMAND ${CMAKE_COMMAND} -DSCHRITT=${schritt} -DPREFIX=${ORVA_WINEPREFIX} -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(wine_prefix_${schritt} PROPERTIES TIMEOUT 120 LABELS windows
    ENVIRONMENT "${ORVA_WINE_UMGEBUNG}")
endforeach()
set_tests_properties(wine_prefix_start PROPERTIES FIXTURES_SETUP orva_wine)
set_tests_properties(wine_prefix_ende PROPERTIES FIXTURES_CLEANUP orva_wine)

function(orva_wine_eigenschaften)
  foreach(test IN LISTS ARGN)
    get_test_property(${test} LABELS labels)
    get_test_property(${test} ENVIRONMENT umgebung)
    set(alle_labels windows)
    set(alle_umgebung ${ORVA_WINE_UMGEBUNG})
    if(labels)
      list(PREPEND alle_labels ${labels})
    endif()
    if(umgebung)
      list(APPEND alle_umgebung ${umgebung})
    endif()
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED orva_wine LABELS "${alle_labels}"
      ENVIRONMENT "${alle_umgebung}")
  endforeach()
endfunction()

function(orva_wine_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIMEOUT;WORKING_DIRECTORY"
    "COMMAND;LABELS;ENVIRONMENT;FIXTURES;PROPERTIES")
  if(NOT arg_NAME OR NOT arg_COMMAND)
    message(FATAL_ERROR "orva_wine_test: NAME and COMMAND are needed")
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(labels ${arg_LABELS} windows)
  set(umgebung ${ORVA_WINE_UMGEBUNG} ${arg_ENVIRONMENT})
  set(fixtures orva_wine ${arg_FIXTURES})
  add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND} WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
  set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS "${labels}" ENVIRONMENT "${umgebung}"
    FIXTURES_REQUIRED "${fixtures}" ${arg_PROPERTIES})
endfunction()
