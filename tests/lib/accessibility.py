# SPDX-License-Identifier: MIT
"""The real window reached the way a screen reader or a test robot reaches
it: through AT-SPI, the desktop's accessibility bus, by the controls'
accessible names. Needs a session bus of its own (rerun_under_session_bus)
and a program started with Qt's accessibility bridge on (PROGRAM_ENV)."""

import os
import shutil
import subprocess
import sys
import time

INSIDE_SESSION_BUS = "QHA_INSIDE_SESSION_BUS"
# Qt connects its accessibility bridge only when a screen reader is said to
# run; this says so for the one program under test.
PROGRAM_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}


def rerun_under_session_bus():
    """Runs this very script again on a D-Bus session bus of its own, which
    starts the accessibility bus when first asked and takes it down at the
    end; returns only on it."""
    if os.environ.get(INSIDE_SESSION_BUS):
        return
    dbus_run_session = shutil.which("dbus-run-session")
    if not dbus_run_session:
        sys.exit("dbus-run-session is not installed (tools/install-deps installs dbus-daemon)")
    env = dict(os.environ, **{INSIDE_SESSION_BUS: "1"})
    command = [dbus_run_session, "--", sys.executable, os.path.abspath(sys.argv[0]), *sys.argv[1:]]
    sys.exit(subprocess.run(command, env=env).returncode)


class Program:
    """One running program's accessible objects, found by accessible name."""

    def __init__(self, name, timeout=20.0):
        import pyatspi  # python3-pyatspi, installed by tools/install-deps

        self._pyatspi = pyatspi
        deadline = time.monotonic() + timeout
        while True:
            apps = [app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == name]
            if apps:
                self._app = apps[0]
                return
            if time.monotonic() > deadline:
                raise TimeoutError(f"no application {name!r} on the accessibility bus after {timeout} s")
            time.sleep(0.1)

    def find(self, name):
        """The first object of that accessible name, searched depth first. A
        result box's name goes on with the unit shown beside it ("Result
        whole number, feet"): that name found by its own part too."""
        def named(accessible):
            return accessible.name == name or accessible.name.startswith(name + ", ")

        found = self._pyatspi.findDescendant(self._app, named)
        if found is None:
            raise LookupError(f"no accessible object named {name!r}")
        return found

    def _do(self, name, action):
        actions = self.find(name).queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if action not in names:
            raise LookupError(f"{name!r} offers {names}, not {action!r}")
        actions.doAction(names.index(action))

    def press(self, name):
        """AT-SPI's Press action on a button."""
        self._do(name, "Press")

    def offers(self, name, action):
        """Whether the object offers that action now: a button behind a
        message box offers no Press."""
        actions = self.find(name).queryAction()
        return action in [actions.getName(i) for i in range(actions.nActions)]

    def toggle(self, name):
        """AT-SPI's Toggle action on a list row: picks it or lets it go."""
        self._do(name, "Toggle")

    def set_text(self, name, text):
        self.find(name).queryEditableText().setTextContents(text)

    def text(self, name):
        return self.find(name).queryText().getText(0, -1)

    def extents(self, name):
        """Where the object is on the screen: x, y, width, height in pixels,
        as a screen reader's magnifier or a robot's pointer finds it."""
        box = self.find(name).queryComponent().getExtents(self._pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def focused(self, name):
        """Whether the object has the keyboard focus now."""
        return self.find(name).getState().contains(self._pyatspi.STATE_FOCUSED)

    def selected(self, name):
        return self.find(name).getState().contains(self._pyatspi.STATE_SELECTED)
