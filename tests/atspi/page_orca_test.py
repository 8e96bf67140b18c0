#!/usr/bin/python3
"""What Orca says of the web page: the page in Debian's Chromium, with its renderer's
accessibility on, in a private desktop (atspi_session) with Orca, whose speech goes to a server
that speaks nothing and whose debug log says what it would have said, its messages (the page's
live regions) among it. The keys are a user's, sent with xdotool; each check waits for what Orca
says, not for a time.

    page_orca_test.py PAGE

Exits 77 (skipped) where Orca or Chromium is not installed. Prints what Orca said at each step.
"""
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

import atspi_session as session
from atspi_session import wait_for

LIMIT_S = 120
SKIPPED = 77
BROWSER = "chromium"
WINDOW_TITLE = "Korvex / Talmun Simulator - Chromium"
SLIDER = "Messwert-Simulator horizontal slider 50 % – 12.00."
# Output 2 switches on at 14.00, the slider at 63 %.
SWITCH_STEP = 63
SWITCH_SAID = "63 % – 14.08 – Schaltausgang 2 ein"
FORWARD_KEY = "Taste vorwärts (▲) push button."
BACK_KEY = "Taste rückwärts (▼) push button."
MENU_STEP = "PAOF – Position 1: Passwortsicherung - entsicherter Zustand"
STATUS_LINE = "Menümodus – Position 1 „PAOf“: Passwortsicherung - entsicherter Zustand"
DISPLAY = "Beide Tasten: Einstellmodus ein/aus push button."
ZERO_POINT = "ZP – Position 3: Einstellung des Messbereichsbeginns (Nullpunkt)"
INTO_SETTING = "4.00 – Einstellmodus"
SETTING_STEP = "4.01"
UNIT_LABEL = "Einheit wählen, noch keine gewählt push button."
UNIT_SAID = "Einheit bar"
# What browse mode reads, line by line, from the page's heading on: the window's left column,
# then the front plate from its top, then the slider.
READING_ORDER = [
    "Korvex / Talmun Simulator heading level 1.",
    "Korvex / Talmun Simulator.",
    "Der Korvex / Talmun Simulator ermöglicht die simulierte.",
    "Bedienung der Geräte der Korvex / Talmun Serie.",
    "Dadurch besteht die Möglichkeit die verschiedenen.",
    "Funktionen interaktiv am PC kennenzulernen.",
    "Jede Funktion wird durch einen Begleittext genau.",
    "beschrieben. Durch die Simulation des Messwerts.",
    "kann die Schaltfunktion getestet werden.",
    "Die einzelnen Bedienelemente des Simulators.",
    "erklären sich selbständig.",
    "Begleittext zur Erklärung der Funktion:",
]
PLATE_ORDER = [
    "Schaltausgang 1 ",
    "Einheit ",
    "Schaltausgang 2 ",
    "Beide Tasten: Einstellmodus ein/aus push button.",
    "Taste rückwärts (▼) push button.",
    "Taste vorwärts (▲) push button.",
    "Messwert-Simulator horizontal slider",
]


def heard(step, spoken):
    print(f"  {step}: Orca says {spoken!r}", flush=True)


def checks_of(desktop, checks):
    page = Path(sys.argv[1]).resolve()
    if not page.is_file():
        raise session.SetUpError(f"{page} is missing: build it with make web")
    desktop.start_orca(silent_speech=True)
    log = desktop.orca_log

    def say_after(key, wanted, what):
        mark = log.mark()
        desktop.key(key)
        spoken = log.wait_for_speech(mark, wanted, what)
        heard(what, spoken)
        return spoken

    def browser_reads_the_slider():
        mark = log.mark()
        profile = os.path.join(desktop.work, "chromium")
        # No offer to translate the German page, which would take the focus.
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as prefs:
            json.dump({"translate": {"enabled": False}}, prefs)
        argv = [BROWSER, "--force-renderer-accessibility", "--no-first-run",
                "--no-default-browser-check", "--disable-gpu", "--password-store=basic",
                f"--user-data-dir={profile}", "--window-position=0,0", "--window-size=1000,700",
                "--disable-features=Translate,TranslateUI", "--lang=de", "--accept-lang=de",
                page.as_uri()]
        if os.geteuid() == 0:
            argv.insert(1, "--no-sandbox")
        desktop.program = subprocess.Popen(
            argv, env=dict(desktop.env, LANG="C.UTF-8"), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(desktop.work, "program.log"), "w"))
        desktop.focus_window(WINDOW_TITLE)
        spoken = log.wait_for_speech(mark, "Finished loading Korvex / Talmun Simulator.",
                                     "the page opened", 30)
        heard("the page opened", spoken)
        # Ready once what stands around the form is there.
        session.find(desktop.application("Chromium"), "landmark", "Rund um das Gerät")
        # The slider has the focus from the start; whether Orca says so depends on whether the
        # page or Orca was first. Tab and back says it in any case.
        # On a busy machine a key can come before Orca follows the page: tried a few times.
        for attempt in range(3):
            if SLIDER in log.spoken(mark):
                break
            mark = log.mark()
            desktop.key("Tab")
            wait_for(lambda: "tab " in log.spoken(mark), "Tab away from the slider")
            try:
                say_after("shift+Tab", SLIDER, "Shift+Tab back to the slider")
                break
            except AssertionError:
                if attempt == 2:
                    raise

    def the_switch_in_the_sliders_own_words():
        for position in range(51, SWITCH_STEP):
            mark = log.mark()
            desktop.key("Right")
            wait_for(lambda: any(said.startswith(f"{position} % – ")
                                 for said in log.spoken(mark)), f"the slider at {position}")
        spoken = say_after("Right", SWITCH_SAID, "the step that switches output 2")
        if any(said.startswith("Schaltausgang") for said in spoken):
            raise AssertionError(f"the switch said apart from the slider's value: {spoken!r}")
        # Said again at the next step: the user had no time to hear it.
        say_after("Right", "64 % – 14.24 – Schaltausgang 2 ein", "the next step")

    def a_menu_step_says_its_label_first_and_no_status_line():
        say_after("shift+Tab", FORWARD_KEY, "Shift+Tab to the forward key")
        spoken = say_after("Return", MENU_STEP + " – Schaltausgang 2 ein", "a menu step")
        if STATUS_LINE in spoken:
            raise AssertionError(f"the status line was said too: {spoken!r}")

    def said_starting(mark, start, what):
        return wait_for(lambda: next((said for said in log.spoken(mark)
                                      if said.startswith(start)), None), f"{what}: {start!r}")

    def a_setting_step_says_its_value_alone():
        mark = log.mark()
        desktop.key("Return")
        said_starting(mark, "DP – Position 2: ", "on to the decimal point")
        mark = log.mark()
        desktop.key("Return")
        said_starting(mark, ZERO_POINT, "on to the zero point")
        say_after("shift+Tab", BACK_KEY, "Shift+Tab to the backward key")
        say_after("shift+Tab", DISPLAY, "Shift+Tab to the display")
        mark = log.mark()
        desktop.key("Return")
        said_starting(mark, INTO_SETTING, "into setting mode")
        say_after("Tab", BACK_KEY, "Tab to the backward key")
        say_after("Tab", FORWARD_KEY, "Tab to the forward key")
        mark = log.mark()
        desktop.key("Return")
        step = said_starting(mark, SETTING_STEP, "a step of the value")
        heard("a step of the value", log.spoken(mark))
        if "Position" in step or any("Einstellmodus" in said for said in log.spoken(mark)):
            raise AssertionError(f"more than the value said: {log.spoken(mark)!r}")

    def the_unit_is_said():
        for control in (BACK_KEY, DISPLAY, UNIT_LABEL):
            say_after("shift+Tab", control, f"Shift+Tab to {control!r}")
        mark = log.mark()
        desktop.key("Return")
        spoken = wait_for(lambda: next((said for said in log.spoken(mark)
                                        if said.startswith(UNIT_SAID)), None),
                          "the unit label pressed: Orca saying the unit")
        heard("the unit label pressed", log.spoken(mark))
        if not spoken.startswith(UNIT_SAID):
            raise AssertionError(f"Orca said {spoken!r}")

    def browse_mode_reads_the_window_in_its_order():
        # Browse mode from the top of the page, a line at a time. Orca may still be changing
        # its mode after the last key: in focus mode, ctrl+Home reads no heading, and Orca's
        # key for browse mode is pressed until it does.
        for attempt in range(3):
            mark = log.mark()
            desktop.key("ctrl+Home")
            try:
                log.wait_for_speech(mark, READING_ORDER[0], "the top of the page", 5)
                break
            except AssertionError:
                if attempt == 2:
                    raise
                desktop.key("Insert+a")
        lines = []
        # Down to the slider, the device's last control, however long the description.
        for _ in range(80):
            if any(said.startswith(PLATE_ORDER[-1]) for said in lines):
                break
            mark = log.mark()
            desktop.key("Down")
            wait_for(lambda: [said for said in log.spoken(mark) if said.strip()],
                     "the next line")
            lines.extend(said for said in log.spoken(mark) if said.strip())
        heard("Down from the top", lines)
        # The page's banner with its toolbar (the help and the preferences) comes first, then
        # the window from its heading on.
        start = lines.index(READING_ORDER[1]) if READING_ORDER[1] in lines else 0
        window = lines[start:start + len(READING_ORDER) - 1]
        if window != READING_ORDER[1:]:
            raise AssertionError(f"read {window!r}, expected {READING_ORDER[1:]!r}")
        plate = [said for said in lines if any(said.startswith(part) for part in PLATE_ORDER)]
        found = [next(part for part in PLATE_ORDER if said.startswith(part)) for said in plate]
        if found[:len(PLATE_ORDER)] != PLATE_ORDER:
            raise AssertionError(f"the front plate read as {plate!r}")

    run = [
        ("Orca reads the focused slider with its value text", browser_reads_the_slider),
        ("an output's switch is said in the slider's own value, and again at the next step",
         the_switch_in_the_sliders_own_words),
        ("a menu step says the label first, the status line not at all",
         a_menu_step_says_its_label_first_and_no_status_line),
        ("a step of a value being set says the value alone", a_setting_step_says_its_value_alone),
        ("the unit label's press says the unit", the_unit_is_said),
        ("browse mode reads the window's left column, then the front plate",
         browse_mode_reads_the_window_in_its_order),
    ]
    for what, check in run:
        checks.run([(what, check)])
        if checks.failed:
            return  # each step starts where the one before left the page


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: page_orca_test.py PAGE")
    missing = [tool for tool in ("orca", BROWSER) if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (scripts/install-deps.sh)")
        sys.exit(SKIPPED)
    sys.exit(session.main(checks_of, "atspi-page-orca", LIMIT_S))
