#!/usr/bin/python3
"""What Orca says of the window: the real screen reader in the window's private desktop
(atspi_session), the controls reached with Tab as a user reaches them, and every text Orca would
speak read from its debug log. With --announcer the program reads announcements from its standard
input (talmun-test-announcer): each is heard with the focus where it was.

    orca_test.py [--announcer] PROGRAM [ARGUMENT...]

Exits 77 (skipped) where Orca is not installed. Prints what Orca said at each step.
"""
import os
import shutil
import sys

import atspi_session as session
from atspi_session import fresh

LIMIT_S = 90
SKIPPED = 77
WINDOW_TITLE = "Korvex / Talmun Simulator"

# What Orca says first of each control that Tab reaches: its name, its role and, for the slider,
# its value, as Orca 43 words them in English. The slider gets the focus when the window opens.
FIRST_WORDS = {
    "Einheit wählen, noch keine gewählt": "Einheit wählen, noch keine gewählt push button.",
    "Taste rückwärts (▼)": "Taste rückwärts (▼) push button.",
    "Taste vorwärts (▲)": "Taste vorwärts (▲) push button.",
    "Beide Tasten: Einstellmodus ein/aus": "Beide Tasten: Einstellmodus ein/aus push button.",
    "Messwert-Simulator": "Messwert-Simulator slider 50.",
}
START_FOCUS = "Messwert-Simulator"
DISPLAY = "Beide Tasten: Einstellmodus ein/aus"

# Announcements, each a line of talmun-test-announcer's input, with what Orca says of it: the
# text alone (Orca ends it with a point for the pause after it), the texts of one turn together,
# one line each, and a text heard again when it is announced again.
ANNOUNCEMENTS = [
    ("assertive Schaltausgang 2 ein", "Schaltausgang 2 ein."),
    ("polite Anzeige: 20.00\tassertive Schaltausgang 1 aus",
     "Anzeige: 20.00\nSchaltausgang 1 aus."),
    ("polite Anzeige: 20.00", "Anzeige: 20.00."),
    ("polite Anzeige: 20.00", "Anzeige: 20.00."),
]


def heard(step, spoken):
    print(f"  {step}: Orca says {spoken!r}", flush=True)


def checks_of(desktop, checks):
    arguments = sys.argv[1:]
    announcer = arguments[0] == "--announcer"
    program, *program_arguments = arguments[1:] if announcer else arguments
    log = None
    application = None
    first_words = {}

    def focused_name(root):
        for accessible in session.descendants(root):
            if fresh(accessible).getState().contains(desktop.pyatspi.STATE_FOCUSED):
                return accessible.name
        return None

    # Orca first, so that Qt's bridge finds its listeners when the program connects and sends
    # every event from the window's first activation on.
    def orca_started():
        nonlocal log
        desktop.start_orca()
        log = desktop.orca_log

    def window_activated():
        nonlocal application
        mark = log.mark()
        desktop.start_program([program, *program_arguments], with_input=announcer)
        application = desktop.application(os.path.basename(program))
        desktop.focus_window(WINDOW_TITLE)
        spoken = log.wait_for_event_done(mark, "focus:", "the window activated")
        heard("window activated", spoken)
        expected = [WINDOW_TITLE + ".", FIRST_WORDS[START_FOCUS]]
        if spoken[:2] != expected:
            raise AssertionError(f"Orca said {spoken[:2]!r}, expected {expected!r}")
        first_words[START_FOCUS] = spoken[1]

    def tab():
        """The focus moved on with Tab: the control now focused, and what Orca said."""
        mark = log.mark()
        desktop.key("Tab")
        spoken = log.wait_for_event_done(mark, "focus:", "Tab")
        return focused_name(application), spoken

    def tab_to(name):
        for _ in range(len(FIRST_WORDS)):
            if focused_name(application) == name:
                return
            tab()
        raise AssertionError(f"Tab reaches no control named {name!r}")

    def tab_round():
        for _ in range(len(FIRST_WORDS)):
            name, spoken = tab()
            heard(f"Tab to {name!r}", spoken)
            # Orca echoes the key first ("tab"), then reads the control.
            first_words[name] = next((said for said in spoken if said.startswith(name)), spoken)
        if first_words != FIRST_WORDS:
            raise AssertionError(f"Orca said first {first_words!r}, expected {FIRST_WORDS!r}")
        if focused_name(application) != START_FOCUS:
            raise AssertionError(f"a round of Tab ends on {focused_name(application)!r}")

    # The forward key's shortcut pressed with the focus on the display, whose description
    # starts with its reading: Qt tells AT-SPI that the description changed, and what Orca says
    # of that is shown.
    def forward_shortcut_on_display():
        tab_to(DISPLAY)
        mark = log.mark()
        desktop.key("plus")
        log.wait_for_event_done(mark, "object:property-change:accessible-description",
                                "the display's reading changed")
        heard("forward key's shortcut (+) on the display", log.spoken(mark))

    def slider_to_its_end():
        tab_to(START_FOCUS)
        mark = log.mark()
        desktop.key("End")
        spoken = log.wait_for_speech(mark, "100", "the slider at its end")
        heard("End on the slider", spoken)

    def announcements():
        for line, said in ANNOUNCEMENTS:
            mark = log.mark()
            desktop.program.stdin.write((line + "\n").encode())
            desktop.program.stdin.flush()
            spoken = log.wait_for_speech(mark, said, f"announcing {line!r}")
            heard(f"announced {line!r}", spoken)
            if log.contains("OBJECT EVENT: focus:", mark):
                raise AssertionError(f"the focus moved while {line!r} was announced")
            desktop.require_program("announcing")
        if focused_name(application) != START_FOCUS:
            raise AssertionError(f"the focus is on {focused_name(application)!r} after announcing")

    run = [
        ("Orca starts", orca_started),
        ("Orca reads the window's title and the focused slider", window_activated),
        ("Orca reads each control that Tab reaches", tab_round),
        ("the display's new reading reaches Orca as a changed description",
         forward_shortcut_on_display),
        ("Orca reads the slider's value at its end", slider_to_its_end),
    ]
    if announcer:
        run.append(("Orca says each announcement, the focus staying on the slider",
                    announcements))
    for what, check in run:
        checks.run([(what, check)])
        if checks.failed:
            return  # each step starts where the one before left the window


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1:] == ["--announcer"]:
        sys.exit("usage: orca_test.py [--announcer] PROGRAM [ARGUMENT...]")
    if shutil.which("orca") is None:
        print("skipped: Orca is not installed (Debian's orca package; scripts/install-deps.sh)")
        sys.exit(SKIPPED)
    sys.exit(session.main(checks_of, "atspi-orca", LIMIT_S))
