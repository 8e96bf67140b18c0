#!/usr/bin/python3
"""Orca as `orca --debug-file LOG --user-prefs PREFS --disable speech,braille,sound` starts it,
with two differences that a test needs: its debug log is written line by line, so the test reads
what Orca says as it says it, and it runs beside another Orca of the same user (a developer's own,
or another test's), which each talks to a desktop of its own. With speech off Orca still logs
every text it would speak.

    run_orca.py LOG PREFS
"""
import sys

from orca import debug

if len(sys.argv) != 3:
    sys.exit("usage: run_orca.py LOG PREFS")
log_path, prefs = sys.argv[1:]

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log_path, "w", encoding="utf-8", buffering=1)

from orca import orca  # pylint: disable=wrong-import-position

manager = orca.getSettingsManager()
if not manager:
    sys.exit("run_orca.py: Orca has no settings manager")
manager.activate(prefs, {"enableSpeech": False, "enableBraille": False, "enableSound": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
