#!/usr/bin/env python3
"""Draws the workbench's own icons and About picture and synthesises its About sound.

Everything is made here from simple shapes and tones, with the standard library only, so
the files can be rebuilt on any machine: run this script from anywhere and it rewrites the
files beside it. The outputs are committed, so a build needs no Python.
"""
import math
import os
import struct
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SUPERSAMPLE = 4


def write_png(path, width, height, rows, grey=False):
    """rows: list of rows; each row a list of (r, g, b, a) tuples, or grey values."""
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for px in row:
            if grey:
                raw.append(px)
            else:
                raw.extend(px)
    colour_type = 0 if grey else 6

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


class Canvas:
    """An RGBA canvas drawn at SUPERSAMPLE times the size and averaged down."""

    def __init__(self, size):
        self.size = size
        self.n = size * SUPERSAMPLE
        self.px = [[(0, 0, 0, 0)] * self.n for _ in range(self.n)]

    def fill(self, inside, colour):
        for y in range(self.n):
            fy = (y + 0.5) / self.n
            row = self.px[y]
            for x in range(self.n):
                if inside((x + 0.5) / self.n, fy):
                    row[x] = colour

    def rows(self):
        out = []
        s = SUPERSAMPLE
        for y in range(self.size):
            row = []
            for x in range(self.size):
                acc = [0, 0, 0, 0]
                for dy in range(s):
                    for dx in range(s):
                        r, g, b, a = self.px[y * s + dy][x * s + dx]
                        acc[0] += r * a
                        acc[1] += g * a
                        acc[2] += b * a
                        acc[3] += a
                alpha = acc[3] / (s * s)
                if acc[3] == 0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append(tuple(int(acc[i] / acc[3] + 0.5) for i in range(3)) + (int(alpha + 0.5),))
            out.append(row)
        return out


def rounded_square(margin, radius):
    def inside(x, y):
        lo, hi = margin, 1 - margin
        if not (lo <= x <= hi and lo <= y <= hi):
            return False
        cx = min(max(x, lo + radius), hi - radius)
        cy = min(max(y, lo + radius), hi - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        d1, d2, d3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return inside


def segment(p, q, width):
    def inside(x, y):
        vx, vy = q[0] - p[0], q[1] - p[1]
        t = max(0.0, min(1.0, ((x - p[0]) * vx + (y - p[1]) * vy) / (vx * vx + vy * vy)))
        dx, dy = x - (p[0] + t * vx), y - (p[1] + t * vy)
        return dx * dx + dy * dy <= (width / 2) ** 2
    return inside


def grid_icon(size):
    """The program icon: a small walled grid with a route from start to goal."""
    c = Canvas(size)
    c.fill(rounded_square(0.03, 0.16), (32, 38, 46, 255))
    cells = 5
    lo, span = 0.14, 0.72
    step = span / cells
    walls = {(1, 1), (1, 2), (3, 2), (3, 3), (2, 4), (3, 0)}
    for j in range(cells):
        for i in range(cells):
            colour = (70, 76, 84, 255) if (i, j) in walls else (226, 230, 234, 255)
            x0, y0 = lo + i * step + 0.008, lo + j * step + 0.008
            c.fill(rect(x0, y0, x0 + step - 0.016, y0 + step - 0.016), colour)
    def centre(i, j):
        return (lo + (i + 0.5) * step, lo + (j + 0.5) * step)
    route = [(0, 4), (0, 3), (0, 2), (0, 1), (0, 0), (1, 0), (2, 0), (2, 1), (2, 2), (2, 3), (3, 4), (4, 4)]
    for a, b in zip(route, route[1:]):
        c.fill(segment(centre(*a), centre(*b), 0.07), (240, 176, 32, 255))
    c.fill(circle(*centre(0, 4), 0.06), (40, 180, 80, 255))
    c.fill(circle(*centre(4, 4), 0.06), (220, 60, 50, 255))
    return c


def running_icon(size):
    c = Canvas(size)
    c.fill(circle(0.5, 0.5, 0.47), (36, 150, 72, 255))
    c.fill(triangle((0.38, 0.27), (0.38, 0.73), (0.76, 0.5)), (255, 255, 255, 255))
    return c


def paused_icon(size):
    c = Canvas(size)
    c.fill(circle(0.5, 0.5, 0.47), (214, 140, 24, 255))
    c.fill(rect(0.32, 0.28, 0.44, 0.72), (255, 255, 255, 255))
    c.fill(rect(0.56, 0.28, 0.68, 0.72), (255, 255, 255, 255))
    return c


def about_picture(width=115, height=144):
    """Grey levels only: a terrain of soft hills crossed by a maze-like wall pattern and a
    bright route from bottom to top."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            hills = 0.5 + 0.25 * math.sin(x / 9.0) * math.cos(y / 11.0) + 0.15 * math.sin((x + y) / 17.0)
            value = int(90 + 120 * hills)
            cell_x, cell_y = x // 12, y // 12
            in_x, in_y = x % 12, y % 12
            if (cell_x * 7 + cell_y * 3) % 4 == 0 and in_y < 3:
                value = 40
            if (cell_x * 5 + cell_y * 11) % 5 == 1 and in_x < 3:
                value = 40
            route_x = width / 2 + 30 * math.sin(y / 23.0)
            if abs(x - route_x) < 2.5:
                value = 250
            row.append(max(0, min(255, value)))
        rows.append(row)
    return rows


def about_sound(path, seconds=5.0, rate=8000):
    """A rising four-note chime that rings out over five seconds."""
    notes = [(0.00, 523.25), (0.35, 659.25), (0.70, 783.99), (1.05, 1046.50)]
    frames = bytearray()
    total = int(seconds * rate)
    for n in range(total):
        t = n / rate
        sample = 0.0
        for start, freq in notes:
            if t >= start:
                age = t - start
                envelope = math.exp(-age * 1.1) * min(1.0, age * 200)
                sample += envelope * (math.sin(2 * math.pi * freq * age) + 0.3 * math.sin(4 * math.pi * freq * age))
        fade = min(1.0, (seconds - t) * 4)
        value = int(max(-1.0, min(1.0, sample * 0.28 * fade)) * 32767)
        frames.extend(struct.pack("<h", value))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def main():
    for size in (32, 64, 128):
        icon = grid_icon(size)
        name = "wayscout.png" if size == 64 else "wayscout-%d.png" % size
        write_png(os.path.join(HERE, "icons", name), size, size, icon.rows())
    write_png(os.path.join(HERE, "icons", "running.png"), 32, 32, running_icon(32).rows())
    write_png(os.path.join(HERE, "icons", "paused.png"), 32, 32, paused_icon(32).rows())
    write_png(os.path.join(HERE, "images", "about.png"), 115, 144, about_picture(), grey=True)
    about_sound(os.path.join(HERE, "sounds", "about.wav"))


if __name__ == "__main__":
    main()
