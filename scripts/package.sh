#!/usr/bin/env bash
# Builds a Release of the program in a folder of its own, makes a Debian
# package of it (its dependencies computed from the program's libraries, plus
# the fonts and Qt translations it reads at run time) and checks the package
# with lintian, which must find no errors; from the same build, a portable
# archive (velmora-<version>-linux-<machine>.tar.gz: bin/, lib/velmora/,
# share/) that runs wherever it is unpacked, its data beside bin/velmora.
# Prints lintian's findings and both paths. Install the package with
#   sudo apt-get install ./velmora_*.deb
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VELMORA_PACKAGE_BUILD:-$ROOT/build-package}"

bash "$ROOT/scripts/setup.sh" --package
# Debian's hardening flags (fortify, stack protector, read-only relocations
# bound at start).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Installed under /usr. The windows part goes to /usr/lib/velmora, the
# package's private folder: the program finds it relative to itself, so the
# portable archive, made from the same build, needs lib/velmora/ too.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$BUILD" --target velmora velmora_windows velmora_docs
rm -f "$BUILD"/velmora_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
package="$(ls "$BUILD"/velmora_*.deb)"
# Errors fail the script; warnings and notes are shown.
lintian --fail-on error --display-info "$package"
rm -f "$BUILD"/velmora-*.tar.gz
cmake -DBUILD_DIR="$BUILD" -DOUTPUT_DIR="$BUILD" -DSTRIP=ON -P "$ROOT/cmake/PortableArchive.cmake" >/dev/null
echo "$package"
ls "$BUILD"/velmora-*-linux-*.tar.gz
