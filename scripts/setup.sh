#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Only calls apt-get when something is missing, so a second run is quick.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libqt6svg6
  qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick
  fonts-dejavu-core fonts-liberation2 fontconfig
  qt6-translations-l10n
  openbox
  desktop-file-utils appstream
  poppler-utils
  dpkg-dev file
  # Reminders through the session bus, tested against a real notification
  # server; the calendar file read by real calendar programs.
  libqt6dbus6 dbus dbus-x11 dunst
  khal python3-icalendar
  # A screen reader's view of the windows: AT-SPI on a private session bus.
  at-spi2-core python3-pyatspi
  # What a screen reader says: Debian's Orca, its speech read from its log.
  orca
  # Wayland as on X11: a second start raises the window on headless sway.
  qt6-wayland sway libwayland-dev wayland-protocols
  # The catalogues of the English interface and Russian plural forms.
  qt6-l10n-tools qt6-tools-dev
  # Every source is compiled with Clang as well (the clang_syntax test).
  clang
)
# The fuzz targets are built with clang's libFuzzer: bash scripts/setup.sh --fuzz
if [[ "${1:-}" == "--fuzz" ]]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi
# The Debian package is checked with lintian: bash scripts/setup.sh --package
if [[ "${1:-}" == "--package" ]]; then
  PACKAGES+=(lintian)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi
