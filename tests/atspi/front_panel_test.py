#!/usr/bin/python3
"""The device's front panel as a screen reader reads it through AT-SPI: the real program on a
private desktop (atspi_session), its controls found by role and name, read, and worked through
AT-SPI's action and value interfaces as assistive technology works them.

    front_panel_test.py PROGRAM [ARGUMENT...]

The program's arguments are passed on (--device-only opens the front panel alone). Each part of
a window has a function that returns its checks, which look for their controls anywhere in the
program's accessible tree; a window made of more parts runs theirs one after another
(checks_of below).
"""
import os
import sys

import atspi_session as session
from atspi_session import do_action, find, first_line, fresh, wait_for

LIMIT_S = 60
WINDOW_TITLE = "Korvex / Talmun Simulator"

BACK_KEY = "Taste rückwärts (▼)"
FORWARD_KEY = "Taste vorwärts (▲)"
# The display is a button (a click on it is both keys); what it shows is the first line of its
# description.
DISPLAY = "Beide Tasten: Einstellmodus ein/aus"
UNIT_LABEL = "Einheit wählen, noch keine gewählt"
SLIDER = "Messwert-Simulator"
SLIDER_RANGE = (0.0, 100.0, 1.0)  # minimum, maximum, step
SLIDER_START = 50.0


def display_reading(root):
    return first_line(fresh(find(root, "push button", DISPLAY)).description)


def led_named(root, number):
    """The LED of that switch output, whichever state its name says."""
    prefix = f"Schaltausgang {number} "
    def found():
        for accessible in session.descendants(root):
            if accessible.getRoleName() == "image" and accessible.name.startswith(prefix):
                return accessible
        return None
    return wait_for(found, f"an image named {prefix!r}...")


def expect(actual, wanted, what):
    if actual != wanted:
        raise AssertionError(f"{what}: {actual!r}, expected {wanted!r}")


def click_at_centre(desktop, accessible):
    """A click of the mouse where AT-SPI says the object is on the screen, as a screen reader's
    mouse routing does."""
    extents = accessible.queryComponent().getExtents(desktop.pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    desktop.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")


def front_panel_checks(desktop, root):
    """The front panel under `root` (the application, a window or the part of one that holds
    the panel), from start-up on: read first, then worked."""

    def keys():
        for name in [BACK_KEY, FORWARD_KEY]:
            key = find(root, "push button", name)
            names = session.action_names(key)
            if "Press" not in names:
                raise AssertionError(f"{name!r} cannot be pressed: its actions are {names}")

    def display_at_start():
        expect(display_reading(root), "Anzeige: 12.00", "the display's first description line")

    def leds_at_start():
        expect(led_named(root, 1).name, "Schaltausgang 1 ein", "LED 1")
        expect(led_named(root, 2).name, "Schaltausgang 2 aus", "LED 2")

    def slider_at_start():
        value = find(root, "slider", SLIDER).queryValue()
        expect((value.minimumValue, value.maximumValue, value.minimumIncrement), SLIDER_RANGE,
               "the slider's range and step")
        expect(value.currentValue, SLIDER_START, "the slider's value")

    def unit_label():
        label = find(root, "push button", UNIT_LABEL)
        click_at_centre(desktop, label)
        find(root, "push button", "Einheit wechseln, jetzt bar")

    def forward_key_pressed():
        do_action(find(root, "push button", FORWARD_KEY), "Press")
        wait_for(lambda: display_reading(root) == "Anzeige: PAOF",
                 "the display reading \"Anzeige: PAOF\" after the forward key")

    def slider_to_its_end():
        slider = find(root, "slider", SLIDER)
        slider.queryValue().currentValue = SLIDER_RANGE[1]
        wait_for(lambda: fresh(led_named(root, 2)).name == "Schaltausgang 2 ein",
                 "LED 2 named \"Schaltausgang 2 ein\" with the slider at its end")
        expect(display_reading(root), "Anzeige: 20.00", "the display with the slider at its end")
        expect(fresh(slider).queryValue().currentValue, SLIDER_RANGE[1], "the slider's value")

    return [
        ("the keys are push buttons that can be pressed", keys),
        ("the display reads \"Anzeige: 12.00\" at start-up", display_at_start),
        ("the LEDs say output 1 on, output 2 off", leds_at_start),
        ("the slider stands at 50 of 0..100", slider_at_start),
        ("the unit label, named for no unit yet, is where AT-SPI places it, and names the unit "
         "it shows once clicked", unit_label),
        ("the forward key pressed through AT-SPI steps the display", forward_key_pressed),
        ("the slider moved to its end through AT-SPI switches output 2", slider_to_its_end),
    ]


def checks_of(desktop, checks):
    program, *arguments = sys.argv[1:]
    desktop.start_program([program, *arguments])
    application = desktop.application(os.path.basename(program))
    # The window is a plain widget, which Qt hands to AT-SPI as a filler, not a frame.
    find(application, "filler", WINDOW_TITLE)
    checks.run(front_panel_checks(desktop, application))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: front_panel_test.py PROGRAM [ARGUMENT...]")
    sys.exit(session.main(checks_of, "atspi-front-panel", LIMIT_S))
