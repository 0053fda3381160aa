#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Run with Debian's own python3, where python3-xlib is installed.
"""screen_reader.py BINARY OUTDIR

The real program heard through the real screen reader, as a blind builder
uses it, by keys alone: Orca on a virtual X display, on a D-Bus session and
accessibility bus of its own, with its own settings in OUTDIR and its speech
going to speech-dispatcher, whose one output module writes every text it is
handed to OUTDIR/spoken.txt. Keys come from outside with xdotool. Checks what
is spoken for the frequency at start, the no-coax message, the announcement
after INCH (by Space and by Enter) and after METRIC, the picked coax when
the list gets the focus back (by Tab and Shift+Tab), each result box tabbed
into afterwards (whole, once, with its unit) and the type-mismatch report.
Orca's own log is OUTDIR/orca-debug.txt.
Exits 77 (skipped) when Orca, speech-dispatcher or xvfb-run is missing."""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import accessibility  # noqa: E402
import xwindow  # noqa: E402

NEEDED = ("orca", "speech-dispatcher", "xdotool")
# Orca speaks a moment after the event; a key is done when nothing new was
# said for this long.
QUIET = 1.0

SPEECHD_CONF = """\
AddModule "written" "sd_generic" "written.conf"
DefaultModule written
DefaultLanguage "en"
AudioOutputMethod "libao"
"""
# The generic module runs this for each text, with $DATA the text.
WRITTEN_CONF = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {spoken}"
AddVoice "en" "MALE1" "written"
GenericLanguage "en" "english" "utf-8"
"""

failures = []


def check(condition, message):
    print(("  ok: " if condition else "  FAILED: ") + message)
    if not condition:
        failures.append(message)


def known(condition, message):
    """A check that fails for a known reason (issue 27): said, not counted."""
    print(("  ok: " if condition else "  known to fail (issue 27): ") + message)


class Listener:
    """What Orca said, line by line, as speech-dispatcher handed it on."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as spoken:
                return [line.strip() for line in spoken if line.strip()]
        except FileNotFoundError:
            return []

    def wait_quiet(self, timeout=15.0):
        deadline = time.monotonic() + timeout
        count, since = len(self.lines()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.lines())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= QUIET:
                break

    def after(self, action):
        """Does `action`, waits until Orca is quiet and gives what it said."""
        self.wait_quiet()
        self.seen = len(self.lines())
        action()
        time.sleep(0.3)
        self.wait_quiet()
        said = self.lines()[self.seen:]
        print(f"    heard: {said}")
        return said


def key(*names):
    return lambda: subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def focus(window):
    return lambda: subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], check=True)


def typed(text):
    return lambda: subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def private_session(outdir):
    """Orca's and speech-dispatcher's settings in OUTDIR, not the user's."""
    home = os.path.join(outdir, "home")
    shutil.rmtree(home, ignore_errors=True)
    config = os.path.join(home, "config")
    os.makedirs(os.path.join(config, "speech-dispatcher", "modules"))
    runtime = os.path.join(home, "run")
    os.makedirs(runtime, mode=0o700)
    spoken = os.path.join(outdir, "spoken.txt")
    if os.path.exists(spoken):
        os.remove(spoken)
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
        conf.write(SPEECHD_CONF)
    with open(os.path.join(config, "speech-dispatcher", "modules", "written.conf"), "w") as conf:
        conf.write(WRITTEN_CONF.format(spoken=spoken))
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"))
    os.environ.update(env)
    return spoken


def spoken_once(said, text, what):
    check(said.count(text) == 1, f"{what}: {text!r} once (heard {said})")


def list_then_pick(said, how, pick):
    """The list came into focus: its name, its size, then the picked row, last."""
    spoken_once(said, pick, f"{how}: the picked coax")
    check(said[-3:] == ["Coax type.", "List with 5 items.", pick], f"{how}: the list, then the pick ({said})")


def main():
    binary, outdir = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(outdir, exist_ok=True)
    spoken = private_session(outdir)
    listener = Listener(spoken)
    dpy = xwindow.connect()
    program = xwindow.start_program(binary, extra_env=accessibility.PROGRAM_ENV)
    orca = None
    try:
        form = xwindow.wait_for_window(dpy, "Form1", process=program)
        accessibility.Program("qha-balun")
        orca = subprocess.Popen(["orca", "--replace", "--debug-file", os.path.join(outdir, "orca-debug.txt")],
                                stdout=subprocess.DEVNULL, stderr=open(os.path.join(outdir, "orca-stderr.txt"), "w"))
        deadline = time.monotonic() + 60
        while "Screen reader on." not in listener.lines():
            if time.monotonic() > deadline or orca.poll() is not None:
                print("Orca did not start speaking; its stderr:", file=sys.stderr)
                print(open(os.path.join(outdir, "orca-stderr.txt")).read()[-3000:], file=sys.stderr)
                return 1
            time.sleep(0.2)

        print("the window gets the focus: the frequency box")
        said = listener.after(focus(form))
        check("Form1 frame." in said, f"the window is heard as the frame Form1 ({said})")
        spoken_once(said, "137.500 selected.", "the frequency, whole")

        print("Tab to INCH and Space, before any coax is picked")
        listener.after(key("Tab"))
        said = listener.after(key("space"))
        check(any("Select a 50 ohm coax from the list first." in line for line in said),
              f"the no-coax message is heard ({said})")
        # xvfb-run starts no window manager, which would give the focus back
        # to the window when the box is closed.
        listener.after(key("Return"))
        said = listener.after(focus(form))
        check("Coax type." in said, f"after OK the focus is on the coax list ({said})")

        print("Down picks RG 58; back to INCH and Space")
        check("RG 58." in listener.after(key("Down")), "RG 58 is heard as picked")
        listener.after(key("shift+Tab", "shift+Tab"))
        said = listener.after(key("space"))
        spoken_once(said, "notification 1 feet 2.169601 inches.", "INCH's announcement")
        print("the same press again is heard again")
        said = listener.after(key("space"))
        spoken_once(said, "notification 1 feet 2.169601 inches.", "INCH's announcement, again")
        print("Enter on the focused INCH presses it too")
        said = listener.after(key("Return"))
        spoken_once(said, "notification 1 feet 2.169601 inches.", "INCH's announcement after Enter")

        print("back into the list by Tab and by Shift+Tab: the list, then the pick")
        listener.after(key("Tab"))  # METRIC
        list_then_pick(listener.after(key("Tab")), "Tab", "RG 58.")
        said = listener.after(key("Insert+shift+Up"))
        known(any("RG 58" in line for line in said), f"Orca+Shift+Up reports the pick ({said})")
        listener.after(key("Tab"))  # the caption of the list
        list_then_pick(listener.after(key("shift+Tab")), "Shift+Tab", "RG 58.")
        print("the last coax, scrolled into sight, is heard back too; then RG 58 again")
        check("RG 8x mini." in listener.after(key("End")), "RG 8x mini is heard as picked")
        listener.after(key("Tab"))  # the caption of the list
        list_then_pick(listener.after(key("shift+Tab")), "Shift+Tab", "RG 8x mini.")
        check("RG 58." in listener.after(key("Home")), "RG 58 is heard as picked again")

        print("Tab through the result row")
        listener.after(key("Tab"))  # the caption of the list
        for heard, name in (("1 selected.", "Result whole number, feet"),
                            ("2.169601 selected.", "Result remainder, inches")):
            said = listener.after(key("Tab"))
            check(f"{name} text." in said, f"{name} is heard by name ({said})")
            spoken_once(said, heard, name)
            check(not any(line.endswith("selected") and line != heard for line in said),
                  f"{name}: no other copy of the number ({said})")
        listener.after(key("Tab"))  # the picture
        for heard in ("feet selected.", "inches selected."):
            spoken_once(listener.after(key("Tab")), heard, "the unit")

        print("round to METRIC and Space")
        listener.after(key("Tab", "Tab", "Tab", "Tab", "Tab"))  # help, caption, frequency, INCH, METRIC
        said = listener.after(key("space"))
        spoken_once(said, "notification 0 meters 35.990786447525 cm.", "METRIC's announcement")
        listener.after(key("Tab", "Tab"))
        for heard, name, what in (("0 selected.", "Result whole number, meters", "the whole metres"),
                                  ("35.990786447525 selected.", "Result remainder, cm",
                                   "the centimetres, all 15 digits")):
            said = listener.after(key("Tab"))
            check(f"{name} text." in said, f"{what} by a name with the unit ({said})")
            spoken_once(said, heard, what)
        listener.after(key("Tab"))  # the picture
        for heard in ("meters selected.", "cm selected."):
            spoken_once(listener.after(key("Tab")), heard, "the unit")

        print("a typo in the frequency, then INCH")
        listener.after(key(*["shift+Tab"] * 9))  # back to the frequency
        listener.after(typed("abc"))
        listener.after(key("Tab"))
        said = listener.after(key("space"))
        check(any("Type mismatch" in line for line in said), f"the type mismatch is heard ({said})")
        check(not any(line.startswith("notification") for line in said), "no result row is announced for it")
        listener.after(key("Return"))
        said = listener.after(focus(form))
        check(any("abc" in line and "selected" in line for line in said),
              f"after OK the frequency is heard, selected for retyping ({said})")

        xwindow.close_politely(dpy, form)
        program.wait(timeout=10)
    finally:
        for process in (orca, program):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    missing = [tool for tool in NEEDED if not shutil.which(tool)]
    if missing:
        print(f"not installed: {', '.join(missing)} (tools/install-deps --screen-reader installs them)", file=sys.stderr)
        sys.exit(77)
    xwindow.rerun_under_xvfb()
    accessibility.rerun_under_session_bus()
    sys.exit(main())
