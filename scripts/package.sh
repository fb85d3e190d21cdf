#!/usr/bin/env bash
# Builds a Release of the program in a folder of its own, makes a Debian
# package of it (its dependencies computed from the program's libraries, plus
# the fonts and Qt translations it reads at run time) and checks the package
# with lintian, which must find no errors. Prints lintian's findings and the
# package's path. Install it with
#   sudo apt-get install ./velmora_*.deb
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VELMORA_PACKAGE_BUILD:-$ROOT/build-package}"

bash "$ROOT/scripts/setup.sh" --package
# Debian's hardening flags (fortify, stack protector, read-only relocations
# bound at start).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Installed under /usr: the private parts go to the multiarch library folder.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$BUILD" --target velmora velmora_windows velmora_printing velmora_docs
rm -f "$BUILD"/velmora_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
package="$(ls "$BUILD"/velmora_*.deb)"
# Errors fail the script; warnings and notes are shown.
lintian --fail-on error --display-info "$package"
echo "$package"
