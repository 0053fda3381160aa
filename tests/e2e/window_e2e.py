#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Run with Debian's own python3, where python3-xlib is installed.
"""window_e2e.py BINARY OUTDIR

The real program on a virtual X display, driven from outside as a new user
would drive it, with xdotool's pointer and keys: INCH before any coax is
picked, then a frequency typed, a coax picked and INCH pressed, then a typo
reported and retyped, then METRIC and the focus tabbed once round the
window, which must leave the result row as METRIC left it. Behind each
message box the buttons offer no Press through AT-SPI, and a pick and a new
frequency sent that way, as a screen reader or test robot sends them, must
do nothing, then or once the box is closed; with no box open the same route picks and calculates.
Writes screenshots into OUTDIR, closes the window as a window manager would
and checks that the program ends with status 0. Exits 77 (skipped) only
when Xvfb is not installed."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import accessibility  # noqa: E402
import xwindow  # noqa: E402

PEACH = (255, 224, 192)
WHITE = (255, 255, 255)
# Where the user points is where the window says its controls are, by
# their accessible names: the frequency box Text3, the list's first row,
# INCH and METRIC.
TEXT3 = "Frequency (MHz)"
LIST1_FIRST_ROW = "RG 58"
COMMAND1 = "INCH"
COMMAND2 = "METRIC"
# The result row by accessible name: Text5, Text6, Text7, Text8.
RESULT_NAMES = ("Result whole number", "Result remainder", "Unit of whole number", "Unit of remainder")
# The known result of the frequency the window starts with, on RG 58: the
# first row of the known results the core's and the window's tests read.
KNOWN_RESULTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "known", "KnownResults.h")


def known_start_on_rg58():
    """Whole feet and inches of kWeatherSatelliteRg58, as INCH shows them."""
    with open(KNOWN_RESULTS, encoding="utf-8") as header:
        # Any spacing and line breaks between the fields, as a formatter may lay them out.
        found = re.search(r'kWeatherSatelliteRg58\{\s*"\w+",\s*"137\.500",\s*0,\s*[^,]+,\s*\{"([^"]*)",\s*"([^"]*)"\}',
                          header.read())
    if not found:
        raise LookupError(f"no kWeatherSatelliteRg58 for 137.500 MHz on row 0 in {KNOWN_RESULTS}")
    return list(found.groups())


# An accessibility press shows the button down and clicks it 0.1 s later.
# Where nothing may happen, the test looks again after this long.
PRESS_SETTLES = 0.5
# Where something must happen (a result shown), the test waits for it, up to
# this long: under an emulator the program is slow, not wrong.
SHOWN_WITHIN = 30.0


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


class User:
    def __init__(self, dpy, window, outdir, a11y):
        self.dpy = dpy
        self.outdir = outdir
        self.window = window
        self.a11y = a11y
        self.x, self.y, _, _ = xwindow.geometry(dpy, window)

    def box(self, name):
        """The control's rectangle in the window's pixels: left, top, right, bottom."""
        x, y, width, height = self.a11y.extents(name)
        return x - self.x, y - self.y, x - self.x + width, y - self.y + height

    def click(self, name):
        left, top, right, bottom = self.box(name)
        xdotool("mousemove", self.x + (left + right) // 2, self.y + (top + bottom) // 2, "click", "1")

    def type_frequency(self, text):
        self.click(TEXT3)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "30", text)

    def look(self):
        return xwindow.grab_stable(self.window)

    def acknowledge_message(self, what, png):
        box = xwindow.wait_for_window(self.dpy, "Project1", timeout=10)
        shot = xwindow.grab_stable(box)
        xwindow.write_png(os.path.join(self.outdir, png), *shot)
        xdotool("key", "Return")
        xwindow.wait_until_gone(self.dpy, "Project1")
        print(f"  the message box for {what}: {shot[0]} by {shot[1]} pixels, closed with Enter")


def result_row(a11y):
    return [a11y.text(name) for name in RESULT_NAMES]


def crop(shot, box):
    left, top, right, bottom = box
    return [xwindow.pixel(shot, x, y) for y in range(top, bottom) for x in range(left, right)]


failures = []


def shown(condition, what, within=SHOWN_WITHIN):
    """Waits until `condition()` holds; a failed check naming `what` when
    it does not within the time limit."""
    deadline = time.monotonic() + within
    while not condition():
        if time.monotonic() > deadline:
            check(False, f"{what}: not there within {within:.0f} s")
            return False
        time.sleep(0.05)
    return True


def check(condition, message):
    print(("  ok: " if condition else "  FAILED: ") + message)
    if not condition:
        failures.append(message)


def main():
    binary, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    dpy = xwindow.connect()
    program = xwindow.start_program(binary, extra_env=accessibility.PROGRAM_ENV)
    try:
        form = xwindow.wait_for_window(dpy, "Form1", process=program)
        a11y = accessibility.Program("qha-balun")
        user = User(dpy, form, outdir, a11y)
        start = user.look()
        xwindow.write_png(os.path.join(outdir, "e2e-start.png"), *start)
        check(start[:2] == (470, 353), f"the client area is 470 by 353 (it is {start[0]} by {start[1]})")
        check(xwindow.pixel(start, 465, 5) == PEACH, "the form is peach")
        frequency = user.box(TEXT3)
        check(xwindow.pixel(start, frequency[2] - 5, (frequency[1] + frequency[3]) // 2) == WHITE,
              f"the frequency box is white (at {frequency})")
        boxes = [user.box(name) for name in RESULT_NAMES]
        # Text5 to Text8: left, top, right, bottom of all four.
        result_row_box = (min(b[0] for b in boxes), min(b[1] for b in boxes),
                          max(b[2] for b in boxes), max(b[3] for b in boxes))
        print(f"  the result row is at {result_row_box}, INCH at {user.box(COMMAND1)}, RG 58 at {user.box(LIST1_FIRST_ROW)}")

        print("INCH at once, before any coax is picked; behind the message, INCH and METRIC offer no")
        print("Press and a pick of RG 58 comes through AT-SPI")
        user.click(COMMAND1)
        xwindow.wait_for_window(dpy, "Project1", timeout=10)
        for button in ("INCH", "METRIC"):
            check(not a11y.offers(button, "Press"), f"{button} offers no Press behind the message")
        check(len(xwindow.windows_named(dpy, "Project1")) == 1, "the presses behind the message opened no other")
        a11y.toggle("RG 58")
        time.sleep(PRESS_SETTLES)
        check(not a11y.selected("RG 58"), "the pick behind the message was taken back")
        user.acknowledge_message("no coax picked", "e2e-no-coax.png")
        time.sleep(PRESS_SETTLES)
        check(not xwindow.windows_named(dpy, "Project1"), "nothing ran once the message was closed")
        check(crop(user.look(), result_row_box) == crop(start, result_row_box), "the result row still shows 00 and 00.0")
        check(not a11y.selected("RG 58"), "RG 58 is still not picked")

        print("with no message open, RG 58 and INCH through AT-SPI")
        a11y.toggle("RG 58")
        a11y.press("INCH")
        feet, inches = known_start_on_rg58()
        shown(lambda: a11y.selected("RG 58") and result_row(a11y) == [feet, inches, "feet", "inches"],
              f"RG 58 picked and {feet} feet {inches} inches shown")
        check(a11y.selected("RG 58"), "RG 58 is picked")
        row = result_row(a11y)
        check(row == [feet, inches, "feet", "inches"], f"137.500 MHz on RG 58 shows {feet} feet {inches} inches ({row})")

        print("145 MHz, RG 58, INCH")
        user.type_frequency("145")
        user.click(LIST1_FIRST_ROW)
        user.click(COMMAND1)
        shown(lambda: result_row(a11y) != row, "the result for 145 MHz")
        inch = user.look()
        xwindow.write_png(os.path.join(outdir, "e2e-inch.png"), *inch)
        check(crop(inch, result_row_box) != crop(start, result_row_box), "the result row shows a result")

        print("a typo; behind its report, 137.5 set as the frequency through AT-SPI, INCH offers no Press;")
        print("then the frequency retyped at once")
        user.type_frequency("abc")
        user.click(COMMAND1)
        xwindow.wait_for_window(dpy, "Project1", timeout=10)
        before = result_row(a11y)
        a11y.set_text("Frequency (MHz)", "137.5")
        check(not a11y.offers("INCH", "Press"), "INCH offers no Press behind the report")
        check(len(xwindow.windows_named(dpy, "Project1")) == 1, "the press behind the report opened no other message")
        check(result_row(a11y) == before, "with the report on screen the result row is unchanged")
        user.acknowledge_message("the type mismatch", "e2e-type-mismatch.png")
        time.sleep(PRESS_SETTLES)
        check(not xwindow.windows_named(dpy, "Project1"), "nothing ran once the report was closed")
        check(result_row(a11y) == before, "the press behind the report changed no result box afterwards")
        check(crop(user.look(), result_row_box) == crop(inch, result_row_box), "the report changed no result box")
        check(bool(xwindow.windows_named(dpy, "Form1")), "the window is still there")
        xdotool("type", "--delay", "30", "137.5")  # the focus is back in the frequency, its text selected
        user.click(COMMAND1)
        shown(lambda: result_row(a11y) != before, "the result for 137.5 MHz retyped")
        retyped = user.look()
        xwindow.write_png(os.path.join(outdir, "e2e-retyped.png"), *retyped)
        check(crop(retyped, result_row_box) != crop(inch, result_row_box), "137.5 replaced abc and gave a new result")

        print("METRIC, then Tab once round the window")
        user.click(COMMAND2)
        shown(lambda: result_row(a11y)[2:] == ["meters", "cm"], "the result in meters and cm")
        metric = user.look()
        xwindow.write_png(os.path.join(outdir, "e2e-metric.png"), *metric)
        check(crop(metric, result_row_box) != crop(retyped, result_row_box), "METRIC replaced the result row")
        xdotool("key", "--delay", "30", *["Tab"] * 12)
        tabbed = user.look()
        xwindow.write_png(os.path.join(outdir, "e2e-tab-round.png"), *tabbed)
        check(crop(tabbed, result_row_box) == crop(metric, result_row_box),
              "after a Tab round the result row shows what it showed after METRIC")

        print("closing the window")
        xwindow.close_politely(dpy, form)
        status = program.wait(timeout=10)
        check(status == 0, f"the program ended with status 0 (it ended with {status})")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    xwindow.rerun_under_xvfb()
    accessibility.rerun_under_session_bus()
    sys.exit(main())
