#!/usr/bin/env python3
"""Writes the strip of predefined button glyphs (ZKTBMPGLYPH): eight 13 x 14 pictures side by
side in a 16-colour BMP, in the order ellipsis, file, folder, calculator, calendar, search,
colour, font. The pixel at the bottom left is the transparent colour (fuchsia).

Run from the repository root: python3 controls/tools/make_glyph_strip.py
"""
import struct
import sys

PALETTE = [  # (red, green, blue) of the 16 standard colours
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (128, 128, 128), (192, 192, 192), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
INK = {'k': 0, 'm': 1, 'o': 3, 'n': 4, 't': 6, 'g': 7, 's': 8, 'r': 9, 'l': 10, 'y': 11,
       'b': 12, '.': 13, 'a': 14, 'w': 15}

ELLIPSIS = ["............."] * 9 + [".kk..kk..kk..", ".kk..kk..kk.."] + ["............."] * 3
FILE = ["..kkkkkkk....", "..kwwwwwkk...", "..kwwwwwkwk..", "..kwwwwwkkkk.", "..kwgggwwwwk.",
        "..kwwwwwwwwk.", "..kwggggggwk.", "..kwwwwwwwwk.", "..kwggggggwk.", "..kwwwwwwwwk.",
        "..kwggggggwk.", "..kwwwwwwwwk.", "..kkkkkkkkkk.", "............."]
FOLDER = [".............", ".............", "..kkkk.......", ".kyyyyk......",
          "kyyyyyykkkkk.", "kywwwwwwwwwok", "kywyyyyyyyyok", "kyyyyyyyyyyok",
          "kyyyyyyyyyyok", "kyyyyyyyyyyok", "kyyyyyyyyyyok", "koooooooooook",
          ".kkkkkkkkkkk.", "............."]
CALCULATOR = [".kkkkkkkkkkk.", ".kgggggggggk.", ".kgnnnnnnngk.", ".kgnaaaaangk.",
              ".kgnnnnnnngk.", ".kgggggggggk.", ".kgwwgwwgrrk.", ".kgwwgwwgrrk.",
              ".kgggggggggk.", ".kgwwgwwgwwk.", ".kgwwgwwgwwk.", ".kgggggggggk.",
              ".kkkkkkkkkkk.", "............."]
CALENDAR = [".kkkkkkkkkkk.", ".krrrrrrrrrk.", ".krwrrrrrwrk.", ".kkkkkkkkkkk.",
            ".kwwwwwwwwwk.", ".kwkwkwkwkwk.", ".kwwwwwwwwwk.", ".kwkwkwkwkwk.",
            ".kwwwwwwwwwk.", ".kwkwkwrwkwk.", ".kwwwwwwwwwk.", ".kwkwkwkwwwk.",
            ".kwwwwwwwwwk.", ".kkkkkkkkkkk."]
SEARCH = [".............", "..nnnnn......", ".nawaaan.....", "naawaaaan....", "naaaaaaan....",
          "naaaaaaan....", "naaaaaaan....", ".naaaaan.....", "..nnnnnkk....", ".......kkk...",
          "........kkk..", ".........kkk.", "..........kk.", "............."]
COLOUR = [".............", ".kkkkkkkkkkk.", ".krrrrkllllk.", ".krrrrkllllk.", ".krrrrkllllk.",
          ".krrrrkllllk.", ".kkkkkkkkkkk.", ".kbbbbkyyyyk.", ".kbbbbkyyyyk.", ".kbbbbkyyyyk.",
          ".kbbbbkyyyyk.", ".kkkkkkkkkkk.", ".............", "............."]
FONT = [".............", ".....kkk.....", ".....kkk.....", "....kk.kk....", "....kk.kk....",
        "...kk...kk...", "...kk...kk...", "..kkkkkkkkk..", "..kk.....kk..", ".kk.......kk.",
        ".kk.......kk.", ".............", ".rrrrrrrrrrr.", "............."]

CELLS = [ELLIPSIS, FILE, FOLDER, CALCULATOR, CALENDAR, SEARCH, COLOUR, FONT]
WIDTH, HEIGHT = 13 * len(CELLS), 14


def strip_rows():
    for cell in CELLS:
        assert len(cell) == HEIGHT and all(len(row) == 13 for row in cell), cell
    return [''.join(cell[y] for cell in CELLS) for y in range(HEIGHT)]


def bmp_bytes(rows):
    stride = ((WIDTH * 4 + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        indices = [INK[c] for c in row] + [0]
        line = bytearray((indices[i] << 4) | indices[i + 1] for i in range(0, WIDTH, 2))
        pixels += line + bytes(stride - len(line))
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, WIDTH, HEIGHT, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    return header + info + palette + bytes(pixels)


if __name__ == '__main__':
    target = sys.argv[1] if len(sys.argv) > 1 else 'controls/resources/zkt_glyph_strip.bmp'
    with open(target, 'wb') as out:
        out.write(bmp_bytes(strip_rows()))
