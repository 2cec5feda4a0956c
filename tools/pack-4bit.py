#!/usr/bin/env python3
"""Packs a small drawing into a 4-bit Windows bitmap.

ImageMagick draws our glyph, but it picks the bit depth and the palette
order of the BMP file itself. This packer writes it in the exact layout the
program ships: 4 bits per pixel, uncompressed, and the
16-entry palette of the classic Windows colours, always in the same order,
so that the file comes out byte for byte the same on every run.

    pack-4bit.py bmp WIDTH HEIGHT PIXELS.rgba OUT.bmp

PIXELS.rgba holds 8-bit RGBA samples, row by row from the top. Every pixel
must be opaque and one of the 16 palette colours.
"""

import struct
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


def colour_rows(rows):
    """The 4-bit pixel rows, bottom row first, each padded to 32 bits."""
    out = b""
    for row in reversed(rows):
        indices = row + [0] * (len(row) % 2)
        packed = bytes((indices[i] << 4) | indices[i + 1] for i in range(0, len(indices), 2))
        out += packed + b"\0" * (-len(packed) % 4)
    return out


def bmp(rows, width, height):
    pixels = colour_rows(rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 0, 0, len(PALETTE), 0)
    return header + info + palette + pixels


def main(argv):
    if len(argv) != 6 or argv[1] != "bmp":
        sys.exit(__doc__)
    width, height, source, target = int(argv[2]), int(argv[3]), argv[4], argv[5]
    data = bmp(read_pixels(source, width, height), width, height)
    with open(target, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv)
