#!/usr/bin/env python3
"""Makes docs/levels.png: every level's look side by side. For each of the
twelve levels the window build (under Xvfb) takes two screenshots of the
scene without its user interface: the start as the menu shows it (the start
island and arch, the horizon) and the race camera's view along the course.

    python3 tools/levels/contact_sheet.py [build/plankquiz] [--out docs/levels.png]

The scenes are played from a copy of assets/ in which the canvas is switched
off (and, for the race view, the menu camera), so nothing covers the scene.
Only the standard library: PNGs are read and written here.
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
LEVELS = 12
SHRINK = 3          # a 540x960 screenshot becomes a 180x320 tile
COLUMNS = 4         # levels per row, two tiles each
GAP = 6


def read_png(path):
    """Width, height and rows of RGB bytes of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    at, idat, header = 8, b"", None
    while at < len(data):
        size, kind = struct.unpack_from(">I4s", data, at)
        body = data[at + 8:at + 8 + size]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + size
    width, height, depth, colour = header[0], header[1], header[2], header[3]
    if depth != 8 or colour not in (2, 6):
        raise ValueError("%s: only 8-bit RGB or RGBA PNGs are read" % path)
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        if kind == 1:
            for i in range(step, stride):
                line[i] = (line[i] + line[i - step]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - step] if i >= step else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - step] if i >= step else 0
                b = previous[i]
                c = previous[i - step] if i >= step else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(line)
        previous = line
    if step == 4:
        rows = [bytearray(b for i in range(0, stride, 4) for b in row[i:i + 3]) for row in rows]
    return width, height, rows


def shrink(width, height, rows, factor):
    """Box-filtered down by `factor` in each direction."""
    w, h = width // factor, height // factor
    out = []
    for y in range(h):
        line = bytearray(w * 3)
        block = rows[y * factor:(y + 1) * factor]
        for x in range(w):
            for c in range(3):
                total = 0
                for row in block:
                    base = x * factor * 3 + c
                    total += sum(row[base:base + factor * 3:3])
                line[x * 3 + c] = total // (factor * factor)
        out.append(line)
    return w, h, out


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def asset_copy(folder, menu_camera):
    """assets/ with the canvas off, and the menu camera too unless `menu_camera`."""
    assets = os.path.join(folder, "assets")
    shutil.copytree(os.path.join(ROOT, "assets"), assets)
    path = os.path.join(assets, "templates", "LevelCommon.json")
    with open(path) as f:
        common = json.load(f)
    for child in common["object"]["children"]:
        if child["name"] == "Canvas" or (child["name"] == "Menu Camera" and not menu_camera):
            child["active"] = False
    with open(path, "w") as f:
        json.dump(common, f)
    return assets


def screenshot(binary, assets, level, path, seconds):
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(os.path.dirname(path), "data"), ALSOFT_DRIVERS="null")
    command = ["xvfb-run", "-a", "-s", "-screen 0 540x960x24", binary, "--assets", assets, "--scene", str(level),
               "--seed", "1", "--seconds", str(seconds), "--screenshot", path]
    run = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0 or not os.path.exists(path):
        raise RuntimeError("level %d: the screenshot failed:\n%s" % (level + 1, run.stdout[-1500:]))


def main():
    args = sys.argv[1:]
    out = os.path.join(ROOT, "docs", "levels.png")
    if "--out" in args:
        out = args[args.index("--out") + 1]
        del args[args.index("--out"):args.index("--out") + 2]
    binary = args[0] if args else os.path.join(ROOT, "build", "plankquiz")
    folder = tempfile.mkdtemp(prefix="plankquiz-levels-")
    tiles = []
    for view, menu in (("start", True), ("race", False)):
        assets = asset_copy(os.path.join(folder, view), menu)
        for level in range(LEVELS):
            path = os.path.join(folder, view, "level%02d.png" % (level + 1))
            screenshot(binary, assets, level, path, 2)
            tiles.append((view, level, shrink(*read_png(path), SHRINK)))
            print("level %d, %s view" % (level + 1, view), flush=True)
    tile_w, tile_h = tiles[0][2][0], tiles[0][2][1]
    rows_of_levels = (LEVELS + COLUMNS - 1) // COLUMNS
    width = GAP + COLUMNS * (2 * tile_w + GAP * 2)
    height = rows_of_levels * (tile_h + GAP * 2) + GAP
    sheet = [bytearray(b"\x20\x20\x28" * width) for _ in range(height)]
    for view, level, (w, h, rows) in tiles:
        column, row = level % COLUMNS, level // COLUMNS
        x = GAP + column * (2 * tile_w + GAP * 2) + (tile_w if view == "race" else 0)
        y = GAP + row * (tile_h + GAP * 2)
        for dy in range(h):
            sheet[y + dy][x * 3:(x + w) * 3] = rows[dy]
    write_png(out, width, height, sheet)
    shutil.rmtree(folder, ignore_errors=True)
    print("wrote %s (%dx%d)" % (out, width, height))


if __name__ == "__main__":
    sys.exit(main())
