#!/usr/bin/env python3
"""Writes the header panel's pin pictures: ZKTBMPHEADERPINUP (a pin lying on its side, ready to
pin the panel) and ZKTBMPHEADERPINDOWN (the pin pressed in), each 14 x 13 in a 16-colour BMP on
an olive background, which the system button keys out.

Run from the repository root: python3 controls/tools/make_header_pins.py
"""
from sixteen_colour_bmp import bmp_bytes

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


if __name__ == '__main__':
    for name, rows in (('zkt_header_pin_up', PIN_UP), ('zkt_header_pin_down', PIN_DOWN)):
        with open('controls/resources/%s.bmp' % name, 'wb') as out:
            assert (len(rows[0]), len(rows)) == (14, 13), name
            out.write(bmp_bytes(rows, INK))
