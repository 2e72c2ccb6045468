#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing ORVA need; only what is missing.
set -euo pipefail

pakete=(
  build-essential cmake ninja-build pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins libqt6printsupport6 libgl-dev libcups2-dev fonts-liberation2 fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick libx11-dev desktop-file-utils appstream appstream-compose
  qt6-translations-l10n openbox at-spi2-core python3-pyatspi dbus-x11 procps
  lintian devscripts man-db
  cups cups-client cups-bsd cups-filters poppler-utils locales
  clang-14 libclang-rt-14-dev clang-tidy
  orca speech-dispatcher qt6ct adwaita-qt6 qt6-gtk-platformtheme gnome-themes-extra
)

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
"${als_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${fehlend[@]}"
