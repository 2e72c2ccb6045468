# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The program's facts, in one place with the version and the description of the project() call. From here
# come the version record, the exit message, the desktop entry, the metainfo, the copyright, the changelog's
# maintainer, the manual page, the package, and the facts the package checks read (generated/programm.env).
set(ORVA_PROGRAMM "orva")                     # the command, the package and the manual page
set(ORVA_PRODUKT "ORVA")                      # the name a user sees
set(ORVA_FIRMA "privat")
set(ORVA_ID "invalid.orva.ORVA")              # the desktop ID: desktop entry, metainfo, icon, window class
set(ORVA_KONTAKT "orva@users.invalid")
set(ORVA_WEBADRESSE "https://orva.invalid/")
set(ORVA_BETREUER "ORVA developers <${ORVA_KONTAKT}>")
set(ORVA_PAKETREVISION 1)

# The version record pads the minor number to two digits and the revision to four ("1.06.0007").
function(orva_nullen wert breite ergebnis)
  set(text "${wert}")
  string(LENGTH "${text}" laenge)
  while(laenge LESS breite)
    string(PREPEND text "0")
    math(EXPR laenge "${laenge} + 1")
  endwhile()
  set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()
orva_nullen(${PROJECT_VERSION_MINOR} 2 ORVA_MINOR)
orva_nullen(${PROJECT_VERSION_PATCH} 4 ORVA_REVISION)
set(ORVA_DATEIVERSION "${PROJECT_VERSION_MAJOR}.${ORVA_MINOR}.${ORVA_REVISION}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${CMAKE_BINARY_DIR}/generated/orva/Version.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Programm.h.in ${CMAKE_BINARY_DIR}/generated/orva/Programm.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/programm.env.in ${CMAKE_BINARY_DIR}/generated/programm.env @ONLY)
