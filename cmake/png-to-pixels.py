#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""png-to-pixels IN.png OUT.pixels

Decodes a PNG at build time into the pixel file runtime/forms/images/PixelFile.h
describes: the image as Qt's PNG reader gives it (8-bit RGB as RGB32 words
0xffRRGGBB, 8-bit palette as Indexed8 with its colour table), so that the
program copies its pixels instead of inflating and unfiltering them at every
start. Reads what the program's images are: 8 bits a sample, truecolour or
palette, not interlaced, no transparency for truecolour; anything else is an
error that names what it found."""

import struct
import sys
import zlib

MAGIC = b"QHAPIXL1"
RGB32, INDEXED8 = 1, 2


def chunks(data, path):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"png-to-pixels: {path} is not a PNG file")
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if len(body) != length or zlib.crc32(kind + body) != struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0]:
            sys.exit(f"png-to-pixels: {path} is cut short or damaged in its {kind.decode('latin-1')} chunk")
        yield kind, body
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfiltered_rows(raw, width, height, step, path):
    """The rows of samples, each filter undone (PNG's five filters)."""
    stride = width * step
    if len(raw) != height * (stride + 1):
        sys.exit(f"png-to-pixels: {path} holds {len(raw)} bytes of rows, not {height * (stride + 1)}")
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for x in range(step, stride):
                row[x] = (row[x] + row[x - step]) & 0xFF
        elif kind == 2:
            for x in range(stride):
                row[x] = (row[x] + previous[x]) & 0xFF
        elif kind == 3:
            for x in range(stride):
                left = row[x - step] if x >= step else 0
                row[x] = (row[x] + ((left + previous[x]) >> 1)) & 0xFF
        elif kind == 4:
            for x in range(stride):
                left = row[x - step] if x >= step else 0
                up_left = previous[x - step] if x >= step else 0
                row[x] = (row[x] + paeth(left, previous[x], up_left)) & 0xFF
        elif kind != 0:
            sys.exit(f"png-to-pixels: {path} has a row with filter {kind}")
        yield row
        previous = row


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[0])
    path, out = sys.argv[1:]
    data = open(path, "rb").read()
    header, palette, alpha, idat = None, None, b"", bytearray()
    for kind, body in chunks(data, path):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat += body
    if header is None:
        sys.exit(f"png-to-pixels: {path} has no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace != 0 or colour not in (2, 3) or (colour == 2 and alpha):
        sys.exit(f"png-to-pixels: {path} is {depth}-bit, colour type {colour}, interlace {interlace}"
                 f"{', with transparency' if alpha else ''}: only 8-bit truecolour or palette, not interlaced")
    rows = unfiltered_rows(zlib.decompress(bytes(idat)), width, height, 3 if colour == 2 else 1, path)

    colours = []
    pixels = bytearray()
    if colour == 2:
        kind = RGB32
        for row in rows:
            for x in range(0, len(row), 3):
                pixels += struct.pack("<I", 0xFF000000 | row[x] << 16 | row[x + 1] << 8 | row[x + 2])
    else:
        kind = INDEXED8
        if palette is None or len(palette) % 3 or len(palette) // 3 > 256:
            sys.exit(f"png-to-pixels: {path} has no usable palette")
        for i in range(len(palette) // 3):
            a = alpha[i] if i < len(alpha) else 0xFF
            colours.append(a << 24 | palette[3 * i] << 16 | palette[3 * i + 1] << 8 | palette[3 * i + 2])
        padding = bytes(-width % 4)  # Qt's rows start on 32-bit words
        for row in rows:
            if max(row) >= len(colours):
                sys.exit(f"png-to-pixels: {path} has an index beyond its palette")
            pixels += row + padding

    with open(out, "wb") as f:
        f.write(MAGIC + struct.pack("<IIII", width, height, kind, len(colours)))
        f.write(b"".join(struct.pack("<I", c) for c in colours))
        f.write(pixels)


if __name__ == "__main__":
    main()
