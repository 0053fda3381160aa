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

`orca --replace` ends every process named orca of the user that it can see,
so the whole run, Orca, speech-dispatcher, both buses and the display, is in a
PID namespace of its own with a /proc of its own, where it sees only what it
started: as root directly, otherwise in a user namespace of its own. The
namespace ends with the run, and whatever it started ends with it.
Exits 77 (skipped) when Orca, speech-dispatcher or Xvfb is missing, or when no
PID namespace can be made: then it does not start Orca at all."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import accessibility  # noqa: E402
import xwindow  # noqa: E402

NEEDED = ("orca", "speech-dispatcher", "xdotool")
# Orca speaks a moment after the event. Each step waits for the line it must
# bring, up to HEARD_WITHIN seconds (a slow machine is slow, not wrong), then
# until nothing new was said for QUIET seconds, to take the rest of what the
# same event brings.
HEARD_WITHIN = 30.0
QUIET = 1.0
ORCA_STARTS_WITHIN = 60.0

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


class Unheard(Exception):
    """Orca did not say what a step must bring: the rest would be out of step."""


class Listener:
    """What Orca said, line by line, as speech-dispatcher handed it on."""

    def __init__(self, path):
        self.path = path
        self.seen = 0
        self.orca = None

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as spoken:
                return [line.strip() for line in spoken if line.strip()]
        except FileNotFoundError:
            return []

    def _orca_still_runs(self, waiting_for):
        if self.orca is not None and self.orca.poll() is not None:
            raise Unheard(f"Orca ended (status {self.orca.returncode}) while we waited for {waiting_for}")

    def wait_for(self, line, within, after):
        """Until Orca has said `line`, a whole line, since the last action."""
        deadline = time.monotonic() + within
        while line not in self.lines()[self.seen:]:
            self._orca_still_runs(repr(line))
            if time.monotonic() > deadline:
                raise Unheard(f"Orca did not say {line!r} within {within:.0f} s of {after}"
                              f" (it said {self.lines()[self.seen:]})")
            time.sleep(0.05)

    def wait_for_anything(self, within, after):
        deadline = time.monotonic() + within
        while len(self.lines()) == self.seen:
            self._orca_still_runs("any word")
            if time.monotonic() > deadline:
                raise Unheard(f"Orca said nothing within {within:.0f} s of {after}")
            time.sleep(0.05)

    def wait_quiet(self, timeout=15.0):
        deadline = time.monotonic() + timeout
        count, since = len(self.lines()), time.monotonic()
        while time.monotonic() < deadline:
            self._orca_still_runs("quiet")
            time.sleep(0.1)
            now = len(self.lines())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= QUIET:
                break

    def after(self, action, brings=None, until=None):
        """Does `action`, waits until Orca has said the line it `brings` and
        is quiet again, and gives what it said from the action on. With
        `brings` None, for an action whose words are themselves checked,
        until Orca said anything at all. With `until` (what, condition), for
        an action that brings nothing certain to hear, until the program
        has done what it names."""
        self.wait_quiet()
        self.seen = len(self.lines())
        action()
        if until is not None:
            what, condition = until
            deadline = time.monotonic() + HEARD_WITHIN
            while not condition():
                if time.monotonic() > deadline:
                    raise Unheard(f"{what} did not happen within {HEARD_WITHIN:.0f} s of {action}")
                time.sleep(0.05)
        elif brings is None:
            self.wait_for_anything(HEARD_WITHIN, action)
        else:
            self.wait_for(brings, HEARD_WITHIN, action)
        self.wait_quiet()
        said = self.lines()[self.seen:]
        print(f"    heard: {said}")
        return said


class Action:
    """Something done to the window from outside, named for the messages."""

    def __init__(self, name, command):
        self.name, self.command = name, command

    def __call__(self):
        subprocess.run(self.command, check=True)

    def __str__(self):
        return self.name


def key(*names):
    return Action(f"the keys {' '.join(names)}", ["xdotool", "key", "--delay", "80", *names])


def focus(window):
    return Action("focusing the window", ["xdotool", "windowfocus", "--sync", str(window.id)])


def typed(text):
    return Action(f"typing {text!r}", ["xdotool", "type", "--delay", "80", text])


def private_session(outdir):
    """Orca's and speech-dispatcher's settings in OUTDIR, not the user's."""
    home = os.path.join(outdir, "home")
    shutil.rmtree(home, ignore_errors=True)
    config = os.path.join(home, "config")
    os.makedirs(os.path.join(config, "speech-dispatcher", "modules"))
    # The sockets of speech-dispatcher and the accessibility bus go here: a
    # short path of its own, as a socket's path may not be longer than 107
    # bytes, and a build folder can be deep.
    runtime = tempfile.mkdtemp(prefix="qha-sr-")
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
    return spoken, runtime


def spoken_once(said, text, what):
    check(said.count(text) == 1, f"{what}: {text!r} once (heard {said})")


def list_then_pick(said, how, pick):
    """The list came into focus: its name, its size, then the picked row, last."""
    spoken_once(said, pick, f"{how}: the picked coax")
    check(said[-3:] == ["Coax type.", "List with 5 items.", pick], f"{how}: the list, then the pick ({said})")


def focus_on(a11y, name):
    """Where several keys in a row end: the last focus is not certain to be
    heard, as the echo of the last key, told later, can cut it short."""
    return (f"the focus on {name!r}", lambda: a11y.focused(name))


INSIDE_PID_NAMESPACE = "QHA_INSIDE_PID_NAMESPACE"


def rerun_in_own_pid_namespace():
    """Runs this very script again as the first process of a PID namespace
    of its own, unless it already is; returns only there."""
    # The namespace the run was started from, to be sure it was left.
    here = os.readlink("/proc/self/ns/pid")
    if os.environ.get(INSIDE_PID_NAMESPACE):
        if os.environ[INSIDE_PID_NAMESPACE] == here:
            sys.exit(f"{INSIDE_PID_NAMESPACE} is set, but this is the PID namespace the run was started from")
        return
    unshare = shutil.which("unshare")
    ways = [["--pid", "--fork", "--mount-proc"]] if os.geteuid() == 0 else []
    ways.append(["--user", "--map-root-user", "--pid", "--fork", "--mount-proc"])
    for way in ways if unshare else []:
        if subprocess.run([unshare, *way, "true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode:
            continue
        env = dict(os.environ, **{INSIDE_PID_NAMESPACE: here})
        # --kill-child: if unshare is ended (a time limit), so is everything inside.
        command = [unshare, *way, "--kill-child", sys.executable, os.path.abspath(sys.argv[0]), *sys.argv[1:]]
        sys.exit(subprocess.run(command, env=env).returncode)
    print("no PID namespace of its own can be made here (unshare, as root or with unprivileged user namespaces):"
          " not starting Orca, whose --replace would end the user's own", file=sys.stderr)
    sys.exit(77)


def main():
    binary, outdir = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(outdir, exist_ok=True)
    spoken, runtime = private_session(outdir)
    listener = Listener(spoken)
    dpy = xwindow.connect()
    program = xwindow.start_program(binary, extra_env=accessibility.PROGRAM_ENV)
    orca = None
    try:
        form = xwindow.wait_for_window(dpy, "Form1", process=program)
        a11y = accessibility.Program("qha-balun")
        # Orca's echo of a key ("return") may be cut short by what the key
        # brings: a step that brings nothing else to hear waits for the program.
        message_closed = ("the message box closing", lambda: not xwindow.windows_named(dpy, "Project1"))
        orca = subprocess.Popen(["orca", "--replace", "--debug-file", os.path.join(outdir, "orca-debug.txt")],
                                stdout=subprocess.DEVNULL, stderr=open(os.path.join(outdir, "orca-stderr.txt"), "w"))
        listener.orca = orca
        # Orca's own greeting: it is on the bus and its speech reaches the file.
        listener.wait_for("Screen reader on.", ORCA_STARTS_WITHIN, "starting Orca")

        print("the window gets the focus: the frequency box")
        said = listener.after(focus(form), "137.500 selected.")
        check("Form1 frame." in said, f"the window is heard as the frame Form1 ({said})")
        spoken_once(said, "137.500 selected.", "the frequency, whole")

        print("Tab to INCH and Space, before any coax is picked")
        listener.after(key("Tab"), "INCH push button.")
        said = listener.after(key("space"), "OK push button.")
        check(any("Select a 50 ohm coax from the list first." in line for line in said),
              f"the no-coax message is heard ({said})")
        # Our Xvfb runs no window manager, which would give the focus back
        # to the window when the box is closed.
        listener.after(key("Return"), until=message_closed)
        said = listener.after(focus(form), "List with 5 items.")
        check("Coax type." in said, f"after OK the focus is on the coax list ({said})")

        print("Down picks RG 58; back to INCH and Space")
        check("RG 58." in listener.after(key("Down"), "RG 58."), "RG 58 is heard as picked")
        listener.after(key("shift+Tab", "shift+Tab"), until=focus_on(a11y, "INCH"))
        said = listener.after(key("space"), "notification 1 feet 2.169601 inches.")
        spoken_once(said, "notification 1 feet 2.169601 inches.", "INCH's announcement")
        print("the same press again is heard again")
        said = listener.after(key("space"), "notification 1 feet 2.169601 inches.")
        spoken_once(said, "notification 1 feet 2.169601 inches.", "INCH's announcement, again")
        print("Enter on the focused INCH presses it too")
        said = listener.after(key("Return"), "notification 1 feet 2.169601 inches.")
        spoken_once(said, "notification 1 feet 2.169601 inches.", "INCH's announcement after Enter")

        print("back into the list by Tab and by Shift+Tab: the list, then the pick")
        listener.after(key("Tab"), "METRIC push button.")
        list_then_pick(listener.after(key("Tab"), "List with 5 items."), "Tab", "RG 58.")
        said = listener.after(key("KP_Enter"), None)
        check(any("RG 58" in line for line in said), f"where am I (keypad Enter) says the pick ({said})")
        said = listener.after(key("Insert+shift+Up"), None)
        known(any("RG 58" in line for line in said), f"Orca+Shift+Up reports the pick ({said})")
        listener.after(key("Tab"), "SELECT 50 OHM COAX selected.")
        list_then_pick(listener.after(key("shift+Tab"), "List with 5 items."), "Shift+Tab", "RG 58.")
        print("the last coax, scrolled into sight, is heard back too; then RG 58 again")
        check("RG 8x mini." in listener.after(key("End"), "RG 8x mini."), "RG 8x mini is heard as picked")
        listener.after(key("Tab"), "SELECT 50 OHM COAX selected.")
        list_then_pick(listener.after(key("shift+Tab"), "List with 5 items."), "Shift+Tab", "RG 8x mini.")
        check("RG 58." in listener.after(key("Home"), "RG 58."), "RG 58 is heard as picked again")

        print("Tab through the result row")
        listener.after(key("Tab"), "SELECT 50 OHM COAX selected.")  # the caption of the list
        for heard, name in (("1 selected.", "Result whole number, feet"),
                            ("2.169601 selected.", "Result remainder, inches")):
            said = listener.after(key("Tab"), heard)
            check(f"{name} text." in said, f"{name} is heard by name ({said})")
            spoken_once(said, heard, name)
            check(not any(line.endswith("selected") and line != heard for line in said),
                  f"{name}: no other copy of the number ({said})")
        listener.after(key("Tab"), "Matching section drawing image.")
        for heard in ("feet selected.", "inches selected."):
            spoken_once(listener.after(key("Tab"), heard), heard, "the unit")

        print("round to METRIC and Space")
        # help, caption, frequency, INCH, METRIC
        listener.after(key("Tab", "Tab", "Tab", "Tab", "Tab"), until=focus_on(a11y, "METRIC"))
        said = listener.after(key("space"), "notification 0 meters 35.990786447525 cm.")
        spoken_once(said, "notification 0 meters 35.990786447525 cm.", "METRIC's announcement")
        listener.after(key("Tab", "Tab"), until=focus_on(a11y, "Coax caption"))
        for heard, name, what in (("0 selected.", "Result whole number, meters", "the whole metres"),
                                  ("35.990786447525 selected.", "Result remainder, cm",
                                   "the centimetres, all 15 digits")):
            said = listener.after(key("Tab"), heard)
            check(f"{name} text." in said, f"{what} by a name with the unit ({said})")
            spoken_once(said, heard, what)
        listener.after(key("Tab"), "Matching section drawing image.")
        for heard in ("meters selected.", "cm selected."):
            spoken_once(listener.after(key("Tab"), heard), heard, "the unit")

        print("a typo in the frequency, then INCH")
        listener.after(key(*["shift+Tab"] * 9), until=focus_on(a11y, "Frequency (MHz)"))  # back to the frequency
        typed_in = ("abc in the frequency box", lambda: a11y.text("Frequency (MHz)") == "abc")
        listener.after(typed("abc"), until=typed_in)
        listener.after(key("Tab"), "INCH push button.")
        said = listener.after(key("space"), "OK push button.")
        check(any("Type mismatch" in line for line in said), f"the type mismatch is heard ({said})")
        check(not any(line.startswith("notification") for line in said), "no result row is announced for it")
        listener.after(key("Return"), until=message_closed)
        said = listener.after(focus(form), "abc selected.")
        check(any("abc" in line and "selected" in line for line in said),
              f"after OK the frequency is heard, selected for retyping ({said})")

        xwindow.close_politely(dpy, form)
        program.wait(timeout=10)
    except Unheard as unheard:
        print(f"FAILED: {unheard}", file=sys.stderr)
        with open(os.path.join(outdir, "orca-stderr.txt")) as stderr:
            print("Orca's stderr:", stderr.read()[-3000:], sep="\n", file=sys.stderr)
        return 1
    finally:
        for process in (orca, program):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(runtime, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    missing = [tool for tool in NEEDED if not shutil.which(tool)]
    if missing:
        print(f"not installed: {', '.join(missing)} (tools/install-deps --screen-reader installs them)", file=sys.stderr)
        sys.exit(77)
    rerun_in_own_pid_namespace()
    xwindow.rerun_under_xvfb()
    accessibility.rerun_under_session_bus()
    sys.exit(main())
