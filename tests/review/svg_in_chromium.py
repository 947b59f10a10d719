#!/usr/bin/env python3
"""The review's SVG graph as Chromium draws it: a headless Chromium renders
the sample game's document to a PNG, which is decoded here (zlib alone) and
compared with the document: the mistakes' dots with their fill and red ring
where the document puts them, the exact stretch solid blue and the estimated
one dashed orange along their lines, the zero line, the title's text. The
graph of a game without moves must show its frame and no curve.

Exits 77 (skipped) when there is no Chromium: chromium on PATH, or the
program SORVELT_CHROMIUM names.

Usage: svg_in_chromium.py SAMPLE_GRAPHS FOLDER"""

import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zlib

SKIPPED = 77
SVG = "{http://www.w3.org/2000/svg}"
WINDOW = (800, 400)
WHITE = (255, 255, 255)


def find_chromium():
    named = os.environ.get("SORVELT_CHROMIUM")
    if named:
        return named if os.access(named, os.X_OK) else None
    return shutil.which("chromium") or shutil.which("chromium-browser")


def render(chromium, svg_path, png_path, profile):
    command = [
        chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--hide-scrollbars", "--force-device-scale-factor=1",
        f"--user-data-dir={profile}", f"--window-size={WINDOW[0]},{WINDOW[1]}",
        f"--screenshot={png_path}", "file://" + os.path.abspath(svg_path),
    ]
    # Chromium refuses to start as root with its sandbox on.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          timeout=45)
    if done.returncode != 0 or not os.path.exists(png_path):
        sys.stdout.write(done.stdout.decode(errors="replace"))
        raise SystemExit(f"chromium exited with {done.returncode} and no {png_path}")


class Picture:
    """A decoded 8-bit RGB or RGBA PNG without interlacing, as Chromium writes."""

    def __init__(self, path):
        with open(path, "rb") as png:
            data = png.read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise SystemExit(f"{path} is no PNG")
        at, packed = 8, b""
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            at += 12 + length
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(
                    ">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace != 0:
                    raise SystemExit(f"{path}: depth {depth}, colour type {colour}, "
                                     f"interlace {interlace} are not read here")
                self.channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                packed += body
            elif kind == b"IEND":
                break
        self.rows = self._unfiltered(zlib.decompress(packed))

    def _unfiltered(self, raw):
        stride, step = self.width * self.channels, self.channels
        rows, previous, at = [], bytearray(stride), 0
        for _ in range(self.height):
            kind, row = raw[at], bytearray(raw[at + 1:at + 1 + stride])
            at += 1 + stride
            if kind == 1:
                for i in range(step, stride):
                    row[i] = (row[i] + row[i - step]) & 0xFF
            elif kind == 2:
                for i in range(stride):
                    row[i] = (row[i] + previous[i]) & 0xFF
            elif kind == 3:
                for i in range(stride):
                    left = row[i - step] if i >= step else 0
                    row[i] = (row[i] + ((left + previous[i]) >> 1)) & 0xFF
            elif kind == 4:
                for i in range(stride):
                    a = row[i - step] if i >= step else 0
                    b = previous[i]
                    c = previous[i - step] if i >= step else 0
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    guess = a if pa <= pb and pa <= pc else b if pb <= pc else c
                    row[i] = (row[i] + guess) & 0xFF
            elif kind != 0:
                raise SystemExit(f"unknown PNG filter {kind}")
            rows.append(row)
            previous = row
        return rows

    def colour(self, x, y):
        x, y = int(x), int(y)
        if not (0 <= x < self.width and 0 <= y < self.height):
            return WHITE
        i = x * self.channels
        return tuple(self.rows[y][i:i + 3])


def distance(a, b):
    return math.dist(a, b)


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def shows(picture, x, y, target, reach=1):
    """Whether a pixel within `reach` is much nearer the colour than white is,
    as a line's pixels are however the edges are smoothed."""
    bound = distance(target, WHITE) / 2 if target != WHITE else 40
    return any(distance(picture.colour(x + dx, y + dy), target) < bound
               for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))


def along(points, spacing=1.0):
    """Positions every `spacing` pixels along a polyline."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.dist((x0, y0), (x1, y1))
        steps = max(1, int(length / spacing))
        for k in range(steps):
            t = k / steps
            yield x0 + (x1 - x0) * t, y0 + (y1 - y0) * t


def classes(element):
    return element.get("class", "").split()


def parse_points(text):
    return [tuple(float(v) for v in pair.split(",")) for pair in text.split()]


def check_game(picture, root, faults):
    elements = list(root.iter())
    marks = [e for e in elements if "mistake" in classes(e)]
    centres = [(float(m.get("cx")), float(m.get("cy"))) for m in marks]

    def far_from_marks(x, y):
        return all(math.dist((x, y), c) > 9 for c in centres)

    if not marks:
        faults.append("the sample game has no mistakes drawn")
    for mark in marks:
        x, y, r = float(mark.get("cx")), float(mark.get("cy")), float(mark.get("r"))
        fill, ring = hex_colour(mark.get("fill")), hex_colour(mark.get("stroke"))
        if distance(picture.colour(x, y), fill) > 40:
            faults.append(f"the mistake at {x},{y} is {picture.colour(x, y)}, not {fill}")
        if not shows(picture, x + r, y, ring):
            faults.append(f"the mistake at {x},{y} has no ring of {ring}")

    # The share of a line's length that shows its colour: all of a solid
    # line, a part of a dashed one.
    def shown(kind):
        lines = [e for e in elements if e.tag == SVG + "polyline" and kind in classes(e)]
        if not lines:
            faults.append(f"no {kind} line in the document")
            return 0.0
        colour = hex_colour(lines[0].get("stroke"))
        samples = [(x, y) for line in lines for x, y in along(parse_points(line.get("points")))
                   if far_from_marks(x, y)]
        hits = sum(shows(picture, x, y, colour, reach=0) for x, y in samples)
        return hits / max(1, len(samples))

    exact, selective = shown("exact"), shown("selective")
    if exact < 0.9:
        faults.append(f"only {exact:.0%} of the exact line is drawn solid")
    if not 0.25 < selective < 0.85:
        faults.append(f"{selective:.0%} of the estimated line is drawn, not a dashed share")

    zero = next(e for e in elements if "zero" in classes(e))
    colour = hex_colour(zero.get("stroke"))
    y = float(zero.get("y1"))
    xs = range(int(float(zero.get("x1"))) + 2, int(float(zero.get("x2"))) - 2, 5)
    drawn = sum(shows(picture, x, y, colour) for x in xs)
    if drawn < 0.8 * len(xs):
        faults.append(f"the zero line shows at {drawn} of {len(xs)} places")

    title = next(e for e in elements if "title" in classes(e))
    tx, ty = float(title.get("x")), float(title.get("y"))
    dark = sum(1 for x in range(int(tx) - 150, int(tx) + 150) for y in range(int(ty) - 14,
                                                                              int(ty) + 4)
               if sum(picture.colour(x, y)) < 300)
    if dark < 100:
        faults.append(f"the title shows {dark} dark pixels")


def check_empty(picture, root, faults):
    elements = list(root.iter())
    plot = next(e for e in elements if "plot" in classes(e))
    left, top = float(plot.get("x")), float(plot.get("y"))
    right, bottom = left + float(plot.get("width")), top + float(plot.get("height"))
    # The curve's colours are the legend's samples of it.
    legend = next(e for e in elements if "legend" in classes(e))
    curve = [hex_colour(e.get("stroke")) for e in legend.iter(SVG + "line")]
    if len(curve) < 2:
        faults.append("the legend shows no samples of the curve")
    coloured = 0
    for y in range(int(top) + 2, int(bottom) - 2, 2):
        for x in range(int(left) + 2, int(right) - 2, 2):
            if any(distance(picture.colour(x, y), c) < 60 for c in curve):
                coloured += 1
    if coloured:
        faults.append(f"the empty game's plot has {coloured} pixels of a curve's colour")
    zero = next(e for e in elements if "zero" in classes(e))
    if not shows(picture, (left + right) / 2, float(zero.get("y1")),
                 hex_colour(zero.get("stroke"))):
        faults.append("the empty game has no zero line")


def main():
    program, folder = sys.argv[1], sys.argv[2]
    chromium = find_chromium()
    if not chromium:
        print("no Chromium: chromium is not on PATH and SORVELT_CHROMIUM names none")
        return SKIPPED
    os.makedirs(folder, exist_ok=True)
    subprocess.run([program, folder], check=True, timeout=30)
    faults = []
    with tempfile.TemporaryDirectory(prefix="sorvelt-chromium-") as profile:
        for name, check in (("game", check_game), ("empty", check_empty)):
            svg, png = os.path.join(folder, name + ".svg"), os.path.join(folder, name + ".png")
            if os.path.exists(png):
                os.remove(png)
            render(chromium, svg, png, os.path.join(profile, name))
            picture = Picture(png)
            if (picture.width, picture.height) != WINDOW:
                faults.append(f"{png} is {picture.width}x{picture.height}, not the window's "
                              f"{WINDOW[0]}x{WINDOW[1]}")
                continue
            before = len(faults)
            check(picture, ElementTree.parse(svg).getroot(), faults)
            faults[before:] = [f"{name}: {fault}" for fault in faults[before:]]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
