#!/usr/bin/env bash
# Re-makes the README's screenshots (docs/screenshots/) on a virtual display
# with a window manager, once in Russian and once in English (*-en.png): a
# fresh data folder, two profiles typed in as a user would, then the main
# window, the graph, the special days and the compatibility window. Run it
# again whenever the windows change.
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

window() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1; }
shot() { # window id, file name
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowraise "$1"
  sleep 0.7
  import -window "$1" -strip "$OUT/$2"
}

mkdir -p "$OUT"
# language (ru or en), file name suffix
pictures() {
  local language="$1" suffix="$2" folder="$DATA/$1"
  mkdir -p "$folder/data"
  printf '%s\n' "$language" >"$folder/data/language"
  "$PROGRAM" --data-dir "$folder" >/dev/null 2>&1 &
  local program=$!
  pids+=("$program")

  # The first start asks for a profile: a name, the proposed birth date.
  window 'Редактор профиля|Profile Editor' >/dev/null
  xdotool type --delay 40 'Anna'
  xdotool key Return
  local main
  main="$(window '^Velmora')"
  # The windows open at their stored places on a first start, so the
  # controls lie at fixed points of the screen.
  sleep 1
  xdotool mousemove 680 131 click 1   # "+": the profile menu
  sleep 1
  xdotool key Down Return             # its first item: "Создать" / "New…"
  window 'Редактор профиля|Profile Editor' >/dev/null
  xdotool type --delay 40 'Boris'
  xdotool key Tab
  for _ in $(seq 9); do xdotool key Down; done # nine days earlier
  xdotool key Return
  sleep 1

  shot "$main" "main-window$suffix.png"
  xdotool mousemove 623 206 click 1   # "График" / "Graph"
  local graph
  graph="$(window 'Графическая|Biorhythm Graph')"
  shot "$graph" "graph$suffix.png"
  xdotool key Escape
  xdotool windowactivate --sync "$main"
  xdotool mousemove 623 172 click 1   # "Особые дни" / "Special days"
  local days
  days="$(window 'Дни макс|Highs and Lows')"
  shot "$days" "special-days$suffix.png"
  xdotool key Escape
  xdotool windowactivate --sync "$main"
  xdotool mousemove 623 241 click 1   # "Сравнение" / "Compatibility"
  local compare
  compare="$(window 'Сравнение|Compare the Biorhythms')"
  shot "$compare" "compatibility$suffix.png"
  xdotool key Escape
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
}

pictures ru ""
pictures en "-en"
ls "$OUT"
