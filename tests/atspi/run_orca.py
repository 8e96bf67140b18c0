#!/usr/bin/python3
"""Orca as `orca --debug-file LOG --user-prefs PREFS --disable speech,braille,sound` starts it,
with two differences that a test needs: its debug log is written line by line, so the test reads
what Orca says as it says it, and it runs beside another Orca of the same user (a developer's own,
or another test's), which each talks to a desktop of its own. With speech off Orca still logs
what it says of the objects it meets, but not its messages (among them a web page's live
regions); with --silent-speech speech is on, through a speech server that speaks nothing
(silent_speech.py), and Orca logs those too.

    run_orca.py [--silent-speech] LOG PREFS
"""
import os
import sys

from orca import debug

arguments = sys.argv[1:]
silent_speech = arguments[:1] == ["--silent-speech"]
if silent_speech:
    arguments = arguments[1:]
if len(arguments) != 2:
    sys.exit("usage: run_orca.py [--silent-speech] LOG PREFS")
log_path, prefs = arguments

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log_path, "w", encoding="utf-8", buffering=1)

from orca import orca  # pylint: disable=wrong-import-position

manager = orca.getSettingsManager()
if not manager:
    sys.exit("run_orca.py: Orca has no settings manager")
speech = {"enableSpeech": False}
if silent_speech:
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    speech = {"enableSpeech": True, "speechServerFactory": "silent_speech",
              "speechServerInfo": None}
manager.activate(prefs, {**speech, "enableBraille": False, "enableSound": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
