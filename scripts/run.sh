#!/usr/bin/env bash
# Sets up, builds the program (Release, in build-release) and starts it.
# Without a display the program runs on a virtual one (Xvfb): once its first
# window is up a screenshot is saved, its path printed, and the program is
# closed again. The program keeps its data beside the executable
# (build-release/src/data, logo, Таблицы).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VELMORA_RUN_BUILD:-$ROOT/build-release}"

bash "$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
cmake --build "$BUILD" --target velmora
PROGRAM="$BUILD/src/velmora"

if [ -n "${DISPLAY:-}" ]; then
  exec "$PROGRAM"
fi

export VELMORA_SCREENSHOT="${VELMORA_SCREENSHOT:-$BUILD/velmora-screenshot.png}"

bash "$ROOT/scripts/show-on-virtual-display.sh" "$PROGRAM"
