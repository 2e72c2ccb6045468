#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# The Windows program needs no DLL that Windows does not bring: each DLL it imports is one of Windows' own, as listed
# here (the C runtime msvcrt.dll included, which every Windows since XP carries). A DLL of MinGW's runtime
# (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll) would have to be shipped beside it.
# Usage: importe.sh ORVA_EXE
set -Eeuo pipefail
shopt -s inherit_errexit
programm=$1
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || { echo "skipped: $objdump is missing"; exit 77; }

windows_eigene=(advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleacc.dll
  oleaut32.dll shell32.dll user32.dll uxtheme.dll winspool.drv)

importe=$("$objdump" -p "$programm" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
[ -n "$importe" ] || { echo "no imported DLL found in $programm"; exit 1; }
fremd=$(grep -vxF -f <(printf '%s\n' "${windows_eigene[@]}") <<<"$importe" || true)
if [ -n "$fremd" ]; then
  echo "DLLs that Windows does not bring:"
  echo "$fremd"
  exit 1
fi
echo "imports only Windows' own DLLs: $(paste -sd ' ' <<<"$importe")"
