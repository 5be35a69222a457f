"""Writes indexed PNGs in the 16 EGA colours (palette index = colour), with
the standard library only."""
import os
import re
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from program_tables import table_text  # noqa: E402


def _read_palette():
    """The 16 colours from the program's own table."""
    table, path = table_text("platform/ega_palette.hpp", "kEgaColours = {")
    colours = [int(h, 16) for h in re.findall(r"0x([0-9A-Fa-f]{6})", table)]
    assert len(colours) == 16, path
    return colours


EGA = _read_palette()


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, rows):
    """rows: list of lists of colour numbers 0..15, all of one length."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    palette = b"".join(struct.pack(">I", c)[1:] for c in EGA)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)))
        f.write(_chunk(b"PLTE", palette))
        f.write(_chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(_chunk(b"IEND", b""))


def count_runs(rows):
    """Runs of the horizontal-line image format: a new run at every row start,
    at every colour change and every 255 pixels."""
    runs = 0
    for row in rows:
        prev, length = None, 0
        for c in row:
            if c != prev or length == 255:
                runs += 1
                prev, length = c, 0
            length += 1
    return runs


def line_image_size(rows):
    return 14 + 3 * ((count_runs(rows) + 1) // 2)
