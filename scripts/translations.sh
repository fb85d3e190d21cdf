#!/usr/bin/env bash
# The program's catalogues from its sources (Russian is the source language).
#   bash scripts/translations.sh          brings translations/*.ts up to date
#   bash scripts/translations.sh --check  fails when a text is new, changed,
#                                         gone or untranslated
# velmora_en.ts holds every text in English; velmora_ru.ts only the Russian
# plural forms of the texts counted with %n.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$LUPDATE" ] || LUPDATE=$(command -v lupdate)

update() { # folder-of-ts-files
  "$LUPDATE" -silent src -locations none -no-obsolete -source-language ru_RU -target-language en_US \
    -ts "$1/velmora_en.ts"
  "$LUPDATE" -silent src -locations none -no-obsolete -pluralonly -source-language ru_RU -target-language ru_RU \
    -ts "$1/velmora_ru.ts"
}

if [[ "${1:-}" != "--check" ]]; then
  update translations
  exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp translations/velmora_en.ts translations/velmora_ru.ts "$scratch/"
update "$scratch"
status=0
for f in velmora_en.ts velmora_ru.ts; do
  if ! cmp -s "translations/$f" "$scratch/$f"; then
    echo "translations/$f is not up to date with the sources: run bash scripts/translations.sh" >&2
    diff -u "translations/$f" "$scratch/$f" | head -40 >&2 || true
    status=1
  fi
  if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$scratch/$f" >&2; then
    echo "translations/$f: the lines above are untranslated or no longer used" >&2
    status=1
  fi
done
exit $status
