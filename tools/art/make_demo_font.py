"""Draws the first version of data/demo-font.txt, the demo font as text art.

The text art is the source of truth (edit it directly, or in the font
editor); this script records how it was made. The base set comes from the
public-domain console font FullGreek-Fixed14 (thin strokes, so it looks
unlike the adapter's own 8 x 14 font); the styles, patterns, big letters,
circuit symbols and alphabets are made here.

    python3 tools/art/make_demo_font.py > data/demo-font.txt
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import psf  # noqa: E402

FONTS = os.path.join(os.path.dirname(__file__), "..", "..", "data", "fonts")
base = psf.cp437_font([os.path.join(FONTS, n) for n in
                       ("FullGreek-Fixed14.psf.gz", "Uni2-VGA14.psf.gz", "FullGreek-VGA14.psf.gz")])
font = [list(g) for g in base]


def art(lines):
    """Rows from strings of '#' and '.', padded to 14 rows."""
    rows = [sum(0x80 >> x for x, ch in enumerate(line) if ch == "#") for line in lines]
    return rows + [0] * (14 - len(rows))


def glyph(ch):
    return list(base[ord(ch)])


def bold(g):
    return [(r | (r >> 1)) & 0xFF for r in g]


def italic(g):
    out = []
    for row, r in enumerate(g):
        shift = (11 - row) // 4          # 2 at the top, 0 on the baseline
        out.append(((r >> shift) if shift >= 0 else (r << -shift)) & 0xFF)
    return out


def dilate(g):
    out = []
    for row in range(14):
        acc = 0
        for dr in (-1, 0, 1):
            if 0 <= row + dr < 14:
                r = g[row + dr]
                acc |= r | (r << 1) | (r >> 1)
        out.append(acc & 0xFF)
    return out


def outline(g):
    return [d & ~r & 0xFF for d, r in zip(dilate(g), g)]


def inverse(g):
    return [0] + [(~r) & 0xFF for r in g[1:13]] + [0]


def stencil(g):
    """Bold, with the bridges of a stencil cut through every horizontal bar."""
    return [r & ~0x08 & 0xFF if r & 0x1C == 0x1C else r for r in bold(g)]


def narrow(g):
    """Squeezes columns 1..6 into 0..4 for the 6-pixel cells of the thin font."""
    out = []
    for r in g:
        acc = 0
        for c in range(1, 7):
            if r & (0x80 >> c):
                acc |= 0x80 >> ((c - 1) * 5 // 6)
        out.append(acc)
    return out


def hollow(g):
    """Outlined letters, squeezed so that a column stays free between cells."""
    return outline([r >> 1 for r in narrow(g)])


def underline(g):
    return g[:12] + [0xFF, 0]


BRAILLE = ["1", "12", "14", "145", "15", "124", "1245", "125", "24", "245", "13", "123", "134",
           "1345", "135", "1234", "12345", "1235", "234", "2345", "136", "1236", "2456", "1346",
           "13456", "1356"]


def braille(letter):
    rows = [0] * 14
    for d in BRAILLE[letter]:
        d = int(d)
        col = 1 if d <= 3 else 5
        row = 2 + 4 * ((d - 1) % 3)
        for rr in (row, row + 1):
            rows[rr] |= (0xC0 >> col)
    return rows


UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
LOWER = UPPER.lower()


def put(code, g):
    font[code] = [r & 0xFF for r in g]


# Type style samples.
FANCY = [
    ["........", ".#######", "..#....#", "..#.....", "..#..#..", "..####..", "..#..#..", "..#.....", "..#.....",
     "..#.....", "..#.....", ".###...."],
    ["........"] * 5 + ["..###...", ".#...#..", ".....#..", "..####..", ".#...#..", ".#..##..", "..##.##."],
    ["........"] * 5 + ["##.##...", ".##..#..", ".#...#..", ".#...#..", ".#...#..", ".#...#..", "##...##."],
    ["........"] * 5 + ["..###...", ".#...##.", "#....##.", "#.......", "#.......", ".#...#..", "..###..."],
    ["........"] * 5 + ["##...##.", ".#...#..", ".#...#..", ".#...#..", ".#..##..", "..##.#..", ".....#..",
                        ".##.#...", ".###...."],
]
for i, lines in enumerate(FANCY):
    put(168 + i, art(lines))
for i, ch in enumerate("Script"):
    put(173 + i, italic(bold(glyph(ch))))
for i, ch in enumerate("STENCIL"):
    put(179 + i, stencil(glyph(ch)))
for i, ch in enumerate("ANEWTHINFONT"):
    put(186 + i, narrow(glyph(ch)))
for i, ch in enumerate("Italic"):
    put(198 + i, italic(glyph(ch)))
for i, ch in enumerate("Bold"):
    put(204 + i, bold(glyph(ch)))
for i, ch in enumerate("Underline"):
    put(55 + i, underline(glyph(ch)))

# Alternate alphabets.
for i in range(26):
    put(64 + i, bold(glyph(UPPER[i])))
    put(90 + i, italic(glyph(LOWER[i])))
    put(116 + i, hollow(glyph(UPPER[i])))
    put(142 + i, braille(i))
    put(230 + i, inverse(glyph(UPPER[i])))

# Pattern tiles: each repeats within its cell, so that a row of them reads
# as swatches of a surface.
PATTERNS = [
    ["#.#.#.#.", ".#.#.#.#"] * 7,                                  # fine checks
    ["##..##..", "##..##..", "..##..##", "..##..##"] * 3 + ["##..##..", "##..##.."],
    ["#...#...", ".#...#..", "..#...#.", "...#...#"] * 4,          # hatching down
    ["...#...#", "..#...#.", ".#...#..", "#...#..."] * 4,          # hatching up
    ["########", "#...#...", "#...#...", "#...#..."] * 4,          # grid
    ["########", "#.......", "#.......", "########", "....#...", "....#..."] * 3,  # bricks
    ["........", ".##..##.", ".##..##.", "........"] * 3 + ["........", ".##..##."],   # dots
    ["#.#.#.#."] * 14,                                                                 # stripes
    ["########", "........"] * 7,                                                      # lines
    ["...##...", "..#..#..", ".#....#.", "#......#", ".#....#.", "..#..#..", "...##..."] * 2,  # diamonds
    ["#...#...", ".#.#.#.#", "..#...#.", "........"] * 4,          # zigzag
    ["####....", "####....", "####....", "....####", "....####", "....####", "####....", "####....",
     "####....", "....####", "....####", "....####", "####....", "####...."],      # basket weave
]
for i, p in enumerate(PATTERNS):
    put(212 + i, art(p[:14]))

# Big letters: B from 208, 209 over 210, 211; I from 224 over 225; G from
# 226, 227 over 228, 229 (the places the custom character screen puts them).
BIG_B = [
    "................", "................", "############....", "#############...", "####......####..",
    "####.......####.", "####.......####.", "####.......####.", "####......####..", "############....",
    "###########.....", "############....", "####......####..", "####.......####.",
    "####.......####.", "####.......####.", "####.......####.", "####.......####.", "####......#####.",
    "##############..", "#############...", "................", "................", "................",
    "................", "................", "................", "................"]
BIG_I = [
    "........", "........", "########", "########", "..####..", "..####..", "..####..", "..####..",
    "..####..", "..####..", "..####..", "..####..", "..####..", "..####..",
    "..####..", "..####..", "..####..", "..####..", "..####..", "########", "########", "........",
    "........", "........", "........", "........", "........", "........"]
BIG_G = [
    "................", "................", "....########....", "..############..", ".#####.....####.",
    "####.........##.", "####............", "####............", "####............", "####............",
    "####............", "####....#######.", "####....#######.", "####.......####.",
    "####.......####.", "####.......####.", ".####......####.", "..############..", "....#######.##..",
    "................", "................", "................", "................", "................",
    "................", "................", "................", "................"]


def quarter(big, col, top):
    return art([line[col:col + 8] for line in big[top:top + 14]])


put(208, quarter(BIG_B, 0, 0))
put(209, quarter(BIG_B, 8, 0))
put(210, quarter(BIG_B, 0, 14))
put(211, quarter(BIG_B, 8, 14))
put(224, quarter(BIG_I, 0, 0))
put(225, quarter(BIG_I, 0, 14))
put(226, quarter(BIG_G, 0, 0))
put(227, quarter(BIG_G, 8, 0))
put(228, quarter(BIG_G, 0, 14))
put(229, quarter(BIG_G, 8, 14))

def polyline(points):
    """The lines through `points` (x, y in the cell; x = 8 is the next cell's first column)."""
    rows = [0] * 14
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        steps = max(abs(x2 - x1), abs(y2 - y1))
        for i in range(steps + 1):
            x = round(x1 + (x2 - x1) * i / steps)
            y = round(y1 + (y2 - y1) * i / steps)
            if 0 <= x < 8:
                rows[y] |= 0x80 >> x
    return ["".join("#" if r & (0x80 >> x) else "." for x in range(8)) for r in rows]


# Circuit symbols, joined by the custom character screen into
# terminal - diode - coil - switch - capacitor - resistor - ground.
SYMBOLS = {
    "*": ["........", "........", "........", "..###...", ".#...#..", "#.....#.", "#.....##", "#.....#.",
          ".#...#..", "..###..."],
    "%": ["........"] * 6 + ["########"],
    "!": ["........", "........", ".#....#.", ".##...#.", ".###..#.", ".####.#.", "########", ".####.#.",
          ".###..#.", ".##...#.", ".#....#."],
    '"': ["........", ".....###", "...##...", "..#.....", ".#......", ".#......", "#......."],
    "#": ["........", "###.....", "...##...", ".....#..", "......#.", "......#.", ".......#"],
    "$": ["........", "........", "......#.", ".....#..", "....#...", ".##.....", "#..#..##", ".##....."],
    "-": ["........", "........", "...#.#..", "...#.#..", "...#.#..", "...#.#..", "####.###", "...#.#..",
          "...#.#..", "...#.#..", "...#.#.."],
    ".": polyline([(0, 6), (4, 6), (6, 9), (8, 6)]),
    "/": polyline([(0, 6), (2, 3), (6, 9), (8, 6)]),
    "0": polyline([(0, 6), (2, 3), (4, 6), (7, 6)]),
    "+": ["........"] * 6 + ["####....", "...#....", "...#....", "#######.", "........", ".#####..", "........",
                            "..###..."],
}
for ch, lines in SYMBOLS.items():
    put(ord(ch), art(lines))

for code in range(256):
    label = " '%s'" % chr(code) if 32 < code < 127 else ""
    print("code %d%s" % (code, label))
    for r in font[code]:
        print("".join("#" if r & (0x80 >> x) else "." for x in range(8)))
    if code < 255:
        print()
