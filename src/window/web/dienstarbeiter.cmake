# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Writes the site's service worker from its template: the list of the site's files, and a version drawn from their
# contents, so that a site with any other file has another cache name and a browser takes the new files.
#
#   cmake -DORDNER=site -DVORLAGE=sw.js.in -DDATEIEN="index.html;orva.js;..." -P dienstarbeiter.cmake
foreach(variable ORDNER VORLAGE DATEIEN)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "dienstarbeiter.cmake: ${variable} is not set")
  endif()
endforeach()

set(summen "")
# The page is asked for by its folder (the manifest's start) as well as by its name.
set(liste "'./'")
foreach(datei IN LISTS DATEIEN)
  if(NOT EXISTS ${ORDNER}/${datei})
    message(FATAL_ERROR "dienstarbeiter.cmake: ${ORDNER}/${datei} is missing")
  endif()
  file(SHA256 ${ORDNER}/${datei} summe)
  string(APPEND summen "${datei} ${summe}\n")
  string(APPEND liste ", './${datei}'")
endforeach()
string(SHA256 gesamt "${summen}")
string(SUBSTRING "${gesamt}" 0 16 ORVA_SITE_VERSION)
set(ORVA_SITE_DATEIEN "${liste}")
configure_file(${VORLAGE} ${ORDNER}/sw.js @ONLY)
