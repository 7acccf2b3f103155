#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Tarnelo needs.
# Idempotent: apt-get runs only when something is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6dbus6 libqt6svg6
  qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  gettext iso-codes xdg-utils dbus-daemon dbus-session-bus-common qt6-translations-l10n
  python3
  libx11-dev xvfb x11-xkb-utils xdotool x11-utils
  at-spi2-core python3-pyatspi
  fonts-dejavu-core fonts-noto-core
)
# Installed without recommends: LibreOffice converts Word documents; openbox is the window manager
# of the session tests.
packages_norecommends=(libreoffice-writer-nogui openbox)

missing=()
for p in "${packages[@]}" "${packages_norecommends[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${packages[@]}" >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${packages_norecommends[@]}" >/dev/null
