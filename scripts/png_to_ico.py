#!/usr/bin/env python3
"""Makes the Windows icon file of the application icon at build time, from
the 32x32 palette PNG the Linux build uses (resources/mainicon.png), so that
both builds show the one picture and no image tool is needed: one image for
each size Windows shows (16, 24, 32, 48 and 256 pixels), each in 32-bit
colour with its transparency, the 256-pixel one PNG-compressed as Windows
Vista and later read it.

Sizes that are whole multiples of 32 repeat each pixel (the picture stays
sharp); the others take each pixel's share of the picture it covers
(colours weighted by their opacity), which is what a downscale should.

    png_to_ico.py INPUT.png OUTPUT.ico
"""
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 256)
# From this size on, Windows reads the image as a PNG file of its own.
PNG_FROM = 256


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
    """The picture as rows of (red, green, blue, alpha) pixels."""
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
    if (width, height) != (32, 32):
        raise ValueError("the icon must be 32 by 32")
    colours = [tuple(palette[i : i + 3]) + (alpha[i // 3] if i // 3 < len(alpha) else 255,)
               for i in range(0, len(palette), 3)]
    return [[colours[index] for index in row] for row in unfilter(zlib.decompress(idat), width, height)]


def scaled(picture, size):
    """The picture at size x size: whole pixels repeated, or each new pixel
    the opacity-weighted mean of the part of the picture it covers."""
    source = len(picture)
    if size % source == 0:
        factor = size // source
        return [[picture[y // factor][x // factor] for x in range(size)] for y in range(size)]
    result = []
    for y in range(size):
        row = []
        top, bottom = y * source / size, (y + 1) * source / size
        for x in range(size):
            left, right = x * source / size, (x + 1) * source / size
            sums, area = [0.0, 0.0, 0.0, 0.0], 0.0
            for sy in range(int(top), min(source, int(bottom) + 1)):
                cover_y = min(bottom, sy + 1) - max(top, sy)
                if cover_y <= 0:
                    continue
                for sx in range(int(left), min(source, int(right) + 1)):
                    cover = cover_y * (min(right, sx + 1) - max(left, sx))
                    if cover <= 0:
                        continue
                    r, g, b, a = picture[sy][sx]
                    sums[0] += r * a * cover
                    sums[1] += g * a * cover
                    sums[2] += b * a * cover
                    sums[3] += a * cover
                    area += cover
            opacity = sums[3] / area
            if sums[3] == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(c / sums[3])) for c in sums[:3]) + (int(round(opacity)),))
        result.append(row)
    return result


def png_file(picture):
    """A PNG file of the picture, 8 bits a channel with alpha."""
    size = len(picture)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in picture)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def dib(picture):
    """An icon image as Windows keeps it: a 32-bit bottom-up colour image
    (blue, green, red, alpha) and the 1-bit mask of the transparent pixels,
    its rows padded to 32 bits."""
    size = len(picture)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(picture) for r, g, b, a in row)
    stride = (size + 31) // 32 * 4
    mask = b""
    for row in reversed(picture):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + mask


def ico(picture):
    images = [png_file(scaled(picture, s)) if s >= PNG_FROM else dib(scaled(picture, s)) for s in SIZES]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, image in zip(SIZES, images):
        # A size of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    icon = ico(read_indexed_png(sys.argv[1]))
    with open(sys.argv[2], "wb") as f:
        f.write(icon)


if __name__ == "__main__":
    main()
