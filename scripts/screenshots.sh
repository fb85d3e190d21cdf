#!/usr/bin/env bash
# Re-makes the README's screenshots (docs/screenshots/) on a virtual display
# with a window manager: a fresh data folder, two profiles typed in as a user
# would, then the main window, the graph, the special days and the
# compatibility window. Run it again whenever the windows change.
# Usage: bash scripts/screenshots.sh [PROGRAM]   (default: build-release/src/velmora, built here)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/docs/screenshots"
PROGRAM="${1:-}"
if [ -z "$PROGRAM" ]; then
  bash "$ROOT/scripts/setup.sh"
  BUILD="$ROOT/build-release"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
  cmake --build "$BUILD" --target velmora
  PROGRAM="$BUILD/src/velmora"
fi

number=61
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
export DISPLAY=":$number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
DATA="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$DATA"
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

"$PROGRAM" --data-dir "$DATA" >/dev/null 2>&1 &
pids+=($!)

window() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1; }
shot() { # window id, file name
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowraise "$1"
  sleep 0.7
  import -window "$1" -strip "$OUT/$2"
}

# The first start asks for a profile: a name, the proposed birth date.
window 'Редактор профиля' >/dev/null
xdotool type --delay 40 'Anna'
xdotool key Return
main="$(window '^Velmora')"
# The windows open at their stored places on a first start, so the
# controls lie at fixed points of the screen.
sleep 1
xdotool mousemove 680 131 click 1   # "+": the profile menu
sleep 0.7
xdotool mousemove 730 141 click 1   # "Создать"
window 'Редактор профиля' >/dev/null
xdotool type --delay 40 'Boris'
xdotool key Tab
for _ in $(seq 9); do xdotool key Down; done # nine days earlier
xdotool key Return
sleep 1

mkdir -p "$OUT"
shot "$main" main-window.png
xdotool mousemove 623 206 click 1   # "График"
graph="$(window 'Графическая')"
shot "$graph" graph.png
xdotool key Escape
xdotool windowactivate --sync "$main"
xdotool mousemove 623 172 click 1   # "Особые дни"
days="$(window 'Дни макс')"
shot "$days" special-days.png
xdotool key Escape
xdotool windowactivate --sync "$main"
xdotool mousemove 623 241 click 1   # "Сравнение"
compare="$(window 'Сравнение')"
shot "$compare" compatibility.png
xdotool key Escape
ls "$OUT"
