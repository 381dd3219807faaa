"""A 16-colour BMP from rows of characters, one character a pixel, for the scripts that draw the
pack's small pictures."""
import struct

PALETTE = [  # (red, green, blue) of the 16 standard colours
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (128, 128, 128), (192, 192, 192), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def bmp_bytes(rows, ink):
    """The BMP file of rows (top row first, all of one length); ink maps each character to its
    index in PALETTE."""
    width, height = len(rows[0]), len(rows)
    assert all(len(row) == width for row in rows), rows
    stride = ((width * 4 + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        indices = [ink[c] for c in row] + [0] * (width % 2)
        line = bytearray((indices[i] << 4) | indices[i + 1] for i in range(0, width, 2))
        pixels += line + bytes(stride - len(line))
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    return header + info + palette + bytes(pixels)
