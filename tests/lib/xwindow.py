# SPDX-License-Identifier: MIT
"""The real window under Xvfb, seen and handled from outside: start the
program on a virtual display, find its window, photograph it as the X server
shows it, and close it the way a window manager would."""

import os
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import zlib

INSIDE_XVFB = "QHA_INSIDE_XVFB"
# An X display of your own for the tests to use instead of a virtual one of
# their own, such as `Xvfb :5 -screen 0 2048x1536x24 -dpi 96` started for
# them, or a nested server to watch them in. They open their windows there,
# and press keys and click into them.
TEST_DISPLAY = "QHA_TEST_DISPLAY"
# 24-bit colour at 96 dots per inch: Xvfb's own default screen has 8 bits.
XVFB_SCREEN = ["-screen", "0", "2048x1536x24", "-dpi", "96"]
XVFB_START_SECONDS = 30


def _xauth_entry(number, cookie):
    """One MIT-MAGIC-COOKIE-1 entry of an X authority file for display
    NUMBER on this host, as xauth writes it (FamilyLocal, the host name)."""

    def counted(data):
        return struct.pack(">H", len(data)) + data

    return (struct.pack(">H", 256) + counted(socket.gethostname().encode()) + counted(str(number).encode())
            + counted(b"MIT-MAGIC-COOKIE-1") + counted(cookie))


class OwnXvfb:
    """An Xvfb of our own: the server picks a free display number itself
    (-displayfd) and says it when it is ready, so no number is guessed and
    two runs side by side cannot take the same one. Only clients with its
    cookie, in an authority file of its own, may connect. stop() ends this
    server, by its process, and nothing else."""

    def __init__(self, server_args=XVFB_SCREEN):
        xvfb = shutil.which("Xvfb")
        if not xvfb:
            raise FileNotFoundError("Xvfb is not installed (tools/install-deps installs xvfb)")
        self.folder = tempfile.mkdtemp(prefix="qha-xvfb.")
        self.xauthority = os.path.join(self.folder, "Xauthority")
        cookie = os.urandom(16)
        # The server takes every cookie in the file, whatever display it
        # names; the clients look for the display's number, known only later.
        with open(self.xauthority, "wb") as auth:
            auth.write(_xauth_entry(0, cookie))
        ready_read, ready_write = os.pipe()
        self.process = subprocess.Popen(
            [xvfb, "-displayfd", str(ready_write), "-auth", self.xauthority, "-nolisten", "tcp", *server_args],
            pass_fds=(ready_write,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.folder, "Xvfb.log"), "w"), preexec_fn=_end_with_parent)
        os.close(ready_write)
        said = b""
        deadline = time.monotonic() + XVFB_START_SECONDS
        with os.fdopen(ready_read, "rb", buffering=0) as ready:
            while not said.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([ready], [], [], left)[0]:
                    self.stop()
                    raise TimeoutError(f"Xvfb did not say its display number within {XVFB_START_SECONDS} s")
                chunk = ready.read(16)
                if not chunk:
                    log = self.log()
                    self.stop()
                    raise RuntimeError(f"Xvfb ended before it said its display number: {log}")
                said += chunk
        self.number = int(said)
        self.display = f":{self.number}"
        with open(self.xauthority, "wb") as auth:
            auth.write(_xauth_entry(self.number, cookie))

    def env(self):
        return {"DISPLAY": self.display, "XAUTHORITY": self.xauthority}

    def log(self):
        with open(os.path.join(self.folder, "Xvfb.log"), errors="replace") as log:
            return log.read()[-2000:]

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def _end_with_parent():
    """The server ends when the process that started it dies, even by
    SIGKILL (a test's time limit), rather than being left behind."""
    import ctypes

    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGTERM)


def run_on_own_xvfb(command, env=None, server_args=XVFB_SCREEN):
    """Runs COMMAND on an Xvfb of its own and gives its exit status; the
    server ends with it. SIGTERM or SIGINT to us is passed on to COMMAND."""
    server = OwnXvfb(server_args)
    try:
        child = subprocess.Popen(command, env=dict(env or os.environ, **server.env()))
        for number in (signal.SIGTERM, signal.SIGINT):
            signal.signal(number, lambda signum, _frame: child.send_signal(signum))
        status = child.wait()
        return status if status >= 0 else 128 - status  # as a shell says a signal
    finally:
        server.stop()


def rerun_under_xvfb():
    """Runs this very script again on an Xvfb of its own, unless it already
    is on one; returns only there. Exits 77 when Xvfb is missing. Where
    QHA_TEST_DISPLAY names a display, returns at once, on that display."""
    if os.environ.get(INSIDE_XVFB):
        return
    if os.environ.get(TEST_DISPLAY):
        os.environ["DISPLAY"] = os.environ[TEST_DISPLAY]
        return
    if not shutil.which("Xvfb"):
        print("Xvfb is not installed (tools/install-deps installs xvfb)", file=sys.stderr)
        sys.exit(77)
    env = dict(os.environ, **{INSIDE_XVFB: "1"})
    sys.exit(run_on_own_xvfb([sys.executable, os.path.abspath(sys.argv[0]), *sys.argv[1:]], env=env))


def start_program(binary, scale=None, extra_env=None, args=()):
    """Starts the program on this display with Qt's X11 platform, with
    `args` (Qt's own options such as -reverse) on its command line."""
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "xcb"
    env.pop("QT_SCALE_FACTOR", None)
    if scale is not None:
        env["QT_SCALE_FACTOR"] = str(scale)
    env.update(extra_env or {})
    return subprocess.Popen([binary, *args], env=env)


def connect():
    from Xlib import display  # python3-xlib, installed by tools/install-deps

    return display.Display()


def _name(window):
    try:
        name = window.get_wm_name()
    except Exception:  # the window went away while we looked
        return None
    if isinstance(name, bytes):
        name = name.decode("utf-8", "replace")
    return name


def _viewable(window):
    from Xlib import X

    try:
        return window.get_attributes().map_state == X.IsViewable
    except Exception:
        return False


def windows_named(dpy, name):
    """Every viewable top-level window with that title."""
    found = []
    for window in dpy.screen().root.query_tree().children:
        if _name(window) == name and _viewable(window):
            found.append(window)
    return found


def wait_for_window(dpy, name, timeout=20.0, process=None):
    """The one viewable top-level window titled `name`, once it is there."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = windows_named(dpy, name)
        if found:
            return found[0]
        if process is not None and process.poll() is not None:
            raise RuntimeError(f"the program ended with status {process.returncode} before showing {name!r}")
        time.sleep(0.05)
    raise TimeoutError(f"no window titled {name!r} after {timeout} s")


def wait_until_gone(dpy, name, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if not windows_named(dpy, name):
            return
        time.sleep(0.05)
    raise TimeoutError(f"the window titled {name!r} is still there after {timeout} s")


def geometry(dpy, window):
    """(x, y, width, height) of the window on the screen."""
    g = window.get_geometry()
    origin = window.translate_coords(dpy.screen().root, 0, 0)
    return -origin.x, -origin.y, g.width, g.height


def grab_rgb(window):
    """The window's pixels as the X server shows them: (width, height, RGB bytes)."""
    from Xlib import X

    g = window.get_geometry()
    image = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    stride = len(data) // g.height
    rgb = bytearray()
    for y in range(g.height):
        row = data[y * stride : y * stride + 4 * g.width]
        for x in range(0, 4 * g.width, 4):  # 32 bits a pixel: blue, green, red, unused
            rgb += bytes((row[x + 2], row[x + 1], row[x]))
    return g.width, g.height, bytes(rgb)


def grab_stable(window, settle=0.3, timeout=10.0):
    """The window's pixels once two grabs `settle` seconds apart agree, so the
    first paint is finished. A window of one colour all over has not been
    painted yet (a slow start, as under an emulator, can show it longer than
    `settle`): no window of the program is."""
    deadline = time.monotonic() + timeout
    last = grab_rgb(window)
    while time.monotonic() < deadline:
        time.sleep(settle)
        now = grab_rgb(window)
        if now == last and not _one_colour(now):
            return now
        last = now
    return last


def wait_for_paint(window, timeout=30.0):
    """Until the window shows more than one colour: a window is mapped
    before its first paint (under Wine visibly so), and no window of the
    program is of one colour all over once painted."""
    deadline = time.monotonic() + timeout
    while _one_colour(grab_rgb(window)):
        if time.monotonic() > deadline:
            raise TimeoutError(f"the window was still of one colour, unpainted, after {timeout} s")
        time.sleep(0.05)
    grab_stable(window)


def _one_colour(shot):
    _, _, rgb = shot
    return rgb == rgb[:3] * (len(rgb) // 3)


def write_png(path, width, height, rgb):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    rows = b"".join(b"\x00" + rgb[y * 3 * width : (y + 1) * 3 * width] for y in range(height))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


def pixel(grab, x, y):
    width, _, rgb = grab
    i = 3 * (y * width + x)
    return tuple(rgb[i : i + 3])


def close_politely(dpy, window):
    """What a window manager sends when the user closes a window:
    WM_DELETE_WINDOW through WM_PROTOCOLS. Our Xvfb runs no window manager,
    and this xdotool has no command for it."""
    from Xlib import X
    from Xlib.protocol import event

    protocols = dpy.intern_atom("WM_PROTOCOLS")
    delete = dpy.intern_atom("WM_DELETE_WINDOW")
    message = event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    dpy.flush()


if __name__ == "__main__":
    # xwindow.py [--screen WxHxD] COMMAND...: COMMAND on an Xvfb of its own,
    # for tests that start a program rather than a script of ours.
    arguments = sys.argv[1:]
    screen = XVFB_SCREEN
    if arguments[:1] == ["--screen"] and len(arguments) >= 2:
        screen, arguments = ["-screen", "0", arguments[1]], arguments[2:]
    if not arguments:
        sys.exit("usage: xwindow.py [--screen WxHxD] COMMAND...")
    sys.exit(run_on_own_xvfb(arguments, server_args=screen))
