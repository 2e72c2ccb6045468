# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Why the web build has C++ exceptions: scenarios in which a handler catches an error and shows its message box,
# run through orva-script under node and through the same program as emscripten builds it without -fexceptions. The
# program shows each scenario as expected; the one without exceptions ends at the first throw.
#
#   cmake -DNODE=node -DMIT=orva-script.js -DOHNE=orva-script-ohne-ausnahmen.js -DARBEIT=folder
#         -DSZENARIEN="a.orva;b.orva" -P pruefe_ausnahmen.cmake
foreach(variable NODE MIT OHNE ARBEIT SZENARIEN)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "pruefe_ausnahmen.cmake: ${variable} is not set")
  endif()
endforeach()

foreach(szenario IN LISTS SZENARIEN)
  get_filename_component(name ${szenario} NAME_WE)
  # The lines starting with "> " are what the window must show, all others the user's actions. A line is an element
  # of a CMake list here, which a semicolon would split.
  file(READ ${szenario} inhalt)
  if(inhalt MATCHES ";")
    message(FATAL_ERROR "${name}: a semicolon in the scenario, which this check cannot read")
  endif()
  file(STRINGS ${szenario} zeilen ENCODING UTF-8)
  set(eingabe "")
  set(erwartet "")
  foreach(zeile IN LISTS zeilen)
    if(zeile MATCHES "^> (.*)$")
      string(APPEND erwartet "${CMAKE_MATCH_1}\n")
    else()
      string(APPEND eingabe "${zeile}\n")
    endif()
  endforeach()
  if(NOT erwartet MATCHES "(^|\n)msgbox ")
    message(FATAL_ERROR "${name}: the scenario shows no message box, so it cannot tell exceptions from none")
  endif()
  file(WRITE ${ARBEIT}/${name}.txt "${eingabe}")

  execute_process(COMMAND ${NODE} ${MIT} ${ARBEIT}/${name}.txt OUTPUT_VARIABLE aus ERROR_VARIABLE fehler
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT aus STREQUAL erwartet)
    message(FATAL_ERROR "${name} with exceptions: status ${status}, output:\n${aus}\n${fehler}\nexpected:\n${erwartet}")
  endif()

  execute_process(COMMAND ${NODE} ${OHNE} ${ARBEIT}/${name}.txt OUTPUT_VARIABLE aus ERROR_VARIABLE fehler
                  RESULT_VARIABLE status)
  if(status EQUAL 0 OR aus STREQUAL erwartet)
    message(FATAL_ERROR "${name} without exceptions ran as with them (status ${status}): the check shows nothing")
  endif()
  if(NOT fehler MATCHES "Exception catching is disabled")
    message(FATAL_ERROR "${name} without exceptions failed otherwise than by a throw that ended it (status "
      "${status}):\n${fehler}")
  endif()
  message(STATUS "${name}: shown as expected with exceptions; without them the program ended at the first throw")
endforeach()
