#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""startup_environment.py BINARY PROBE_PLUGIN_DIR

The real program started where its desktop is missing or unlucky: no
display, a display that does not answer, a platform asked for by name, fonts
hidden by the font configuration. Each case checks the exit status, the
program's own lines on stderr, whether its window opened (a Qt plugin loaded
through QT_QPA_GENERIC_PLUGINS reports the visible windows once the event
loop runs) and that no core file was left behind. Runs itself on an Xvfb of its own
for the cases with a real display; one case starts a fresh Xvfb of its
own, where the program is the server's first and only client. Exits 77
(skipped) only when Xvfb is not installed."""

import glob
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import xwindow  # noqa: E402

OURS = "qha-balun: "
NO_DESKTOP = OURS + "needs a graphical desktop to open its window, but "
UNSET = object()  # the variable is taken out of the environment
DESKTOP_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM")
TIMEOUT_SECONDS = 30


@dataclass
class Case:
    name: str
    env: dict  # over the environment this script runs in; UNSET removes
    status: int | None  # the exit status; None: the window opens and stays until closed
    lines: list = field(default_factory=list)  # each line of ours on stderr, in order; {face} is any face's name
    fonts: str | None = None  # a fontconfig configuration for FONTCONFIG_FILE, by name below
    not_on_stderr: list = field(default_factory=list)
    # Started on a fresh Xvfb of its own (without -noreset), which resets
    # whenever its last client hangs up.
    own_xvfb: bool = False
    args: list = field(default_factory=list)  # on the command line, for Qt: the program reads none itself


def no_desktop(**env):
    return {**{name: UNSET for name in DESKTOP_VARIABLES}, **env}


def unused_display_number():
    """An X display number with no server, by its socket; well above the
    numbers Xvfb -displayfd hands out."""
    for number in range(4711, 4811):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return number
    raise RuntimeError("no unused X display number")


# Font configurations by the families they hide from the system's own;
# "no font" offers none at all.
HIDDEN_FAMILIES = {
    "system": [],
    "no Liberation": ["Liberation Sans", "Liberation Sans Narrow"],
    "no Liberation Narrow": ["Liberation Sans Narrow"],
}


def write_font_configuration(folder, name):
    lines = ['<?xml version="1.0"?>', '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">', "<fontconfig>"]
    if name == "no font":
        empty = os.path.join(folder, "no-fonts")
        os.makedirs(empty, exist_ok=True)
        lines.append(f"  <dir>{empty}</dir>")
    else:
        lines.append('  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>')
        rejected = [f'    <pattern><patelt name="family"><string>{family}</string></patelt></pattern>'
                    for family in HIDDEN_FAMILIES[name]]
        if rejected:
            lines += ["  <selectfont><rejectfont>", *rejected, "  </rejectfont></selectfont>"]
    lines += [f"  <cachedir>{os.path.join(folder, 'cache')}</cachedir>", "</fontconfig>"]
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    return path


def wayland_plugin_installed():
    """Whether Qt's Wayland platform plugin is there (package qt6-wayland,
    which the Debian package recommends): without it, the line says so in
    place of the display that does not answer."""
    return bool(glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"))


def cases(xvfb_display):
    dead = f":{unused_display_number()}"
    offscreen = {"QT_QPA_PLATFORM": "offscreen"}
    no_compositor = ("no Wayland display answers at WAYLAND_DISPLAY=qha-no-compositor" if wayland_plugin_installed()
                     else "Qt's Wayland platform plugin is not installed (package qt6-wayland)")
    return [
        # No display: one line naming what is missing, status 1, no abort,
        # and none of Qt's own lines about its plugins.
        Case("NoDisplayAtAll", no_desktop(), 1,
             [NO_DESKTOP + "DISPLAY is not set, and WAYLAND_DISPLAY is not set."]),
        Case("DisplayWithNoServer", no_desktop(DISPLAY=dead), 1,
             [NO_DESKTOP + f"no X display answers at DISPLAY={dead}, and WAYLAND_DISPLAY is not set."]),
        Case("WaylandSessionWithNoCompositor",
             no_desktop(XDG_SESSION_TYPE="wayland", WAYLAND_DISPLAY="qha-no-compositor"), 1,
             [NO_DESKTOP + f"DISPLAY is not set, and {no_compositor}."]),
        Case("NeitherAnswers", no_desktop(DISPLAY=dead, WAYLAND_DISPLAY="qha-no-compositor"), 1,
             [NO_DESKTOP + f"no X display answers at DISPLAY={dead}, and {no_compositor}."]),
        # X11 asked for by name: only its variable counts.
        Case("XcbAskedForWithoutADisplay", no_desktop(QT_QPA_PLATFORM="xcb"), 1,
             [NO_DESKTOP + "DISPLAY is not set."]),
        # A display that answers, or a platform asked for by name: as before.
        Case("DisplayThatAnswers", no_desktop(DISPLAY=xvfb_display), None),
        Case("FirstClientOfAFreshXvfb", no_desktop(), None, own_xvfb=True),
        Case("OffscreenAskedForWithoutADisplay", no_desktop(**offscreen), None),
        # Qt's own options reach Qt, as in any Qt program.
        Case("OffscreenAskedForOnTheCommandLine", no_desktop(), None, args=["-platform", "offscreen"]),
        Case("DeadWaylandButXThatAnswers", no_desktop(DISPLAY=xvfb_display, XDG_SESSION_TYPE="wayland",
                                                       WAYLAND_DISPLAY="qha-no-compositor"), None),
        # A platform that is neither X11 nor Wayland is Qt's to judge, with
        # Qt's own report of the plugins there are.
        Case("UnknownPlatformAskedFor", no_desktop(QT_QPA_PLATFORM="qha-no-such-platform"), -signal.SIGABRT,
             not_on_stderr=[NO_DESKTOP]),
        # Fonts: the window opens; a line names the package and what will look wrong.
        Case("SystemFonts", offscreen, None, fonts="system"),
        Case("LiberationHidden", offscreen, None,
             [OURS + "Liberation Sans and Liberation Sans Narrow are not installed (package fonts-liberation): "
              "the window shows its texts in {face} instead, so the help text may be cut short and other texts "
              "may not fit their boxes."],
             fonts="no Liberation"),
        Case("NarrowCutHidden", offscreen, None,
             [OURS + "Liberation Sans Narrow is not installed (package fonts-liberation): the window shows its "
              'texts in {face} instead, so "meters" may not fit its box.'],
             fonts="no Liberation Narrow"),
        Case("NoFontAtAll", offscreen, None,
             [OURS + "no font is installed (package fonts-liberation): every text of the window will show as "
              "empty boxes."],
             fonts="no font"),
    ]


def allow_core_files():
    """A fault would leave its core file in the working folder, where we look
    (unless the system sends cores elsewhere; the exit status tells then)."""
    soft, hard = resource.getrlimit(resource.RLIMIT_CORE)
    resource.setrlimit(resource.RLIMIT_CORE, (hard, hard))


def no_core_files():
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def wait_for_window(program):
    """The probe's visible windows once the event loop runs, or None when
    the program ends (or stays silent) first."""
    deadline = time.monotonic() + TIMEOUT_SECONDS
    visible = []
    for line in program.stdout:
        key, _, value = line.rstrip("\n").partition("=")
        if key == "visibleWindow":
            visible.append(value)
        if key == "probe":
            return visible
        if time.monotonic() > deadline:
            break
    return None


def run(case, binary, probe_dir, scratch):
    folder = tempfile.mkdtemp(prefix=case.name + "-", dir=scratch)
    runtime_dir = os.path.join(folder, "runtime")
    os.mkdir(runtime_dir, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir, QT_PLUGIN_PATH=probe_dir,
               QT_QPA_GENERIC_PLUGINS="qha-startup-probe")
    env.pop("FONTCONFIG_FILE", None)
    for name, value in case.env.items():
        if value is UNSET:
            env.pop(name, None)
        else:
            env[name] = value
    if case.fonts:
        env["FONTCONFIG_FILE"] = write_font_configuration(folder, case.fonts)
    workdir = os.path.join(folder, "cwd")
    os.mkdir(workdir)

    expected_fault = case.status is not None and case.status < 0
    command = [binary, *case.args]
    if case.own_xvfb:
        command = [sys.executable, xwindow.__file__, "--screen", "800x600x24", *command]
    # A session of its own, so that ending it ends that server too.
    program = subprocess.Popen(command, env=env, cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               text=True, start_new_session=True,
                               preexec_fn=no_core_files if expected_fault else allow_core_files)
    problems = []
    if case.status is None:
        visible = wait_for_window(program)
        if visible != ["Form1"]:
            problems.append(f"the window did not open (visible windows: {visible}, status {program.poll()})")
        os.killpg(program.pid, signal.SIGTERM)
    try:
        _, stderr = program.communicate(timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        os.killpg(program.pid, signal.SIGKILL)
        _, stderr = program.communicate()
        problems.append(f"still running after {TIMEOUT_SECONDS} s")

    if case.status is not None and program.returncode != case.status:
        problems.append(f"exit status {program.returncode}, not {case.status}")
    ours = [line for line in stderr.splitlines() if line.startswith(OURS)]
    patterns = [re.escape(line).replace(re.escape("{face}"), "[^,]+") for line in case.lines]
    if len(ours) != len(patterns) or not all(re.fullmatch(want, got) for want, got in zip(patterns, ours)):
        problems.append(f"its lines on stderr are {ours}, not {case.lines}")
    if case.status == 1 and stderr.splitlines() != ours:
        problems.append(f"stderr holds more than its line: {stderr!r}")
    for unwanted in case.not_on_stderr:
        if unwanted in stderr:
            problems.append(f"stderr says {unwanted!r}")
    if not expected_fault and os.listdir(workdir):
        problems.append(f"it left {os.listdir(workdir)} in its working folder")

    print(f"{'ok' if not problems else 'FAILED'}: {case.name} (status {program.returncode})")
    for line in stderr.splitlines():
        print(f"    stderr: {line}")
    for problem in problems:
        print(f"    {problem}")
    return not problems


def main():
    binary, probe_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    xvfb_display = os.environ["DISPLAY"]
    only = os.environ.get("QHA_STARTUP_CASE")  # one case by name, to repeat it by hand
    with tempfile.TemporaryDirectory(prefix="qha-startup-") as scratch:
        results = [run(case, binary, probe_dir, scratch) for case in cases(xvfb_display)
                   if not only or case.name == only]
    if not results:
        sys.exit(f"no case named {only}")
    return 0 if all(results) else 1


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    xwindow.rerun_under_xvfb()
    sys.exit(main())
