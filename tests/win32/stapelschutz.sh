#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The stack protector of orva.exe in a program of its own under Wine (Stapelschutzprobe.cpp): its guard is drawn anew
# at every start, neither zero nor the stand-in it has before it is drawn, and a stack written past its guard or a
# fortified copy that would overrun end the process at once with STATUS_STACK_BUFFER_OVERRUN, as Windows' own /GS does.
# Usage: stapelschutz.sh STAPELSCHUTZPROBE_EXE
set -euo pipefail
probe=$1
export WINEDEBUG=-all

erster=$(wine "$probe" waechter | tr -d '\r')
zweiter=$(wine "$probe" waechter | tr -d '\r')
echo "guards of two starts: $erster $zweiter"
for waechter in "$erster" "$zweiter"; do
  case "$waechter" in
    "" | 0000000000000000 | ff0a0000ff0a0000) echo "the guard was not drawn: '$waechter'"; exit 1 ;;
  esac
done
[ "$erster" != "$zweiter" ] || { echo "two starts drew the same guard"; exit 1; }

for fall in ueberlauf kopie; do
  status=0
  ausgabe=$(wine "$probe" "$fall" 2>&1) || status=$?
  # Wine ends with the Windows exit status modulo 256: 0xC0000409 (STATUS_STACK_BUFFER_OVERRUN) gives 9.
  [ "$status" -eq 9 ] || { echo "$fall: exit status $status, not STATUS_STACK_BUFFER_OVERRUN"; echo "$ausgabe"; exit 1; }
  [[ $ausgabe != *weiter* ]] || { echo "$fall: the program went on after the overrun"; exit 1; }
  echo "$fall: ended with STATUS_STACK_BUFFER_OVERRUN"
done
