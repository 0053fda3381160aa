# SPDX-License-Identifier: MIT
"""The real window under Xvfb, seen and handled from outside: start the
program on a virtual display, find its window, photograph it as the X server
shows it, and close it the way a window manager would."""

import os
import shutil
import struct
import subprocess
import sys
import time
import zlib

INSIDE_XVFB = "QHA_INSIDE_XVFB"
# 24-bit colour at 96 dots per inch: xvfb-run's own default screen has 8 bits.
XVFB_SCREEN = "-screen 0 2048x1536x24 -dpi 96"


def rerun_under_xvfb():
    """Runs this very script again inside xvfb-run, unless it already is
    inside; returns only inside. Exits 77 when xvfb-run is missing."""
    if os.environ.get(INSIDE_XVFB):
        return
    xvfb_run = shutil.which("xvfb-run")
    if not xvfb_run:
        print("xvfb-run is not installed (tools/install-deps installs it)", file=sys.stderr)
        sys.exit(77)
    env = dict(os.environ, **{INSIDE_XVFB: "1"})
    # Look for a free display from a number of our own: two xvfb-run -a
    # started at once (ctest runs tests side by side) would both try :99.
    first = 100 + os.getpid() % 800
    command = [xvfb_run, "-a", "-n", str(first), "-s", XVFB_SCREEN, sys.executable, os.path.abspath(sys.argv[0])]
    command += sys.argv[1:]
    sys.exit(subprocess.run(command, env=env).returncode)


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
    WM_DELETE_WINDOW through WM_PROTOCOLS. xvfb-run starts no window manager,
    and this xdotool has no command for it."""
    from Xlib import X
    from Xlib.protocol import event

    protocols = dpy.intern_atom("WM_PROTOCOLS")
    delete = dpy.intern_atom("WM_DELETE_WINDOW")
    message = event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    dpy.flush()
