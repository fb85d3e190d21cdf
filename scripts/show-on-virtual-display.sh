#!/usr/bin/env bash
# Starts a built program on a virtual display (Xvfb), waits for its first
# window, saves a screenshot, prints where, and closes the program again.
#   bash scripts/show-on-virtual-display.sh PROGRAM [ARGUMENTS...]
# VELMORA_SCREENSHOT names the picture (default: screenshot.png beside the
# program), VELMORA_RUN_WAIT the seconds to wait for the window.
set -euo pipefail
PROGRAM="$1"
shift
WAIT_SECONDS="${VELMORA_RUN_WAIT:-60}"
SHOT="${VELMORA_SCREENSHOT:-$(dirname "$PROGRAM")/../velmora-screenshot.png}"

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

# The program draws on that display whatever platform the caller named.
QT_QPA_PLATFORM=xcb "$PROGRAM" "$@" &
program_pid=$!

# The program's own first window (the main window, or on a first start the
# profile editor), found by its process: its title depends on the language.
deadline=$((SECONDS + WAIT_SECONDS))
until xdotool search --onlyvisible --pid "$program_pid" >/dev/null 2>&1; do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    status=0
    wait "$program_pid" || status=$?
    program_pid=""
    echo "run: the program ended (exit status $status) before a window appeared" >&2
    exit 1
  fi
  if ((SECONDS >= deadline)); then
    echo "run: no program window appeared within $WAIT_SECONDS seconds" >&2
    exit 1
  fi
  sleep 0.2
done
sleep 1 # let the window finish painting

import -window root "$SHOT"
echo "Screenshot saved to $SHOT"
