#!/usr/bin/env python3
"""Writes the tips dialog's picture ZKTBMPTIP: a light bulb, 30 x 40 in a 16-colour BMP on a red
background, which the dialog keys out.

Run from the repository root: python3 controls/tools/make_tip_bulb.py
"""
from sixteen_colour_bmp import bmp_bytes

# red ground, black outline, yellow glass, white gleam, olive filament, silver and grey thread
INK = {'.': 9, 'k': 0, 'y': 11, 'w': 15, 'o': 3, 's': 8, 'g': 7}

BULB = ["..............................",
        "..............................",
        "............kkkkkk............",
        "..........kkyyyyyykk..........",
        "........kkyyyyyyyyyykk........",
        ".......kyyywwyyyyyyyyyk.......",
        "......kyyywwyyyyyyyyyyyk......",
        ".....kyyywyyyyyyyyyyyyyyk.....",
        ".....kyywyyyyyyyyyyyyyyyk.....",
        "....kyyywyyyyyyyyyyyyyyyyk....",
        "....kyywyyyyyyyyyyyyyyyyyk....",
        "...kyyywyyyyyyyyyyyyyyyyyyk...",
        "...kyywyyyyyyyyyyyyyyyyyyyk...",
        "...kyywyyyyyyyyyyyyyyyyyyyk...",
        "...kyyyyyyyyyyyyyyyyyyyyyyk...",
        "...kyyyyyyyyyyyyyyyyyyyyyyk...",
        "...kyyyyyyyoyoyoyoyyyyyyyyk...",
        "....kyyyyyyyoyoyoyoyyyyyyk....",
        "....kyyyyyyoyyyyyyoyyyyyyk....",
        ".....kyyyyyoyyyyyyoyyyyyk.....",
        ".....kyyyyyoyyyyyyoyyyyyk.....",
        "......kyyyyoyyyyyyoyyyyk......",
        ".......kyyyoyyyyyyoyyyk.......",
        "........kyyoyyyyyyoyyk........",
        "........kyyyyyyyyyyyyk........",
        ".........kyyyyyyyyyyk.........",
        ".........kyyyyyyyyyyk.........",
        "........kkkkkkkkkkkkkk........",
        "........kssssssssssssk........",
        "........kggggggggggggk........",
        "........kssssssssssssk........",
        "........kggggggggggggk........",
        "........kssssssssssssk........",
        "........kggggggggggggk........",
        "........kssssssssssssk........",
        "........kggggggggggggk........",
        "........kssssssssssssk........",
        "...........kkkkkkkk...........",
        "............kkkkkk............",
        ".............................."]


if __name__ == '__main__':
    with open('shell/resources/zkt_tip_bulb.bmp', 'wb') as out:
        assert (len(BULB[0]), len(BULB)) == (30, 40)
        out.write(bmp_bytes(BULB, INK))
