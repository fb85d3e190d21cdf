#!/usr/bin/env bash
# The README's run command on a first start, whatever the machine's locale:
# the display part of scripts/run.sh must find the program's first window,
# save a screenshot and end with 0, under the C locale, English and Russian
# (also where the Russian glibc locale is not generated).
#   run_display.sh SOURCE_DIR PROGRAM
set -euo pipefail
SOURCE_DIR="$1"
PROGRAM="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
for locale in C.UTF-8 en_US.UTF-8 ru_RU.UTF-8; do
  data="$work/$locale/data-folder"
  shot="$work/$locale/screenshot.png"
  mkdir -p "$data"
  status=0
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" VELMORA_SCREENSHOT="$shot" VELMORA_RUN_WAIT=90 \
    bash "$SOURCE_DIR/scripts/show-on-virtual-display.sh" "$PROGRAM" --data-dir "$data" >"$work/$locale.log" 2>&1 ||
    status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL $locale: exit status $status"
    cat "$work/$locale.log"
    failures=$((failures + 1))
    continue
  fi
  # A screenshot of a window, not of an empty display.
  colours="$(identify -format '%k' "$shot" 2>/dev/null || echo 0)"
  if [ ! -s "$shot" ] || [ "$colours" -lt 16 ]; then
    echo "FAIL $locale: no screenshot of a window ($colours colours)"
    failures=$((failures + 1))
    continue
  fi
  echo "ok   $locale: $(tail -n 1 "$work/$locale.log") ($colours colours)"
done
exit "$failures"
