"""Reads PSF version 1 console fonts (gzip-compressed) with their Unicode
tables, and orders glyphs by code page 437."""
import gzip
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from program_tables import table_text  # noqa: E402


def _read_cp437():
    """The characters of each code, best first, from the program's own table."""
    table, path = table_text("codepage/cp437.cpp", "kCp437 = {")
    codes = [int(h, 16) for h in re.findall(r"0x([0-9A-Fa-f]+)", table)]
    assert len(codes) == 256, path
    names = [[chr(c)] if c else [] for c in codes]
    alternatives, _ = table_text("codepage/cp437.cpp", "kAlternatives[] = {")
    for code, unicode in re.findall(r"\{0x([0-9A-Fa-f]+), 0x([0-9A-Fa-f]+)\}", alternatives):
        names[int(code, 16)].append(chr(int(unicode, 16)))
    return names


CP437 = _read_cp437()


def read_psf(path):
    data = gzip.open(path).read()
    assert data[0:2] == b"\x36\x04", path
    mode, height = data[2], data[3]
    count = 512 if mode & 1 else 256
    glyphs = [list(data[4 + i * height: 4 + (i + 1) * height]) for i in range(count)]
    table = {}
    if mode & 2:
        pos, index = 4 + count * height, 0
        while pos + 1 < len(data) and index < count:
            value = data[pos] | (data[pos + 1] << 8)
            pos += 2
            if value == 0xFFFF:
                index += 1
            elif value != 0xFFFE:
                table.setdefault(chr(value), index)
    return glyphs, table, height


def cp437_font(paths):
    """256 glyphs in code page 437 order, the first file that has a character wins."""
    fonts = [read_psf(p) for p in paths]
    out = []
    for code, names in enumerate(CP437):
        glyph = None
        for glyphs, table, _ in fonts:
            for c in names:
                if c in table:
                    glyph = glyphs[table[c]]
                    break
            if glyph:
                break
        out.append(glyph or [0] * fonts[0][2])
    return out
