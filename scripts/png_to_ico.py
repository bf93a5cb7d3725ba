#!/usr/bin/env python3
"""Makes the Windows icon file of the application icon at build time: one
32x32 image in 16 colours (4 bits a pixel) with its transparency mask, from
the 32x32 palette PNG the Linux build uses (resources/mainicon.png), so
that both builds show the one picture and no image tool is needed.

    png_to_ico.py INPUT.png OUTPUT.ico
"""
import struct
import sys
import zlib


def read_chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        yield kind, data[pos + 8 : pos + 8 + length]
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, width, height):
    """The rows of an 8-bit indexed image, one byte a pixel."""
    rows, previous, pos = [], bytearray(width), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1 : pos + 1 + width])
        pos += 1 + width
        for x in range(width):
            left = line[x - 1] if x else 0
            up = previous[x]
            upper_left = previous[x - 1] if x else 0
            predictor = [0, left, up, (left + up) // 2, paeth(left, up, upper_left)][kind]
            line[x] = (line[x] + predictor) & 0xFF
        rows.append(line)
        previous = line
    return rows


def read_indexed_png(path):
    with open(path, "rb") as f:
        data = f.read()
    palette, alpha, idat = b"", b"", b""
    for kind, body in read_chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour != 3 or interlace:
                raise ValueError("expected an 8-bit palette PNG without interlacing")
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat += body
    colours = [tuple(palette[i : i + 3]) for i in range(0, len(palette), 3)]
    opaque = [i >= len(alpha) or alpha[i] >= 128 for i in range(len(colours))]
    return width, height, colours, opaque, unfilter(zlib.decompress(idat), width, height)


def ico(width, height, colours, opaque, rows):
    if (width, height) != (32, 32):
        raise ValueError("the icon must be 32 by 32")
    if len(colours) > 16:
        raise ValueError("the icon has %d colours, more than 16" % len(colours))
    palette = colours + [(0, 0, 0)] * (16 - len(colours))
    # Bottom-up rows; a transparent pixel is black in the colour image and
    # set in the mask.
    colour_bits, mask_bits = b"", b""
    for row in reversed(rows):
        indices = [index if opaque[index] else 0 for index in row]
        colour_bits += bytes((indices[x] << 4) | indices[x + 1] for x in range(0, width, 2))
        mask = 0
        for x, index in enumerate(row):
            if not opaque[index]:
                mask |= 1 << (width - 1 - x)
        mask_bits += struct.pack(">I", mask)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0, len(colour_bits) + len(mask_bits), 0, 0, 16, 0)
    quads = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    image = header + quads + colour_bits + mask_bits
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 22)
    return directory + image


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    icon = ico(*read_indexed_png(sys.argv[1]))
    with open(sys.argv[2], "wb") as f:
        f.write(icon)


if __name__ == "__main__":
    main()
