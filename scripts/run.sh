#!/usr/bin/env bash
# Sets up, builds the program (Release, in build-release) and starts it.
# Without a display the program runs on a virtual one (Xvfb): once its first
# window is up a screenshot is saved, its path printed, and the program is
# closed again. The program keeps its data beside the executable
# (build-release/src/data, logo, Таблицы).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VELMORA_RUN_BUILD:-$ROOT/build-release}"
WAIT_SECONDS="${VELMORA_RUN_WAIT:-60}"

bash "$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
cmake --build "$BUILD" --target velmora
PROGRAM="$BUILD/src/velmora"

if [ -n "${DISPLAY:-}" ]; then
  exec "$PROGRAM"
fi

# A display number nobody uses yet.
number=99
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
export DISPLAY=":$number"

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=""
cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X$number" ] && break
  sleep 0.1
done
if [ ! -e "/tmp/.X11-unix/X$number" ]; then
  echo "run: the virtual display $DISPLAY did not start" >&2
  exit 1
fi

"$PROGRAM" &
program_pid=$!

# The main window, or on a first start the profile editor that comes first.
if ! timeout "$WAIT_SECONDS" xdotool search --sync --onlyvisible --name 'Velmora|Редактор профиля' >/dev/null; then
  echo "run: no program window appeared within $WAIT_SECONDS seconds" >&2
  exit 1
fi
sleep 1 # let the window finish painting

SHOT="${VELMORA_SCREENSHOT:-$BUILD/velmora-screenshot.png}"
import -window root "$SHOT"
echo "Screenshot saved to $SHOT"
