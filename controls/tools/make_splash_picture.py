#!/usr/bin/env python3
"""Draws Panoshow's splash picture ZKTTOOLS.JPG, 441 x 202: the pack's name in block letters on
a blue ground, beside a few sketched controls (a button, a track bar, a check box, a progress bar
and radio dots). It is drawn three times over and averaged down, so edges come out smooth, then
written as a baseline JPEG into the splash's form file, where the graphic list reads it.

The picture is not transparent, so the splash shows all of it, also where it has the colour of
its bottom-left corner; the start sequence test compares every pixel shown with the picture.

Run from the repository root: python3 controls/tools/make_splash_picture.py
(--jpeg FILE writes the picture as a file too, to look at.)
"""
import math
import re
import sys

WIDTH, HEIGHT = 441, 202
SCALE = 3  # samples per pixel along each axis
FORM_FILE = 'shell/splash_form.txt'
QUALITY = 88

# 5 x 7 block letters of our own; '#' is ink.
GLYPHS = {
    'A': [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'C': [".####", "#....", "#....", "#....", "#....", "#....", ".####"],
    'E': ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    'K': ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    'L': ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    'M': ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    'N': ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    'O': [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    'P': ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    'S': [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    'T': ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    'Z': ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    '-': [".....", ".....", ".....", "####.", ".....", ".....", "....."],
    ' ': [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


class Canvas:
    """An RGB picture at SCALE times the size, painted with shapes in picture coordinates."""

    def __init__(self):
        self.w, self.h = WIDTH * SCALE, HEIGHT * SCALE
        self.px = [[0.0, 0.0, 0.0] for _ in range(self.w * self.h)]

    def blend(self, sx, sy, colour, alpha):
        p = self.px[sy * self.w + sx]
        for c in range(3):
            p[c] += (colour[c] - p[c]) * alpha

    def samples(self, x0, y0, x1, y1):
        """The sample centres inside the box, in picture coordinates."""
        for sy in range(max(0, int(y0 * SCALE)), min(self.h, int(math.ceil(y1 * SCALE)))):
            y = (sy + 0.5) / SCALE
            for sx in range(max(0, int(x0 * SCALE)), min(self.w, int(math.ceil(x1 * SCALE)))):
                yield sx, sy, (sx + 0.5) / SCALE, y

    def fill(self, shade):
        for sx, sy, x, y in self.samples(0, 0, WIDTH, HEIGHT):
            self.px[sy * self.w + sx] = list(shade(x, y))

    def round_rect(self, x0, y0, x1, y1, radius, colour, alpha=1.0):
        for sx, sy, x, y in self.samples(x0, y0, x1, y1):
            dx = max(x0 + radius - x, 0, x - (x1 - radius))
            dy = max(y0 + radius - y, 0, y - (y1 - radius))
            if dx * dx + dy * dy <= radius * radius:
                c = colour(x, y) if callable(colour) else colour
                self.blend(sx, sy, c, alpha)

    def disc(self, cx, cy, radius, colour, alpha=1.0):
        for sx, sy, x, y in self.samples(cx - radius, cy - radius, cx + radius, cy + radius):
            if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                self.blend(sx, sy, colour, alpha)

    def glow(self, cx, cy, radius, colour, strength):
        for sx, sy, x, y in self.samples(cx - radius, cy - radius, cx + radius, cy + radius):
            d = math.hypot(x - cx, y - cy) / radius
            if d < 1:
                self.blend(sx, sy, colour, strength * (1 - d) ** 2)

    def stroke(self, points, width, colour):
        """A polyline of the given width with round joins."""
        half = width / 2
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            length2 = (bx - ax) ** 2 + (by - ay) ** 2
            box = (min(ax, bx) - half, min(ay, by) - half, max(ax, bx) + half, max(ay, by) + half)
            for sx, sy, x, y in self.samples(*box):
                t = max(0, min(1, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length2))
                if math.hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)) <= half:
                    self.blend(sx, sy, colour, 1.0)

    def text(self, left, top, cell, word, colour, alpha=1.0):
        """Block letters; neighbouring ink cells overlap a little, so strokes come out whole."""
        for i, letter in enumerate(word):
            for row, line in enumerate(GLYPHS[letter]):
                for col, ink in enumerate(line):
                    if ink == '#':
                        x = left + (i * 6 + col) * cell
                        y = top + row * cell
                        self.round_rect(x, y, x + cell + 0.4, y + cell + 0.4, 0.6, colour, alpha)

    def pixels(self):
        """The picture averaged down to its real size, as rows of (r, g, b) bytes."""
        rows = []
        n = SCALE * SCALE
        for y in range(HEIGHT):
            row = []
            for x in range(WIDTH):
                total = [0.0, 0.0, 0.0]
                for sy in range(y * SCALE, y * SCALE + SCALE):
                    base = sy * self.w + x * SCALE
                    for p in self.px[base:base + SCALE]:
                        total[0] += p[0]
                        total[1] += p[1]
                        total[2] += p[2]
                row.append(tuple(max(0, min(255, round(t / n))) for t in total))
            rows.append(row)
        return rows


def mix(a, b, t):
    return tuple(a[c] + (b[c] - a[c]) * t for c in range(3))


def draw():
    canvas = Canvas()
    deep, sea = (12, 36, 84), (24, 112, 140)
    canvas.fill(lambda x, y: mix(deep, sea, 0.65 * x / WIDTH + 0.35 * y / HEIGHT))
    canvas.glow(340, 30, 200, (255, 255, 255), 0.22)
    for cx, cy, r in ((250, 170, 34), (205, 28, 20), (420, 190, 26), (150, 200, 16)):
        canvas.disc(cx, cy, r, (255, 255, 255), 0.06)

    white, amber, ink = (255, 255, 255), (255, 178, 56), (10, 26, 56)
    # The name, with its shadow.
    canvas.text(25, 33, 9, "ZKT", ink, 0.45)
    canvas.text(22, 30, 9, "ZKT", white)
    canvas.text(25, 107, 5, "TOOLS", ink, 0.45)
    canvas.text(23, 105, 5, "TOOLS", amber)
    canvas.round_rect(22, 152, 190, 154, 1, white, 0.55)
    canvas.text(22, 163, 2, "COMPONENT PACK", white, 0.9)

    # A push button on its shadow.
    canvas.round_rect(287, 29, 421, 63, 8, ink, 0.35)
    canvas.round_rect(284, 26, 418, 60, 8, (120, 142, 170))
    canvas.round_rect(285, 27, 417, 59, 7,
                      lambda x, y: mix((246, 249, 252), (208, 220, 234), (y - 27) / 32))
    canvas.round_rect(318, 40, 384, 46, 3, (60, 84, 120))
    # A track bar with its knob.
    canvas.round_rect(286, 86, 418, 92, 3, ink, 0.5)
    canvas.round_rect(286, 86, 352, 92, 3, amber)
    canvas.disc(354, 91, 10, ink, 0.35)
    canvas.disc(352, 89, 10, white)
    canvas.disc(352, 89, 6, amber)
    # A ticked check box beside a caption bar.
    canvas.round_rect(286, 110, 306, 130, 4, white)
    canvas.stroke([(290, 120), (295, 125), (303, 113)], 3.2, (40, 160, 90))
    canvas.round_rect(314, 116, 396, 124, 4, white, 0.7)
    # A progress bar two thirds full.
    canvas.round_rect(286, 145, 418, 159, 7, ink, 0.5)
    canvas.round_rect(288, 147, 376, 157, 5,
                      lambda x, y: mix((255, 200, 80), (240, 120, 40), (x - 288) / 88))
    # Radio dots, the middle one chosen.
    for i, cx in enumerate((296, 322, 348)):
        canvas.disc(cx, 182, 8, white, 0.9)
        if i == 1:
            canvas.disc(cx, 182, 4, (24, 112, 140))
    return canvas.pixels()


# ---- Baseline JPEG ----

ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34,
          27, 20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37,
          44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63]
LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57,
          69, 56, 14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55,
          64, 81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100,
          103, 99]
CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99,
            99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32
# The usual Huffman tables: code counts per length 1 to 16, then the symbols in code order.
DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALUES = list(range(12))
AC_BITS = [0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D]
AC_VALUES = [
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
    0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52,
    0xD1, 0xF0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25,
    0x26, 0x27, 0x28, 0x29, 0x2A, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45,
    0x46, 0x47, 0x48, 0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64,
    0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
    0x9A, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6,
    0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3,
    0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8,
    0xE9, 0xEA, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA]
# Every AC symbol a block can need: end of block, a run of sixteen zeros, run and size pairs.
assert sorted(AC_VALUES) == sorted([0x00, 0xF0] + [r << 4 | s for r in range(16)
                                                  for s in range(1, 11)])
COS = [[(math.sqrt(0.5) if u == 0 else 1.0) * math.cos((2 * x + 1) * u * math.pi / 16) / 2
        for x in range(8)] for u in range(8)]


def scaled_table(table):
    factor = 5000 / QUALITY if QUALITY < 50 else 200 - 2 * QUALITY
    return [max(1, min(255, (q * factor + 50) // 100)) for q in table]


def huffman_codes(bits, values):
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[values[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc, self.count = 0, 0

    def put(self, value, length):
        self.acc = (self.acc << length) | (value & ((1 << length) - 1))
        self.count += length
        while self.count >= 8:
            self.count -= 8
            byte = (self.acc >> self.count) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)
        self.acc &= (1 << self.count) - 1

    def flush(self):
        if self.count:
            self.put((1 << (8 - self.count)) - 1, 8 - self.count)


def dct(block):
    rows = [[sum(COS[u][x] * block[y * 8 + x] for x in range(8)) for u in range(8)]
            for y in range(8)]
    return [sum(COS[v][y] * rows[y][u] for y in range(8)) for v in range(8) for u in range(8)]


def magnitude(value):
    size = abs(value).bit_length()
    return size, value if value >= 0 else value + (1 << size) - 1


def encode_block(writer, block, quant, previous_dc, dc_codes, ac_codes):
    coefficients = dct(block)
    zz = [int(round(coefficients[ZIGZAG[i]] / quant[ZIGZAG[i]])) for i in range(64)]
    size, bits = magnitude(zz[0] - previous_dc)
    writer.put(*dc_codes[size])
    if size:
        writer.put(bits, size)
    run = 0
    for value in zz[1:]:
        if value == 0:
            run += 1
            continue
        while run > 15:
            writer.put(*ac_codes[0xF0])
            run -= 16
        size, bits = magnitude(value)
        writer.put(*ac_codes[run << 4 | size])
        writer.put(bits, size)
        run = 0
    if run:
        writer.put(*ac_codes[0x00])
    return zz[0]


def segment(marker, payload):
    return bytes([0xFF, marker]) + (len(payload) + 2).to_bytes(2, 'big') + payload


def jpeg_bytes(rows):
    luma_q, chroma_q = scaled_table(LUMA_Q), scaled_table(CHROMA_Q)
    planes = [[], [], []]
    for row in rows:
        for r, g, b in row:
            planes[0].append(0.299 * r + 0.587 * g + 0.114 * b - 128)
            planes[1].append(-0.168736 * r - 0.331264 * g + 0.5 * b)
            planes[2].append(0.5 * r - 0.418688 * g - 0.081312 * b)
    dc_codes, ac_codes = huffman_codes(DC_BITS, DC_VALUES), huffman_codes(AC_BITS, AC_VALUES)
    writer = BitWriter()
    previous = [0, 0, 0]
    for by in range(0, HEIGHT, 8):
        for bx in range(0, WIDTH, 8):
            for c in range(3):
                # The last row and column repeat beyond the picture's edge.
                block = [planes[c][min(by + y, HEIGHT - 1) * WIDTH + min(bx + x, WIDTH - 1)]
                         for y in range(8) for x in range(8)]
                previous[c] = encode_block(writer, block, chroma_q if c else luma_q,
                                           previous[c], dc_codes, ac_codes)
    writer.flush()
    huffman = bytes([0x00]) + bytes(DC_BITS) + bytes(DC_VALUES)
    huffman += bytes([0x10]) + bytes(AC_BITS) + bytes(AC_VALUES)
    frame = bytes([8]) + HEIGHT.to_bytes(2, 'big') + WIDTH.to_bytes(2, 'big') + bytes([3])
    frame += bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1])
    scan = bytes([3, 1, 0x00, 2, 0x00, 3, 0x00, 0, 63, 0])
    return (b'\xFF\xD8' + segment(0xE0, b'JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00') +
            segment(0xDB, bytes([0]) + bytes(luma_q[z] for z in ZIGZAG) +
                    bytes([1]) + bytes(chroma_q[z] for z in ZIGZAG)) +
            segment(0xC0, frame) + segment(0xC4, huffman) + segment(0xDA, scan) +
            bytes(writer.out) + b'\xFF\xD9')


def put_into_form(data):
    """Replaces the bytes of the splash's PictureData with data, 32 bytes a line."""
    with open(FORM_FILE, encoding='utf-8') as f:
        text = f.read()
    match = re.search(r'( *)PictureData = \{[0-9A-F\s]*\}', text)
    if match is None:
        sys.exit(f'{FORM_FILE} holds no PictureData')
    indent = match.group(1) + '  '
    lines = [indent + data[i:i + 32].hex().upper() for i in range(0, len(data), 32)]
    block = match.group(1) + 'PictureData = {\n' + '\n'.join(lines) + '}'
    with open(FORM_FILE, 'w', encoding='utf-8') as f:
        f.write(text[:match.start()] + block + text[match.end():])


if __name__ == '__main__':
    picture = jpeg_bytes(draw())
    put_into_form(picture)
    if len(sys.argv) == 3 and sys.argv[1] == '--jpeg':
        with open(sys.argv[2], 'wb') as out:
            out.write(picture)
