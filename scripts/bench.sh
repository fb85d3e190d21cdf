#!/usr/bin/env bash
# Runs the benchmarks under callgrind and prints each measure as
# instructions against its anchor (the bare Qt programs of bench/), with the
# peak memory of the window against the bare calendar's. Instructions are
# the firm figure on a shared machine; times swing with the load.
#
#   bash scripts/bench.sh [BUILD_DIR] [ROW...]
#
# BUILD_DIR is a Release build with the benchmarks (default build-release),
# made as the README says, e.g.
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCH=ON
#   cmake --build build-release --target velmora velmora_windows bench_startup bare_calendar bare_core bench_ui
# ROW picks rows by name (start, x11, daychange, ics, list, start10000,
# reminders, pick, memory); none means all of them. Needs valgrind, and
# Xvfb for the x11 row.
set -euo pipefail

build="${1:-build-release}"
shift || true
rows=("$@")
[ ${#rows[@]} -gt 0 ] || rows=(start x11 daychange ics list start10000 reminders pick memory)

program="$build/src/velmora"
[ -x "$program" ] || program="$(find "$build" -maxdepth 3 -type f -name velmora -perm -u+x | head -1)"
bare_calendar="$build/bench/bare_calendar"
bare_core="$build/bench/bare_core"
bench_ui="$build/bench/bench_ui"
bench_startup="$build/bench/bench_startup"
for file in "$program" "$bare_calendar" "$bare_core" "$bench_ui" "$bench_startup"; do
  [ -x "$file" ] || { echo "missing $file: build the benchmark targets in $build" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "valgrind is missing (apt-get install valgrind)" >&2; exit 2; }

work="$(mktemp -d)"
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$bench_startup" --prepare="$work/one"
"$bench_startup" --prepare="$work/many" --profiles=10000

export QT_QPA_PLATFORM=offscreen
export VELMORA_QUIT_AFTER_FIRST_PAINT=1
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS

# Instructions of a whole run, or of the calls of one function
# (--toggle-collect); the run's output goes to $work/run.N.log, N counted
# in a file because each call runs in a subshell.
echo 0 >"$work/runs"
instructions() {
  local n
  n=$(($(cat "$work/runs") + 1))
  echo "$n" >"$work/runs"
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.$n" "$@" >"$work/run.$n.log" 2>&1 || true
  local total
  total="$(grep -m1 -E '^(summary|totals):' "$work/callgrind.$n" 2>/dev/null | awk '{print $2}')"
  echo "${total:-0}"
}

millions() { awk -v n="$1" 'BEGIN { printf "%.1f M", n / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f×", a / b; else print "?" }'; }
row() { printf '%-58s %-22s %s\n' "$1" "$2" "$3"; }

# One benchmark of bench_ui, instructions per call of its measured function.
per_call() {
  local filter="$1" function="$2" counter="$3"
  local total
  total="$(instructions --toggle-collect="*$function*" "$bench_ui" --benchmark_filter="$filter" \
           --benchmark_min_time=0.01)"
  local calls
  calls="$(grep -m1 "^$counter:" "$work/run.$(cat "$work/runs").log" | awk '{print $NF}')"
  awk -v t="$total" -v c="${calls:-0}" 'BEGIN { if (c > 0) printf "%d", t / c; else print 0 }'
}

row "measure" "anchor" "now (goal)"
for name in "${rows[@]}"; do
  case "$name" in
  start)
    bare="$(instructions "$bare_calendar")"
    for lang in en_US.UTF-8 ru_RU.UTF-8; do
      own="$(LANG=$lang LANGUAGE= LC_ALL= instructions "$program" --data-dir "$work/one")"
      row "start-up to first paint, offscreen, ${lang%%_*}" "bare calendar $(millions "$bare")" \
        "$(ratio "$own" "$bare") ($(millions "$own"); goal ≤ 1.00×)"
    done
    ;;
  x11)
    if ! command -v Xvfb >/dev/null; then
      row "start-up to first paint, X11 (Xvfb)" "-" "skipped: no Xvfb"
      continue
    fi
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
    bare="$(DISPLAY=$display QT_QPA_PLATFORM=xcb instructions "$bare_calendar")"
    own="$(DISPLAY=$display QT_QPA_PLATFORM=xcb instructions "$program" --data-dir "$work/one")"
    row "start-up to first paint, X11 (Xvfb)" "bare calendar $(millions "$bare")" \
      "$(ratio "$own" "$bare") ($(millions "$own"); goal ≤ 0.95×)"
    kill "$xvfb" 2>/dev/null || true
    xvfb=
    ;;
  daychange)
    open="$(per_call 'BM_DayChangeWindowsOpen/0$' changeDayOnce 'day changes made')"
    row "a day change with graph and special days open" "-" "$(millions "$open") (goal ≤ 2 M)"
    closed="$(per_call 'BM_DayChangeWindowsClosed/0$' changeDayOnce 'day changes made')"
    bare="$(per_call 'BM_BareCalendarDayChange$' changeDayOnce 'day changes made')"
    row "a day change, windows closed" "bare calendar $(millions "$bare")" \
      "$(ratio "$closed" "$bare") ($(millions "$closed"); goal ≤ 1.5×)"
    ;;
  ics)
    bare="$(instructions "$bare_core")"
    own="$(instructions "$program" --data-dir "$work/one" --ics 3650)"
    row "--ics 3650" "bare QCoreApplication $(millions "$bare")" \
      "$(ratio "$own" "$bare") ($(millions "$own"); goal ≤ 7×)"
    ;;
  list)
    open="$(per_call 'BM_ProfileListOpen10000$' openProfileListOnce 'profile list openings')"
    row "opening the profile list at 10 000 profiles" "-" "$(millions "$open") (goal ≤ 20 M)"
    ;;
  start10000)
    one="$(instructions "$program" --data-dir "$work/one")"
    many="$(instructions "$program" --data-dir "$work/many")"
    row "start with 10 000 profiles" "1 profile $(millions "$one")" \
      "$(ratio "$many" "$one") ($(millions "$many"); goal ≤ 1.3×)"
    ;;
  reminders)
    work_done="$(per_call 'BM_RemindersAllProfiles3000$' showRemindersOnce 'reminder runs')"
    row "reminders covering all of 3 000 profiles" "-" "$(millions "$work_done") (goal ≤ 5 M)"
    ;;
  pick)
    pick="$(per_call 'BM_ProfileSwitch10000$' pickProfileOnce 'profile picks')"
    row "a profile pick at 10 000 profiles" "-" "$(millions "$pick") (goal ≤ 3 M)"
    ;;
  memory)
    # Peak resident memory, the median of five runs each, outside valgrind.
    peak() {
      for _ in 1 2 3 4 5; do
        /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1
      done | sort -n | sed -n 3p
    }
    own="$(peak "$program" --data-dir "$work/one")"
    bare="$(peak "$bare_calendar")"
    row "peak memory offscreen" "bare calendar $((bare / 1024)) MiB" \
      "$(awk -v a="$own" -v b="$bare" 'BEGIN { printf "%+.1f MiB (goal ≤ +3 MiB)", (a - b) / 1024 }')"
    ;;
  *)
    echo "unknown row $name" >&2
    exit 2
    ;;
  esac
done
