"""Minimal PNG reading and writing with the standard library only.

Reads the non-interlaced 8-bit greyscale, RGB, RGBA and palette images that
rsvg-convert and this tool write (palette and greyscale also at 1, 2 and 4
bits); writes 4-bit palette images and 1-bit greyscale images.
"""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


class Image:
    """Pixels as rows of (r, g, b, a) tuples."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows

    def pixel(self, x, y):
        return self.rows[y][x]


def _chunks(data):
    pos = len(SIGNATURE)
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        yield kind, data[pos + 8 : pos + 8 + length]
        pos += 12 + length


def _unfilter(raw, height, stride, bpp):
    rows = []
    prev = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1 : pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
            elif kind != 0:
                raise ValueError("bad PNG filter type %d" % kind)
        rows.append(line)
        prev = line
    return rows


def _samples(line, depth, count):
    if depth == 8:
        return list(line[:count])
    per_byte = 8 // depth
    mask = (1 << depth) - 1
    out = []
    for i in range(count):
        byte = line[i // per_byte]
        shift = 8 - depth * (i % per_byte + 1)
        out.append((byte >> shift) & mask)
    return out


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(SIGNATURE):
        raise ValueError("%s: not a PNG file" % path)
    idat = b""
    palette = []
    alphas = b""
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i : i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            alphas = body
        elif kind == b"IDAT":
            idat += body
    if interlace:
        raise ValueError("%s: interlaced PNG not supported" % path)
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    if depth != 8 and ctype not in (0, 3):
        raise ValueError("%s: unsupported bit depth %d" % (path, depth))
    stride = (width * channels * depth + 7) // 8
    bpp = max(1, channels * depth // 8)
    lines = _unfilter(zlib.decompress(idat), height, stride, bpp)
    rows = []
    for line in lines:
        s = _samples(line, depth, width * channels)
        if ctype == 0:
            scale = 255 // ((1 << depth) - 1)
            row = [(v * scale,) * 3 + (255,) for v in s]
        elif ctype == 3:
            row = [palette[v] + ((alphas[v] if v < len(alphas) else 255),) for v in s]
        elif ctype == 2:
            row = [tuple(s[i : i + 3]) + (255,) for i in range(0, len(s), 3)]
        elif ctype == 4:
            row = [(s[i],) * 3 + (s[i + 1],) for i in range(0, len(s), 2)]
        else:
            row = [tuple(s[i : i + 4]) for i in range(0, len(s), 4)]
        rows.append(row)
    return Image(width, height, rows)


def _chunk(kind, body):
    crc = zlib.crc32(kind + body) & 0xFFFFFFFF
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)


def _write(path, width, height, depth, ctype, packed_rows, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, depth, ctype, 0, 0, 0)
    raw = b"".join(b"\x00" + bytes(r) for r in packed_rows)
    data = (
        SIGNATURE
        + _chunk(b"IHDR", header)
        + extra
        + _chunk(b"IDAT", zlib.compress(raw, 9))
        + _chunk(b"IEND", b"")
    )
    with open(path, "wb") as f:
        f.write(data)


def _pack(values, depth):
    per_byte = 8 // depth
    out = bytearray((len(values) + per_byte - 1) // per_byte)
    for i, v in enumerate(values):
        out[i // per_byte] |= v << (8 - depth * (i % per_byte + 1))
    return out


def write_palette(path, index_rows, palette, alphas=None):
    """Writes a 4-bit palette image; index_rows hold palette indices."""
    plte = _chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    if alphas:
        plte += _chunk(b"tRNS", bytes(alphas))
    rows = [_pack(r, 4) for r in index_rows]
    _write(path, len(index_rows[0]), len(index_rows), 4, 3, rows, plte)


def write_bilevel(path, bit_rows):
    """Writes a 1-bit greyscale image; bit_rows hold 0 (black) or 1 (white)."""
    rows = [_pack(r, 1) for r in bit_rows]
    _write(path, len(bit_rows[0]), len(bit_rows), 1, 0, rows)


def write_rgba(path, rows):
    """Writes an 8-bit RGBA image; rows hold (r, g, b, a) tuples."""
    packed = [bytes(c for px in r for c in px) for r in rows]
    _write(path, len(rows[0]), len(rows), 8, 6, packed)
