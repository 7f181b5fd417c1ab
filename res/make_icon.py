#!/usr/bin/env python3
"""Draws icon 128 (a seismograph trace on a blue tile) into icon_128.png, the dialog's
icon, and at the sizes of the desktop's icon theme into hicolor/<N>x<N>/apps/quivo.png,
which the installation puts into share/icons/hicolor.

Run from anywhere: python3 res/make_icon.py. Needs only the standard library.
"""
import math
import pathlib
import struct
import zlib

SIZE = 64
THEME_SIZES = (16, 24, 32, 48, 64, 128, 256)
SUPERSAMPLE = 4
TILE = (31, 78, 140)
TRACE = (255, 255, 255)
MARK = (230, 60, 50)

# The trace: quiet, a burst of shaking, quiet again (x and y in tile units 0..1).
TRACE_POINTS = [(0.10, 0.55), (0.30, 0.55), (0.36, 0.40), (0.42, 0.75), (0.48, 0.22),
                (0.54, 0.85), (0.60, 0.35), (0.66, 0.66), (0.72, 0.50), (0.90, 0.55)]


def inside_rounded_tile(x, y):
    margin, radius = 0.04, 0.16
    lo, hi = margin + radius, 1 - margin - radius
    dx = max(lo - x, 0, x - hi)
    dy = max(lo - y, 0, y - hi)
    return dx * dx + dy * dy <= radius * radius and margin <= x <= 1 - margin and margin <= y <= 1 - margin


def distance_to_segment(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - (ax + t * vx), py - (ay + t * vy))


def colour_at(x, y):
    if not inside_rounded_tile(x, y):
        return None
    if math.hypot(x - 0.80, y - 0.22) <= 0.07:
        return MARK
    near = min(distance_to_segment(x, y, *a, *b) for a, b in zip(TRACE_POINTS, TRACE_POINTS[1:]))
    return TRACE if near <= 0.035 else TILE


def render(size):
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = bytearray([0])  # filter type: none
        for px in range(size):
            r = g = b = a = 0
            for sy in range(n):
                for sx in range(n):
                    c = colour_at((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
                    if c is not None:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            row += bytes([r // a, g // a, b // a, 255 * a // (n * n)]) if a else bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(size):
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(render(size), 9)) + chunk(b"IEND", b"")


def main():
    here = pathlib.Path(__file__).resolve().parent
    (here / "icon_128.png").write_bytes(png(SIZE))
    for size in THEME_SIZES:
        path = here / "hicolor" / f"{size}x{size}" / "apps" / "quivo.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(png(size))


if __name__ == "__main__":
    main()
