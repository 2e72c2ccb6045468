# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Runs orva-script with a file, with standard input, with lines ending in CR LF, and with a failing command; the
# Windows program through its EMULATOR (wine). The output is compared byte for byte.
execute_process(COMMAND ${EMULATOR} ${SKRIPT} ${QUELLE}/laenge.txt OUTPUT_VARIABLE aus RESULT_VARIABLE status)
file(READ ${QUELLE}/laenge.erwartet erwartet)
if(NOT status EQUAL 0 OR NOT aus STREQUAL erwartet)
  message(FATAL_ERROR "file argument: status ${status}, output:\n${aus}")
endif()

execute_process(COMMAND ${EMULATOR} ${SKRIPT} INPUT_FILE ${QUELLE}/laenge.txt OUTPUT_VARIABLE aus RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT aus STREQUAL erwartet)
  message(FATAL_ERROR "standard input: status ${status}, output:\n${aus}")
endif()

# The same script as a Windows editor saves it: the transcript stays the same.
file(READ ${QUELLE}/laenge.txt skript)
string(REPLACE "\n" "\r\n" skript "${skript}")
file(WRITE ${ARBEIT}/laenge_crlf.txt "${skript}")
foreach(weg IN ITEMS "" "INPUT_FILE")
  execute_process(COMMAND ${EMULATOR} ${SKRIPT} ${weg} ${ARBEIT}/laenge_crlf.txt OUTPUT_VARIABLE aus
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT aus STREQUAL erwartet)
    message(FATAL_ERROR "CR LF ${weg}: status ${status}, output:\n${aus}")
  endif()
endforeach()

execute_process(COMMAND ${EMULATOR} ${SKRIPT} ${QUELLE}/unbekannt.txt OUTPUT_VARIABLE aus RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT aus STREQUAL "! unknown control Combo9\nLabel3.Caption = \"MPa\"\n")
  message(FATAL_ERROR "unknown control: status ${status}, output:\n${aus}")
endif()

execute_process(COMMAND ${EMULATOR} ${SKRIPT} ${QUELLE}/gibt-es-nicht.txt OUTPUT_VARIABLE aus RESULT_VARIABLE status)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "missing file: status ${status}")
endif()
