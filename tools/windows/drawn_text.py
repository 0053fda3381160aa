# SPDX-License-Identifier: MIT
"""The texts of the window as they are drawn: each control's rectangle from
the control table (ui/LambdoraLayout.h), its pixels cut out of a screenshot
and read back with tesseract (tesseract-ocr), and the width its text's ink
takes in it. What the pixels say, not what the control holds: a text drawn
cut short, with an ellipsis or in a face of symbols, reads back as such."""

import os
import re
import subprocess
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TWIPS_PER_PIXEL = 15

# A row of kControls: {tab, "Name", ControlKind::Kind, left, top, width, height, caption, ...}.
_ROW = re.compile(r'\{\s*\d+,\s*"(\w+)",\s*ControlKind::(\w+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*("[^"]*"|\w+),\s*(\w+)')
_COLOUR = re.compile(r"constexpr Colour (k\w+) = 0x([0-9A-Fa-f]{8});")


def controls():
    """{name: (kind, (left, top, width, height) in pixels at 96 dpi, caption,
    framed)} from the control table; the caption is None where the row names
    a constant."""
    return {name: row[:4] for name, row in _rows().items()}


def back_colours():
    """{name: (red, green, blue)} of each control whose back colour the table
    names (kDefault leaves it to the run-time's palette)."""
    with open(os.path.join(ROOT, "ui", "LambdoraLayout.h"), encoding="utf-8") as table:
        # The run-time's colour values are 0x00BBGGRR.
        named = {k: (int(v[6:8], 16), int(v[4:6], 16), int(v[2:4], 16)) for k, v in _COLOUR.findall(table.read())}
    return {name: named[row[4]] for name, row in _rows().items() if row[4] in named}


def _rows():
    found = {}
    with open(os.path.join(ROOT, "ui", "LambdoraLayout.h"), encoding="utf-8") as table:
        for line in table:
            row = _ROW.search(line)
            if not row:
                continue
            name, kind, left, top, width, height, caption, back = row.groups()
            rect = tuple(int(v) // TWIPS_PER_PIXEL for v in (left, top, width, height))
            found[name] = (kind, rect, caption[1:-1] if caption.startswith('"') else None, "Border::Framed" in line,
                           back)
    return found


def help_lines():
    """The help text's lines as it was typed (ui/HelpText.h), each without
    its line end."""
    with open(os.path.join(ROOT, "ui", "HelpText.h"), encoding="utf-8") as header:
        text = header.read()
    body = text[text.index("kHelpText") :]
    pieces = re.findall(r'"((?:[^"\\]|\\.)*)"', body[: body.index(";")])
    joined = "".join(pieces).replace("\\r\\n", "\n")
    return [line for line in joined.split("\n") if line]


def read_png(path):
    """(width, height, RGB bytes) of an 8-bit RGB PNG without interlacing, as
    xwindow.write_png writes them (any of the five row filters)."""
    with open(path, "rb") as png:
        data = png.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length = int.from_bytes(data[pos : pos + 4], "big")
        kind, body = data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            if body[8:13] != bytes((8, 2, 0, 0, 0)):
                raise ValueError(f"{path}: not an 8-bit RGB PNG without interlacing")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = 3 * width
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - 3] if i >= 3 else 0
            up = previous[i]
            upper_left = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else upper_left)) & 0xFF
        rows.append(bytes(row))
        previous = row
    return width, height, b"".join(rows)


def _pixels(shot, rect):
    width, _, rgb = shot
    left, top, w, h = rect
    return [
        [tuple(rgb[3 * ((top + y) * width + left + x) : 3 * ((top + y) * width + left + x) + 3]) for x in range(w)]
        for y in range(h)
    ]


def background(shot, rect):
    """The colour most of the rectangle has."""
    counts = {}
    for row in _pixels(shot, rect):
        for p in row:
            counts[p] = counts.get(p, 0) + 1
    return max(counts, key=counts.get)


def ink(shot, rect):
    """The rectangle's pixels as ink from 0 (its background, the colour most
    of it has) to 255 (the colour furthest from it): a list of rows."""
    pixels = _pixels(shot, rect)
    back = background(shot, rect)
    distance = [[max(abs(a - b) for a, b in zip(p, back)) for p in row] for row in pixels]
    darkest = max((d for row in distance for d in row), default=0) or 1
    return [[min(255, 255 * d // darkest) for d in row] for row in distance]


def ink_span(rows, threshold=64):
    """(first, last) column holding ink, or None when the rectangle is empty."""
    columns = [x for x in range(len(rows[0]) if rows else 0) if any(row[x] >= threshold for row in rows)]
    return (columns[0], columns[-1]) if columns else None


def inner(rect, scale, inset):
    """A control's rectangle at 96 dpi as device pixels at `scale`, `inset`
    pixels at 96 dpi in from each side (past a frame or a focus rectangle)."""
    left, top, w, h = rect
    return (round((left + inset) * scale), round((top + inset) * scale), round((w - 2 * inset) * scale),
            round((h - 2 * inset) * scale))


def _enlarged(rows, factor, margin):
    """Dark ink on white, `factor` times as large (bilinear), with a white margin."""
    h, w = len(rows), len(rows[0])
    out_w, out_h = w * factor + 2 * margin, h * factor + 2 * margin
    out = bytearray(b"\xff" * (out_w * out_h))
    for oy in range(h * factor):
        sy = max(0.0, (oy + 0.5) / factor - 0.5)
        y0 = min(int(sy), h - 1)
        y1 = min(y0 + 1, h - 1)
        fy = sy - y0
        r0, r1 = rows[y0], rows[y1]
        base = (oy + margin) * out_w + margin
        for ox in range(w * factor):
            sx = max(0.0, (ox + 0.5) / factor - 0.5)
            x0 = min(int(sx), w - 1)
            x1 = min(x0 + 1, w - 1)
            fx = sx - x0
            top = r0[x0] + (r0[x1] - r0[x0]) * fx
            bottom = r1[x0] + (r1[x1] - r1[x0]) * fx
            out[base + ox] = 255 - int(top + (bottom - top) * fy)
    return out_w, out_h, bytes(out)


def readings(rows, scale, lines=1):
    """What tesseract reads in the ink, one line or a block of lines, at two
    enlargements: a set of texts. Tesseract reads best with capitals some 30
    pixels high, so the window's 11 and 13 pixel faces at 96 dpi are
    enlarged four and five times. Small text is read now and then with a
    digit too many or a point too few; a text drawn whole reads as itself at
    one enlargement at least, a text drawn cut at none."""
    if not rows or ink_span(rows) is None:
        return {""}
    found = set()
    for enlargement in (4, 5):
        factor = max(1, round(enlargement / scale))
        w, h, gray = _enlarged(rows, factor, 20)
        with tempfile.NamedTemporaryFile(suffix=".pgm") as image:
            image.write(b"P5 %d %d 255\n" % (w, h) + gray)
            image.flush()
            done = subprocess.run(
                ["tesseract", image.name, "stdout", "--psm", "7" if lines == 1 else "6", "-l", "eng"],
                capture_output=True, text=True, check=True)
        text = done.stdout.replace("\f", "")
        if lines == 1:
            found.add(" ".join(text.split()))
        else:
            found.add("\n".join(" ".join(line.split()) for line in text.splitlines() if line.strip()))
    return found
