#!/usr/bin/env bash
# Builds the libFuzzer targets (clang with ASan and UBSan) in a build folder
# of their own and runs each for SECONDS seconds, starting from the small
# seed corpus in tests/fuzz/corpus/<target>. Exits non-zero on any finding.
# (The test command builds the same targets with a plain driver and replays
# each seed corpus, so they keep compiling without clang.)
#   bash scripts/fuzz.sh SECONDS [target...]
# VELMORA_FUZZ_BUILD picks the build folder, VELMORA_FUZZ_JOBS how many
# targets run at once (1 by default).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VELMORA_FUZZ_BUILD:-$ROOT/build-fuzz}"
JOBS="${VELMORA_FUZZ_JOBS:-1}"
RUN_SECONDS="${1:-60}"
shift || true
TARGETS=(fuzz_profiles fuzz_settings fuzz_logo fuzz_logo_folder fuzz_template fuzz_table
         fuzz_command_line fuzz_autostart_exec fuzz_window_placement fuzz_backup fuzz_reminder_file
         fuzz_calendar_file)
if (($#)); then TARGETS=("$@"); fi

bash "$ROOT/scripts/setup.sh" --fuzz
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DVELMORA_FUZZ=ON >/dev/null
cmake --build "$BUILD" --target "${TARGETS[@]}"

# Grown inputs go to the build folder; the seeds in the repository stay small.
run_target() {
  local target="$1"
  local work="$BUILD/corpus/$target" findings="$BUILD/findings/$target"
  mkdir -p "$work" "$findings"
  local status=0
  # Scratch files in memory where the machine has it: every save flushes.
  TMPDIR="$(test -d /dev/shm && echo /dev/shm || echo "${TMPDIR:-/tmp}")" QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$BUILD/tests/fuzz/$target" -max_total_time="$RUN_SECONDS" -print_final_stats=1 \
      -artifact_prefix="$findings/" "$work" "$ROOT/tests/fuzz/corpus/$target" \
      >"$BUILD/$target.log" 2>&1 || status=$?
  local execs speed
  execs=$(grep -m1 'stat::number_of_executed_units' "$BUILD/$target.log" | awk '{print $2}' || true)
  speed=$(grep -m1 'stat::average_exec_per_sec' "$BUILD/$target.log" | awk '{print $2}' || true)
  echo "$target: exit $status, ${execs:-?} runs, ${speed:-?} runs/s, corpus $(ls "$work" | wc -l) files"
  return $status
}

failed=0
pids=()
names=()
for target in "${TARGETS[@]}"; do
  run_target "$target" &
  pids+=($!)
  names+=("$target")
  if ((${#pids[@]} >= JOBS)); then
    wait "${pids[0]}" || { echo "finding in ${names[0]}: see $BUILD/${names[0]}.log"; failed=1; }
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { echo "finding in ${names[$i]}: see $BUILD/${names[$i]}.log"; failed=1; }
done
exit $failed
