#!/usr/bin/env python3
"""Writes the strip of predefined button glyphs (ZKTBMPGLYPH): eight 13 x 14 pictures side by
side in a 16-colour BMP, in the order ellipsis, file, folder, calculator, calendar, search,
colour, font. The pixel at the bottom left is the transparent colour (fuchsia).

Run from the repository root: python3 controls/tools/make_glyph_strip.py
"""
import sys

from sixteen_colour_bmp import bmp_bytes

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
HEIGHT = 14


def strip_rows():
    for cell in CELLS:
        assert len(cell) == HEIGHT and all(len(row) == 13 for row in cell), cell
    return [''.join(cell[y] for cell in CELLS) for y in range(HEIGHT)]


if __name__ == '__main__':
    target = sys.argv[1] if len(sys.argv) > 1 else 'controls/resources/zkt_glyph_strip.bmp'
    with open(target, 'wb') as out:
        out.write(bmp_bytes(strip_rows(), INK))
