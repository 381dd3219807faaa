#!/usr/bin/env python3
"""Writes the header panel's pin pictures: ZKTBMPHEADERPINUP (a pin lying on its side, ready to
pin the panel) and ZKTBMPHEADERPINDOWN (the pin pressed in), each 14 x 13 in a 16-colour BMP on
an olive background, which the system button keys out.

Run from the repository root: python3 controls/tools/make_header_pins.py
"""
import struct

PALETTE = [  # (red, green, blue) of the 16 standard colours
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (128, 128, 128), (192, 192, 192), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
INK = {'.': 3, 'k': 0, 'g': 7, 's': 8, 'w': 15}

PIN_UP = ["..............",
          "..............",
          "..............",
          "......k.kkkkk.",
          "......kkwwwwk.",
          "......kkwsssk.",
          "kkkkkkkkwsssk.",
          "......kkgggsk.",
          "......kkkkkkk.",
          "......k.......",
          "..............",
          "..............",
          ".............."]
PIN_DOWN = ["..............",
            "....kkkkkk....",
            "....kwwssk....",
            "....kwsssk....",
            "....kwsssk....",
            "....kwsssk....",
            "....kggggk....",
            "..kkkkkkkkkk..",
            "......kk......",
            "......kk......",
            "......k.......",
            "..............",
            ".............."]
WIDTH, HEIGHT = 14, 13


def bmp_bytes(rows):
    assert len(rows) == HEIGHT and all(len(row) == WIDTH for row in rows), rows
    stride = ((WIDTH * 4 + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        indices = [INK[c] for c in row]
        line = bytearray((indices[i] << 4) | indices[i + 1] for i in range(0, WIDTH, 2))
        pixels += line + bytes(stride - len(line))
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, WIDTH, HEIGHT, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    return header + info + palette + bytes(pixels)


if __name__ == '__main__':
    for name, rows in (('zkt_header_pin_up', PIN_UP), ('zkt_header_pin_down', PIN_DOWN)):
        with open('controls/resources/%s.bmp' % name, 'wb') as out:
            out.write(bmp_bytes(rows))
