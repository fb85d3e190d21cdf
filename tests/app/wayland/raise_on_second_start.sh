#!/usr/bin/env bash
# On a Wayland desktop a second start brings the first program's window to
# the front: headless sway, another client focused, then a second start with
# the activation token a launcher hands the programs it starts.
#   raise_on_second_start.sh <velmora> <velmora-windows part> <activation_token tool>
set -euo pipefail
program=$1 windows_part=$2 token_tool=$3
command -v sway >/dev/null || { echo "sway is not installed: bash scripts/setup.sh" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# sway refuses to run as root: then everything runs as an unprivileged user,
# from a copy of the program it can read.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
part=$(realpath --relative-to="$(dirname "$program")" "$windows_part")
mkdir -p "$work/bin" "$(dirname "$work/bin/$part")" "$work/run" "$work/home" "$work/first" "$work/other"
cp "$program" "$work/bin/velmora"
cp "$windows_part" "$work/bin/$part"
cp "$token_tool" "$work/bin/activation_token"
printf 'focus_on_window_activation focus\n' >"$work/sway.conf"
chmod 755 "$work"
chmod 700 "$work/run"
[ ${#as_user[@]} -eq 0 ] || chown nobody:nogroup "$work/run" "$work/home" "$work/first" "$work/other"

export XDG_RUNTIME_DIR=$work/run HOME=$work/home
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
"${as_user[@]}" sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  display=$(cd "$work/run" && ls wayland-? 2>/dev/null | head -1) || true
  socket=$(ls "$work/run"/sway-ipc.*.sock 2>/dev/null | head -1) || true
  [ -n "$display" ] && [ -n "$socket" ] && break
  sleep 0.1
done
[ -n "${display:-}" ] || { cat "$work/sway.log" >&2; echo "sway did not start" >&2; exit 1; }
export WAYLAND_DISPLAY=$display SWAYSOCK=$socket
# Wayland's client library keeps a few bytes to the end, which is no fault here.
export QT_QPA_PLATFORM=wayland QT_IM_MODULE=none ASAN_OPTIONS=detect_leaks=0

focused_pid() {
  "${as_user[@]}" swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused") and node.get("pid"):
        print(node["pid"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
wait_for_focus() { # pid what
  for _ in $(seq 150); do
    [ "$(focused_pid)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "FAIL: $2 (focused: $(focused_pid), expected $1)" >&2
  "${as_user[@]}" swaymsg -t get_tree >&2
  exit 1
}

"${as_user[@]}" "$work/bin/velmora" --data-dir "$work/first" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
wait_for_focus "$first" "the first program's window did not appear"
"${as_user[@]}" "$work/bin/velmora" --data-dir "$work/other" >"$work/other.log" 2>&1 &
other=$!
pids+=("$other")
wait_for_focus "$other" "another program did not take the focus"

token=$("${as_user[@]}" "$work/bin/activation_token" velmora)
XDG_ACTIVATION_TOKEN=$token "${as_user[@]}" "$work/bin/velmora" --data-dir "$work/first" >"$work/second.log" 2>&1 \
  || { cat "$work/second.log" >&2; echo "FAIL: the second start failed" >&2; exit 1; }
wait_for_focus "$first" "the second start did not bring the first program's window to the front"
echo "the first program's window is in front after a second start"
