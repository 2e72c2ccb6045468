# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# Runs orva-script with a file, with standard input, and with a failing command.
execute_process(COMMAND ${SKRIPT} ${QUELLE}/laenge.txt OUTPUT_VARIABLE aus RESULT_VARIABLE status)
file(READ ${QUELLE}/laenge.erwartet erwartet)
if(NOT status EQUAL 0 OR NOT aus STREQUAL erwartet)
  message(FATAL_ERROR "file argument: status ${status}, output:\n${aus}")
endif()

execute_process(COMMAND ${SKRIPT} INPUT_FILE ${QUELLE}/laenge.txt OUTPUT_VARIABLE aus RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT aus STREQUAL erwartet)
  message(FATAL_ERROR "standard input: status ${status}, output:\n${aus}")
endif()

execute_process(COMMAND ${SKRIPT} ${QUELLE}/unbekannt.txt OUTPUT_VARIABLE aus RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT aus STREQUAL "! unknown control Combo9\nLabel3.Caption = \"MPa\"\n")
  message(FATAL_ERROR "unknown control: status ${status}, output:\n${aus}")
endif()

execute_process(COMMAND ${SKRIPT} ${QUELLE}/gibt-es-nicht.txt OUTPUT_VARIABLE aus RESULT_VARIABLE status)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "missing file: status ${status}")
endif()
