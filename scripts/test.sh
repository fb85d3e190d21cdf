#!/usr/bin/env bash
# Sets up, builds (with AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs the whole test suite.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VELMORA_TEST_BUILD:-$ROOT/build-test}"

bash "$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
cmake --build "$BUILD"
cd "$BUILD"
# Test programs run side by side (the long analysis sweep as several shards);
# VELMORA_TEST_JOBS sets how many at once.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${VELMORA_TEST_JOBS:-$(nproc)}" "$@"
