#!/usr/bin/env python3
"""Draws the gutter pictures of the installation tree as 24-bit bitmaps.

    scripts/draw-gutter-pictures.py [FOLDER]   (default host/install/System/Buttons)

Each picture is 14 by 14 pixels on a fuchsia background; the editor shows
the colour of the bottom-left pixel as transparent.
"""
import math
import os
import struct
import sys

SIZE = 14
BACKGROUND = (255, 0, 255)
CENTRE = (SIZE - 1) / 2


def write_bmp(path, pixels):
    """pixels[y][x] = (r, g, b), top row first."""
    row_bytes = (SIZE * 3 + 3) & ~3
    image = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        image += line + bytes(row_bytes - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + image)


def draw(shade):
    """shade(x, y) gives a colour or None for the background."""
    return [[shade(x, y) or BACKGROUND for x in range(SIZE)] for y in range(SIZE)]


def distance(x, y):
    return math.hypot(x - CENTRE, y - CENTRE)


def break_point(x, y):
    d = distance(x, y)
    if d <= 4.6:
        # A light spot at the upper left gives it some depth.
        return (255, 150, 150) if math.hypot(x - 4.5, y - 4.5) < 1.2 else (255, 0, 0)
    if d <= 5.8:
        return (128, 0, 0)
    return None


def disabled_break_point(x, y):
    d = distance(x, y)
    if d <= 3.4:
        return (255, 255, 255)
    if d <= 5.8:
        return (255, 0, 0)
    return None


def execution_arrow(x, y):
    # A shaft from the left and a head pointing right.
    if 2 <= x <= 6 and 5 <= y <= 8:
        return (0, 0, 255)
    if 7 <= x <= 11 and abs(y - CENTRE) <= (11 - x) + 0.6:
        return (0, 0, 255) if abs(y - CENTRE) <= (11 - x) - 0.4 else (0, 0, 128)
    return None


def error_mark(x, y):
    # A maroon disc with a white cross.
    d = distance(x, y)
    if d > 6.2:
        return None
    if 2 <= x <= 11 and (abs(x - y) <= 0.5 or abs(x + y - (SIZE - 1)) <= 0.5) and d <= 4.2:
        return (255, 255, 255)
    return (128, 0, 0)


PICTURES = {
    "TextBreakpoint.bmp": break_point,
    "TextDisabledBreakpoint.bmp": disabled_break_point,
    "TextExecution.bmp": execution_arrow,
    "TextError.bmp": error_mark,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "host", "install", "System", "Buttons")
    os.makedirs(folder, exist_ok=True)
    for name, shade in PICTURES.items():
        write_bmp(os.path.join(folder, name), draw(shade))


if __name__ == "__main__":
    main()
