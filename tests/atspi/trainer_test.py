#!/usr/bin/python3
"""The trainer's window as a screen reader meets it: the real program as `talmun-simulator`
starts it, in a private desktop (atspi_session). The device's controls in it are read and worked
as in the device's own window (front_panel_test), then the menus and the side panel, and what
Orca says, with the focus on the slider, when the trainer announces a change.

    trainer_test.py PROGRAM [ARGUMENT...]
"""
import os
import shutil
import sys

import atspi_session as session
from atspi_session import do_action, find, fresh, wait_for
from front_panel_test import FORWARD_KEY, expect, front_panel_checks

LIMIT_S = 100
WINDOW_TITLE = "Korvex / Talmun Simulator"
MENUS = ["Datei", "Ansicht", "Hilfe"]
STATUS_AT_START = "Menümodus – Position 0 (Messwert): "
STATUS_AFTER_FORWARD = "Menümodus – Position 1 „"


def status_line(root):
    """The side panel's status line: the label that starts with the menu's mode."""
    for accessible in session.descendants(root):
        if accessible.getRoleName() == "label" and fresh(accessible).name.startswith("Menümodus"):
            return accessible.name
    return None


def announcements(root):
    """The texts the trainer's announcer holds, the last one shown."""
    return [a.name for a in session.descendants(root)
            if a.getRoleName() == "notification" and fresh(a).name]


def checks_of(desktop, checks):
    program, *arguments = sys.argv[1:]
    orca = shutil.which("orca") is not None
    if orca:
        desktop.start_orca()
    desktop.start_program([program, *arguments])
    application = desktop.application(os.path.basename(program))
    window = find(application, "frame", WINDOW_TITLE)

    def menus():
        bar = find(window, "menu bar", "")
        names = [fresh(child).name.replace("&", "") for child in bar]
        expect(names, MENUS, "the menu bar's menus")

    def status_at_start():
        line = wait_for(lambda: status_line(window), "the side panel's status line")
        if not line.startswith(STATUS_AT_START):
            raise AssertionError(f"the status line {line!r} does not start {STATUS_AT_START!r}")

    def forward_key_steps_the_status_line():
        do_action(find(window, "push button", FORWARD_KEY), "Press")
        wait_for(lambda: (status_line(window) or "").startswith(STATUS_AFTER_FORWARD),
                 f"the status line starting {STATUS_AFTER_FORWARD!r} after the forward key")
        wait_for(lambda: any("PAOF" in text for text in announcements(window)),
                 "an announcement of the display's new reading")

    def orca_hears_an_output_switch():
        if not orca:
            print("  (Orca is not installed: what it says is not checked)", flush=True)
            return
        desktop.focus_window(WINDOW_TITLE)
        slider = find(window, "slider", "Messwert-Simulator")
        wait_for(lambda: fresh(slider).getState().contains(desktop.pyatspi.STATE_FOCUSED),
                 "the slider with the focus")
        mark = desktop.orca_log.mark()
        # From the end, where both outputs are on, to the start: Qt's bridge gives Orca the
        # slider's number only, so the announcement says the reading and output 1 switched
        # off (output 2 too, unless it switched on so shortly before that its switch was not
        # heard and is now undone).
        desktop.key("Home")
        spoken = wait_for(
            lambda: next((said for said in desktop.orca_log.spoken(mark)
                          if said.startswith("4.00 – ") and "Schaltausgang 1 aus" in said),
                         None),
            "the slider moved to its start: Orca saying 4.00 and output 1 off")
        print(f"  Orca says {spoken!r}", flush=True)
        expect(fresh(slider).getState().contains(desktop.pyatspi.STATE_FOCUSED), True,
               "the slider keeps the focus")

    checks.run([
        ("the menu bar holds Datei, Ansicht and Hilfe", menus),
        ("the side panel's status line reads menu position 0", status_at_start),
    ])
    # The device's controls as in its own window; they leave the slider at its end.
    checks.run(front_panel_checks(desktop, window))
    checks.run([
        ("the forward key steps the status line, and the new reading is announced",
         forward_key_steps_the_status_line),
        ("Orca says the outputs that switch, the focus staying on the slider",
         orca_hears_an_output_switch),
    ])

if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: trainer_test.py PROGRAM [ARGUMENT...]")
    sys.exit(session.main(checks_of, "atspi-trainer", LIMIT_S))
