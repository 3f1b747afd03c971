#!/usr/bin/python3
"""Runs Debian's Orca (/usr/bin/orca) as it is, writing what it speaks to a file as it speaks it.

Orca keeps each line it speaks in a log of its own ("speech", the log its regression tests read), and with
--debug-file writes its debug log, both buffered. This adds a file to the speech log, one line each as Orca says it
("SPEECH OUTPUT: 'Your turn.'"), and writes the debug file a line at a time, so that a test can follow both while
Orca runs. Orca refuses to start beside another Orca of the same user; this one listens only on the test's own
accessibility bus, so it starts all the same.
Usage: orca_speech_log.py <spoken file> <debug file> [orca's options, --debug-file <debug file> among them]
"""

import builtins
import logging
import runpy
import sys

spoken_path, debug_path = sys.argv[1], sys.argv[2]
sys.argv = ["orca"] + sys.argv[3:]

handler = logging.FileHandler(spoken_path, mode="w", encoding="utf-8")
handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(handler)

real_open = builtins.open


def open_by_lines(file, mode="r", *args, **kwargs):
    if file == debug_path and "w" in mode:
        return real_open(file, mode, 1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)


builtins.open = open_by_lines

launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
