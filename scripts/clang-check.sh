#!/usr/bin/env bash
# Compiles every source of a configured build with Clang as well
# (syntax and semantics only), so the code stays portable beyond GCC.
#   bash scripts/clang-check.sh [BUILD_DIR]   (default: build-test)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build-test}"
CLANG="${CLANG:-$(command -v clang++ || command -v clang++-14 || true)}"
if [ -z "$CLANG" ]; then
  echo "clang-check: clang++ is not installed (bash scripts/setup.sh installs it)" >&2
  exit 1
fi
python3 - "$BUILD/compile_commands.json" "$ROOT" "$CLANG" <<'PY'
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

commands, root, clang = sys.argv[1], sys.argv[2], sys.argv[3]
entries = [e for e in json.load(open(commands))
           if e["file"].startswith(root + "/") and "/build" not in e["file"][len(root):]]

def check(entry):
    words = shlex.split(entry["command"])
    compiler = clang
    if entry["file"].endswith(".c"):
        compiler = clang[:-2] if clang.endswith("++") else clang.replace("clang++", "clang")
    out, skip = [compiler], False
    for word in words[1:]:
        if skip:
            skip = False
            continue
        if word in ("-o", "-c"):
            skip = word == "-o"
            continue
        if word == entry["file"]:
            continue
        out.append(word)
    out += ["-fsyntax-only", "-Wno-unused-command-line-argument", entry["file"]]
    run = subprocess.run(out, cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], run.returncode, run.stderr

failed = 0
with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
    for name, code, errors in pool.map(check, entries):
        if code != 0:
            failed += 1
            print(f"FAIL {os.path.relpath(name, root)}\n{errors}")
print(f"clang-check: {len(entries) - failed} of {len(entries)} sources compile with {os.path.basename(clang)}")
sys.exit(1 if failed else 0)
PY
