#!/usr/bin/env bash
# Builds a Release of the program in a folder of its own and makes a Debian
# package of it (its dependencies computed from the program's libraries).
# Prints the package's path. Install it with
#   sudo apt-get install ./velmora_*.deb
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VELMORA_PACKAGE_BUILD:-$ROOT/build-package}"

bash "$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
cmake --build "$BUILD" --target velmora
(cd "$BUILD" && cpack -G DEB >/dev/null)
ls "$BUILD"/velmora_*.deb
