#!/usr/bin/python3
"""Starts Debian's orca as it is, with two changes for a test:

- its debug file is line buffered, so a spoken line can be waited for as it
  comes (orca opens it with the default block buffer);
- it does not refuse to start beside another orca of the same user (the
  tests of both languages, or a developer's own reader, on other displays
  and session buses).

    launch_orca.py [orca's options]
"""
import builtins
import functools
import sys

ORCA = "/usr/bin/orca"

with open(ORCA, encoding="utf-8") as script:
    source = script.read()
names = {"__name__": "orca_under_test", "__file__": ORCA}
exec(compile(source, ORCA, "exec"), names)
names["otherOrcas"] = lambda: []
names["open"] = functools.partial(builtins.open, buffering=1, encoding="utf-8")
sys.argv = [ORCA] + sys.argv[1:]
sys.exit(names["main"]())
