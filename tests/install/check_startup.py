# SPDX-License-Identifier: MIT
"""Starts the installed program on an X display the way the desktop's menu
would, by the desktop entry's Exec line, and checks that it shows its window
and names itself the way the installed desktop entry expects: the
application version is the project's, the desktop file name (the Wayland app
id) is the entry's, and the window's X11 WM_CLASS is the entry's
StartupWMClass, so task bars find the icon. The version is read by a Qt
plugin loaded into the program, because the program has no command line to
ask.

Run on an X display (tests/lib/xwindow.py runs it on an Xvfb of its own):
    check_startup.py STAGING_DIR PROBE_PLUGIN_DIR VERSION
"""

import configparser
import os
import select
import subprocess
import sys
import time
from pathlib import Path

from Xlib import X, display as xdisplay

DESKTOP_ENTRY = "usr/share/applications/qha-balun.desktop"
TIMEOUT_SECONDS = 30

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def read_probe(program):
    """The key=value lines the probe prints once the event loop runs."""
    report = {}
    deadline = time.monotonic() + TIMEOUT_SECONDS
    buffer = b""
    while time.monotonic() < deadline:
        ready, _, _ = select.select([program.stdout], [], [], 0.2)
        if not ready:
            if program.poll() is not None:
                break
            continue
        chunk = os.read(program.stdout.fileno(), 4096)
        if not chunk:
            break
        buffer += chunk
        *lines, buffer = buffer.split(b"\n")
        for line in lines:
            key, _, value = line.decode("utf-8").partition("=")
            print(f"probe: {key}={value}")
            report.setdefault(key, []).append(value)
        if "probe" in report:
            return report
    fail("the probe never reported: the program did not start, or its event loop never ran")
    return report


def window_classes(pid):
    """WM_CLASS (instance, class) of every top-level window the process maps."""
    screen = xdisplay.Display()
    pid_atom = screen.intern_atom("_NET_WM_PID")
    classes = []
    for window in screen.screen().root.query_tree().children:
        owner = window.get_full_property(pid_atom, X.AnyPropertyType)
        if owner and owner.value and owner.value[0] == pid:
            if window.get_attributes().map_state == X.IsViewable:
                classes.append(window.get_wm_class())
    return classes


def main():
    staging, probe_dir, version = sys.argv[1:]
    staging = Path(staging)
    entry = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    entry.optionxform = str
    entry.read(staging / DESKTOP_ENTRY, encoding="utf-8")
    entry = entry["Desktop Entry"]

    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_PLUGIN_PATH=probe_dir,
                       QT_QPA_GENERIC_PLUGINS="qha-startup-probe")
    # Exec names the program in /usr/bin; under DESTDIR it lives in the staging folder.
    command = entry.get("Exec").split()
    program = subprocess.Popen([str(staging / "usr/bin" / command[0]), *command[1:]],
                               stdout=subprocess.PIPE, env=environment)
    try:
        report = read_probe(program)
        expected = {
            "applicationVersion": version,
            "desktopFileName": Path(DESKTOP_ENTRY).stem,
        }
        for key, value in expected.items():
            if report.get(key) != [value]:
                fail(f"{key} is {report.get(key)}, not {value!r}")
        if len(report.get("visibleWindow", [])) != 1:
            fail(f"the program shows {len(report.get('visibleWindow', []))} windows, not its one form")

        # The probe reports as the loop starts; the X server may map the window a moment later.
        deadline = time.monotonic() + TIMEOUT_SECONDS
        classes = window_classes(program.pid)
        while not classes and time.monotonic() < deadline and program.poll() is None:
            time.sleep(0.1)
            classes = window_classes(program.pid)
        print(f"WM_CLASS of the shown windows: {classes}")
        if not classes or any(wm_class is None or wm_class[1] != entry.get("StartupWMClass")
                              for wm_class in classes):
            fail(f"WM_CLASS {classes} does not carry StartupWMClass={entry.get('StartupWMClass')}")
        if program.poll() is not None:
            fail(f"the program ended by itself with status {program.returncode}")
    finally:
        program.terminate()
        program.wait(timeout=TIMEOUT_SECONDS)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
