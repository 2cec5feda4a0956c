#!/usr/bin/env python3
"""Writes a small drawing of the 16 classic colours as C++ pixel data.

ImageMagick draws the about button's glyph; this turns its pixels into a
header that the program is built with: each pixel an index into the
16-entry palette of the classic Windows colours, always in the same order,
so that the header comes out byte for byte the same on every run.

    glyph-pixels.py WIDTH HEIGHT PIXELS.rgba OUT.h

PIXELS.rgba holds 8-bit RGBA samples, row by row from the top. Every pixel
must be opaque and one of the 16 palette colours.
"""

import sys

# The 16 colours of the Windows system palette, in its usual order.
PALETTE = [
    (0x00, 0x00, 0x00),  # black
    (0x80, 0x00, 0x00),  # maroon
    (0x00, 0x80, 0x00),  # green
    (0x80, 0x80, 0x00),  # olive
    (0x00, 0x00, 0x80),  # navy
    (0x80, 0x00, 0x80),  # purple
    (0x00, 0x80, 0x80),  # teal
    (0xC0, 0xC0, 0xC0),  # silver
    (0x80, 0x80, 0x80),  # grey
    (0xFF, 0x00, 0x00),  # red
    (0x00, 0xFF, 0x00),  # lime
    (0xFF, 0xFF, 0x00),  # yellow
    (0x00, 0x00, 0xFF),  # blue
    (0xFF, 0x00, 0xFF),  # fuchsia
    (0x00, 0xFF, 0xFF),  # aqua
    (0xFF, 0xFF, 0xFF),  # white
]
INDEX = {rgb: i for i, rgb in enumerate(PALETTE)}


def read_pixels(path, width, height):
    """Returns rows (top first) of palette indices."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) != width * height * 4:
        sys.exit(f"{path}: {len(data)} bytes, expected {width * height * 4}")
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            r, g, b, a = data[(y * width + x) * 4:(y * width + x) * 4 + 4]
            if a != 255 or (r, g, b) not in INDEX:
                sys.exit(f"{path}: pixel {x},{y} is #{r:02X}{g:02X}{b:02X} "
                         f"alpha {a}, not an opaque palette colour")
            row.append(INDEX[(r, g, b)])
        rows.append(row)
    return rows


def header(rows, width, height):
    names = ["black", "maroon", "green", "olive", "navy", "purple", "teal", "silver",
             "grey", "red", "lime", "yellow", "blue", "fuchsia", "aqua", "white"]
    palette = "\n".join("    0xFF{:02X}{:02X}{:02X}, // {}".format(*rgb, name) for rgb, name in zip(PALETTE, names))
    pixels = "\n".join("    {" + ", ".join(f"{i:2d}" for i in row) + "}," for row in rows)
    return f"""#pragma once

// The about button's glyph, {width} x {height} pixels, written by
// tools/draw-artwork: each pixel an index into the palette, top row first.
// Draw it again there rather than edit it here.

#include <QRgb>

namespace tempirel::window::helpglyph {{

inline constexpr int Width = {width};
inline constexpr int Height = {height};

inline constexpr QRgb Palette[16] = {{
{palette}
}};

inline constexpr unsigned char Pixels[Height][Width] = {{
{pixels}
}};

}} // namespace tempirel::window::helpglyph
"""


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    width, height, source, target = int(argv[1]), int(argv[2]), argv[3], argv[4]
    text = header(read_pixels(source, width, height), width, height)
    with open(target, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv)
