# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# cmake -DQUELLE=DIR -DFAKTEN=msi_fakten.cmake -DPROGRAMM=FILE -DZEIT=SECONDS -DMSI=NAME.msi -P msi_bauen.cmake
# Builds the installer NAME.msi for the program FILE in the current folder, the same bytes for the same program:
# - the program is copied beside it as orva.exe with the source's time, which the cabinet keeps;
# - the package code, which wixl draws at random, is set afterwards (msibuild -s) to a name-based UUID of the
#   program's bytes and the version, so that another program gives another package;
# - wixl's time of building in the summary becomes the source's (msi_zeit.py).
include(${FAKTEN})
foreach(werkzeug wixl msibuild python3 touch)
  find_program(pfad_${werkzeug} ${werkzeug} REQUIRED)
endforeach()
function(fuehre_aus)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " befehl)
    message(FATAL_ERROR "${befehl}: ${status}")
  endif()
endfunction()

file(COPY_FILE ${PROGRAMM} orva.exe)
fuehre_aus(${pfad_touch} -d @${ZEIT} orva.exe)
# wixl takes the sources relative to the folder it runs in.
set(ORVA_MSI_PROGRAMM orva.exe)
configure_file(${QUELLE}/orva.wxs.in orva.wxs @ONLY)
fuehre_aus(${pfad_wixl} -a x64 -o ${MSI} orva.wxs)

file(SHA256 orva.exe pruefsumme)
string(UUID paketcode NAMESPACE ${ORVA_MSI_NAMENSRAUM} NAME "package ${PROJECT_VERSION} ${pruefsumme}" TYPE SHA1
       UPPER)
# Subject, author, the platform and language, the package code: the summary as Windows' installer reads it.
# The template's ";" escaped, or CMake would split it into two arguments.
fuehre_aus(${pfad_msibuild} ${MSI} -s "${ORVA_PRODUKT} ${PROJECT_VERSION}" "${ORVA_FIRMA}" "x64\\;1031" "{${paketcode}}")
fuehre_aus(${pfad_python3} ${QUELLE}/msi_zeit.py ${MSI} ${ZEIT})
