#!/usr/bin/env python3
"""Converts an X window dump (xwd -root, 24 or 32 bits a pixel, TrueColor) to a PNG, with the
standard library only, so the demo walk keeps screenshots without an image package."""
import struct
import sys
import zlib


def read_xwd(data):
    header = struct.unpack(">25I", data[:100])
    header_size, version = header[0], header[1]
    if version != 7:
        raise ValueError("not an X11 window dump (version %d)" % version)
    width, height = header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    red_mask, green_mask, blue_mask = header[14], header[15], header[16]
    ncolors = header[19]
    if bits_per_pixel not in (24, 32):
        raise ValueError("%d bits a pixel are not taken" % bits_per_pixel)
    start = header_size + ncolors * 12
    step = bits_per_pixel // 8

    def shift(mask):
        s = 0
        while mask and not (mask >> s) & 1:
            s += 1
        return s

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    fmt = "<I" if byte_order == 0 else ">I"
    rows = []
    if step == 4 and all(mask == 0xFF << s and s % 8 == 0 for mask, s in ((red_mask, rs), (green_mask, gs), (blue_mask, bs))):
        # Each channel is a whole byte of the pixel (as Xvfb's 24-bit depth gives): the rows are
        # cut by slices, some 30 times faster than the pixel by pixel way below, which cost the
        # walk 0.6 CPU-s for each look at the screen.
        at = [s // 8 if byte_order == 0 else 3 - s // 8 for s in (rs, gs, bs)]
        for y in range(height):
            line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
            out = bytearray(width * 3)
            for c in range(3):
                out[c::3] = line[at[c]::4]
            rows.append(bytes(out))
        return width, height, rows
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        out = bytearray(width * 3)
        for x in range(width):
            chunk = line[x * step:x * step + step]
            if step == 3:
                chunk += b"\0" if byte_order == 0 else b""
                chunk = chunk if byte_order == 0 else b"\0" + chunk
            pixel = struct.unpack(fmt, chunk)[0]
            out[x * 3] = (pixel & red_mask) >> rs
            out[x * 3 + 1] = (pixel & green_mask) >> gs
            out[x * 3 + 2] = (pixel & blue_mask) >> bs
        rows.append(bytes(out))
    return width, height, rows


def read_png(data):
    """The 8-bit RGB PNGs write_png makes, read back (the walk's kept screenshots)."""
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        size = struct.unpack(">I", data[pos:pos + 4])[0]
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + size]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
            if body[8:10] != b"\x08\x02":
                raise ValueError("only 8-bit RGB PNGs are taken")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + size
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def read_dump(data):
    """An X window dump or one of the walk's PNG screenshots."""
    return read_png(data) if data[:8] == b"\x89PNG\r\n\x1a\n" else read_xwd(data)


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: xwd2png.py IN.xwd OUT.png")
    with open(sys.argv[1], "rb") as f:
        w, h, r = read_xwd(f.read())
    write_png(sys.argv[2], w, h, r)
