#!/usr/bin/env python3
"""Writes the tips dialog's picture ZKTBMPTIP: a light bulb, 30 x 40 in a 16-colour BMP on a red
background, which the dialog keys out.

Run from the repository root: python3 controls/tools/make_tip_bulb.py
"""
import struct

PALETTE = [  # (red, green, blue) of the 16 standard colours
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (128, 128, 128), (192, 192, 192), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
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
WIDTH, HEIGHT = 30, 40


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
    with open('shell/resources/zkt_tip_bulb.bmp', 'wb') as out:
        out.write(bmp_bytes(BULB))
