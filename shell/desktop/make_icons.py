#!/usr/bin/env python3
"""Draws Panoshow's program icon at the desktop's usual sizes into icons/NxN.png: a blue tile
holding a window with a title bar, a row of controls (a button and a ticked check box) and two
lines of text. The small sizes leave out what would only blur. Each pixel is the mean of 4 x 4
samples, so the edges are smooth.

Run from the repository root: python3 shell/desktop/make_icons.py
"""
import os
import struct
import zlib

SIZES = (16, 32, 48, 64, 128, 256)
SAMPLES = 4
TOP, BOTTOM = (0x1F, 0x5A, 0xA6), (0x16, 0x8A, 0x9A)  # the tile's gradient
CARD, BAR, BUTTON, INK = (0xFB, 0xFB, 0xF8), (0xFF, 0xB3, 0x3B), (0x2E, 0x86, 0xDE), (0x33, 0x3D, 0x4A)


def in_round_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def near_segment(x, y, x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
    return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= width ** 2


def shapes(size):
    """The picture from back to front: (inside test on unit coordinates, colour or None for the
    tile's gradient)."""
    detailed = size >= 48
    layers = [
        (lambda x, y: in_round_rect(x, y, 0.04, 0.04, 0.96, 0.96, 0.2), None),
        (lambda x, y: in_round_rect(x, y, 0.16, 0.2, 0.84, 0.8, 0.06), CARD),
        (lambda x, y: in_round_rect(x, y, 0.16, 0.2, 0.84, 0.34, 0.06) and y <= 0.34, BAR),
        (lambda x, y: in_round_rect(x, y, 0.24, 0.44, 0.54, 0.58, 0.03), BUTTON),
    ]
    if detailed:
        layers += [
            (lambda x, y: in_round_rect(x, y, 0.62, 0.44, 0.76, 0.58, 0.02)
             and not in_round_rect(x, y, 0.64, 0.46, 0.74, 0.56, 0.01), INK),
            (lambda x, y: near_segment(x, y, 0.655, 0.51, 0.685, 0.54, 0.018)
             or near_segment(x, y, 0.685, 0.54, 0.735, 0.47, 0.018), INK),
            (lambda x, y: in_round_rect(x, y, 0.24, 0.64, 0.76, 0.67, 0.015), INK),
            (lambda x, y: in_round_rect(x, y, 0.24, 0.71, 0.6, 0.74, 0.015), INK),
        ]
    else:
        layers.append((lambda x, y: in_round_rect(x, y, 0.62, 0.44, 0.76, 0.58, 0.02), INK))
    return layers


def sample(layers, x, y):
    colour = None
    for inside, fill in layers:
        if inside(x, y):
            if fill is None:
                fill = tuple(round(a + (b - a) * y) for a, b in zip(TOP, BOTTOM))
            colour = fill
    return colour


def draw(size):
    layers = shapes(size)
    rows = []
    for py in range(size):
        row = bytearray([0])  # no filter
        for px in range(size):
            total, covered = [0, 0, 0], 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = sample(layers, (px + (sx + 0.5) / SAMPLES) / size,
                                    (py + (sy + 0.5) / SAMPLES) / size)
                    if colour:
                        covered += 1
                        total = [t + c for t, c in zip(total, colour)]
            if covered:
                row += bytes(round(t / covered) for t in total)
            else:
                row += b"\0\0\0"
            row.append(round(255 * covered / SAMPLES ** 2))
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        write_png(os.path.join(folder, f"{size}x{size}.png"), size, draw(size))


if __name__ == "__main__":
    main()
