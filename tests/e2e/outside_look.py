#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Run with Debian's own python3, where python3-xlib is installed.
"""outside_look.py BINARY OUTDIR

The real program started on a virtual X display with what a desktop may
hand every Qt application: an application-wide style sheet (Qt's
-stylesheet option, as a platform theme sets one) or a right-to-left layout
(-reverse), or a right-to-left locale. Each window must be the plain window
pixel for pixel. The style
sheets are written into OUTDIR, with a picture of any window that differs.
Exits 77 (skipped) only when Xvfb is not installed."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import xwindow  # noqa: E402

SHEETS = {
    # Names nothing on the form: Qt still draws every widget through its
    # style-sheet style once the application has any sheet.
    "tooltip": "QToolTip { color: palette(text); }\n",
    # As a theme's fixes for Fusion: frames off, scroll bars and items restyled.
    "frame-fixes": (
        "QAbstractScrollArea, QFrame, QLabel { border: none; }\n"
        "QScrollBar:vertical { width: 10px; background: #e0e0e0; }\n"
        "QAbstractItemView::item { padding: 3px; }\n"
    ),
    # A dark theme's sheet that names every widget.
    "dark": (
        "QWidget { background-color: #31363b; color: #eff0f1; }\n"
        "QLineEdit, QListView { background-color: #232629; border: 1px solid #76797c; padding: 2px; }\n"
        "QPushButton { border: 2px solid #1d99f3; border-radius: 4px; }\n"
    ),
}


def shot(binary, args, env=None):
    dpy = xwindow.connect()
    program = xwindow.start_program(binary, args=args, extra_env=env)
    try:
        window = xwindow.wait_for_window(dpy, "Form1", process=program)
        grab = xwindow.grab_stable(window)
        xwindow.close_politely(dpy, window)
        status = program.wait(timeout=10)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    if status != 0:
        raise SystemExit(f"the program with {args} ended with status {status}")
    return grab


def differing_pixels(a, b):
    (wa, ha, ra), (wb, hb, rb) = a, b
    if (wa, ha) != (wb, hb):
        return f"{wb} by {hb} pixels, not {wa} by {ha}"
    count = sum(1 for i in range(0, len(ra), 3) if ra[i : i + 3] != rb[i : i + 3])
    return f"{count} pixels differ" if count else None


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    binary, outdir = sys.argv[1], sys.argv[2]
    xwindow.rerun_under_xvfb()
    os.makedirs(outdir, exist_ok=True)

    runs = []
    for name, sheet in SHEETS.items():
        path = os.path.join(outdir, f"{name}.qss")
        with open(path, "w", encoding="utf-8") as out:
            out.write(sheet)
        runs.append((f"-stylesheet {name}.qss", ["-stylesheet", path], None))
    runs.append(("-reverse", ["-reverse"], None))
    runs.append(("-reverse -stylesheet dark.qss", ["-reverse", "-stylesheet", os.path.join(outdir, "dark.qss")], None))
    # Right-to-left locales whose digits the frequency box reads (Qt's own
    # locale data, whether or not the C library has them generated). Qt
    # turns nothing right to left for the locale alone; the form must not
    # either.
    for locale in ("ar_EG.UTF-8", "fa_IR.UTF-8"):
        runs.append((f"LC_ALL={locale}", [], {"LC_ALL": locale, "LANG": locale}))

    plain = shot(binary, [])
    failures = 0
    for label, args, env in runs:
        grab = shot(binary, args, env)
        difference = differing_pixels(plain, grab)
        if difference:
            failures += 1
            png = os.path.join(outdir, label.replace(" ", "_").replace("-", "") + ".png")
            xwindow.write_png(png, *grab)
            print(f"FAIL: started with {label}: {difference} from the plain window (see {png})")
        else:
            print(f"ok: started with {label}: the plain window, pixel for pixel")
    if failures:
        xwindow.write_png(os.path.join(outdir, "plain.png"), *plain)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
