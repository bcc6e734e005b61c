#!/usr/bin/env python3
"""Makes Quendal's piece bitmaps, masks, background pattern, cursor and icons.

Run by hand after changing the artwork, then commit what it writes under
resources/. It needs python3 (standard library only) and rsvg-convert
(Debian package librsvg2-bin) to make the images; --check needs python3 only.

  mkart.py [--pieces DIR] [--root DIR]   make every image
  mkart.py --check [--root DIR]          check the committed images
  mkart.py --preview FILE [--root DIR]   draw the pieces as the board does
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, HERE)
import pngio  # noqa: E402

DEFAULT_ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
# The shared data directory sits beside the checkout.
DEFAULT_PIECES = os.path.normpath(os.path.join(DEFAULT_ROOT, "..", "shared", "data", "pieces"))

# The standard 16-colour palette, in the usual index order; index 0 is black.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, LTGRAY, DKGRAY, WHITE = 0, 7, 8, 15

# Piece letter of the source files -> (white bitmap, black bitmap, mask) names.
PIECES = [
    ("K", "WKingBmp", "BKingBmp", "KMaskBmp"),
    ("Q", "WQueenBmp", "BQueenBmp", "QMaskBmp"),
    ("R", "WRookBmp", "BRookBmp", "RMaskBmp"),
    ("B", "WBishopBmp", "BBishopBmp", "BMaskBmp"),
    ("N", "WKnightBmp", "BKnightBmp", "KTMaskBmp"),
    ("P", "WPawnBmp", "BPawnBmp", "PMaskBmp"),
]
SCALES = [("", 36), ("@2x", 72)]
ICON_SIZES = [32, 48, 64, 128, 256]
HAND_SIZE = 32
ALPHA_INSIDE = 128  # coverage from which a rendered pixel belongs to the silhouette


class ArtError(Exception):
    pass


# ---------------------------------------------------------------- rasterising


def svg_size(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    found = re.search(r"<svg\b[^>]*>", text, re.S)
    if not found:
        raise ArtError("%s: no <svg> element" % path)
    root = found.group(0)
    view = re.search(r'viewBox="\s*([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+)"', root)
    if view:
        return float(view.group(3)), float(view.group(4))
    w = re.search(r'\bwidth="([\d.]+)', root)
    h = re.search(r'\bheight="([\d.]+)', root)
    return float(w.group(1)), float(h.group(1))


def rasterise(svg, size):
    """Renders svg fitted to size pixels high, centred in a size x size cell."""
    w, h = svg_size(svg)
    left = (size - size * w / h) / 2
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "r.png")
        cmd = ["rsvg-convert", "--page-width", str(size), "--page-height", str(size),
               "--left", "%.4f" % left, "-h", str(size), "-a", "-o", out, svg]
        try:
            subprocess.run(cmd, check=True)
        except FileNotFoundError:
            raise ArtError("rsvg-convert not found (Debian package librsvg2-bin)")
        return pngio.read(out)


# ---------------------------------------------------------------- pieces


def covered(image):
    return [[px[3] >= ALPHA_INSIDE for px in row] for row in image.rows]


def fill_holes(inside):
    """Returns inside with every region not 4-connected to the border filled."""
    n = len(inside)
    outside = [[False] * n for _ in range(n)]
    stack = [(x, y) for y in range(n) for x in range(n)
             if (x in (0, n - 1) or y in (0, n - 1)) and not inside[y][x]]
    while stack:
        x, y = stack.pop()
        if outside[y][x] or inside[y][x]:
            continue
        outside[y][x] = True
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if 0 <= x + dx < n and 0 <= y + dy < n:
                stack.append((x + dx, y + dy))
    return [[not o for o in row] for row in outside]


def grey_index(r, g, b, a):
    """The palette grey for a rendered pixel seen over the black silhouette."""
    lum = (299 * r + 587 * g + 114 * b) // 1000 * a // 255
    if lum < 64:
        return BLACK
    if lum < 160:
        return DKGRAY
    if lum < 224:
        return LTGRAY
    return WHITE


def piece_bitmap(image, silhouette):
    return [[grey_index(*image.pixel(x, y)) if silhouette[y][x] else BLACK
             for x in range(image.width)] for y in range(image.height)]


def make_pieces(pieces_dir, out_dir):
    for letter, wname, bname, mname in PIECES:
        for suffix, size in SCALES:
            white = rasterise(os.path.join(pieces_dir, "w%s.svg" % letter), size)
            black = rasterise(os.path.join(pieces_dir, "b%s.svg" % letter), size)
            cw, cb = covered(white), covered(black)
            union = [[a or b for a, b in zip(ra, rb)] for ra, rb in zip(cw, cb)]
            silhouette = fill_holes(union)
            mask = [[0 if s else 1 for s in row] for row in silhouette]
            pngio.write_bilevel(os.path.join(out_dir, mname + suffix + ".png"), mask)
            for name, image in ((wname, white), (bname, black)):
                pngio.write_palette(os.path.join(out_dir, name + suffix + ".png"),
                                    piece_bitmap(image, silhouette), PALETTE)


# ---------------------------------------------------------------- window pattern, cursor, icon

# The window background between the board and the panel: light grey, with a
# small raised stud (white lit edge, dark grey shadow) on a half-drop grid.
# Digits are palette indices: 7 light grey, 8 dark grey, f white.
BKBRUSH = [
    "77777777",
    "7ff77777",
    "7f787777",
    "77887777",
    "77777777",
    "77777ff7",
    "77777f78",
    "77777788",
]


def make_brush(out_dir):
    rows = [[int(c, 16) for c in line] for line in BKBRUSH]
    pngio.write_palette(os.path.join(out_dir, "BKBrushBmp.png"), rows, PALETTE)
    doubled = [[v for v in row for _ in (0, 1)] for row in rows for _ in (0, 1)]
    pngio.write_palette(os.path.join(out_dir, "BKBrushBmp@2x.png"), doubled, PALETTE)


HAND_HOTSPOT = (13, 1)  # the fingertip, in the 32 x 32 drawing


def crisp_cursor(image):
    """Black and white pixels, fully opaque or fully clear, as cursors are."""
    rows = []
    for row in image.rows:
        out = []
        for r, g, b, a in row:
            if a < ALPHA_INSIDE:
                out.append((0, 0, 0, 0))
            else:
                out.append((0, 0, 0, 255) if r + g + b < 3 * 128 else (255, 255, 255, 255))
        rows.append(out)
    return rows


def make_cursor(out_dir):
    svg = os.path.join(HERE, "hand.svg")
    for suffix, scale in (("", 1), ("@2x", 2)):
        image = rasterise(svg, HAND_SIZE * scale)
        pngio.write_rgba(os.path.join(out_dir, "Hand%s.png" % suffix), crisp_cursor(image))
    with open(os.path.join(out_dir, "Hand.hotspot"), "w") as f:
        f.write("%d %d\n" % HAND_HOTSPOT)


def make_icons(out_dir):
    svg = os.path.join(out_dir, "quendal.svg")
    for size in ICON_SIZES:
        image = rasterise(svg, size)
        pngio.write_rgba(os.path.join(out_dir, "quendal-%d.png" % size), image.rows)
        if size == 32:
            pngio.write_rgba(os.path.join(out_dir, "ChessIcon.png"), image.rows)


# ---------------------------------------------------------------- reading back


def load_piece_set(root, suffix):
    """Returns {piece letter: (white rgb rows, black rgb rows, mask rows)}."""
    bitmaps = os.path.join(root, "resources", "bitmaps")
    out = {}
    for letter, wname, bname, mname in PIECES:
        imgs = [pngio.read(os.path.join(bitmaps, n + suffix + ".png"))
                for n in (wname, bname, mname)]
        out[letter] = [[[px[:3] for px in row] for row in im.rows] for im in imgs]
    return out


# ---------------------------------------------------------------- raster operations
# The board draws a piece by filling the square, ANDing the mask in and XORing
# the bitmap in; a selected piece uses NOT (bitmap OR screen) as its last step.
# These mirror that on plain RGB rows so the preview shows what the board shows.


def blit(canvas, x0, y0, src, op):
    for y, row in enumerate(src):
        line = canvas[y0 + y]
        for x, s in enumerate(row):
            d = line[x0 + x]
            line[x0 + x] = tuple(op(a, b) & 255 for a, b in zip(s, d))


def SRCAND(s, d):
    return s & d


def SRCINVERT(s, d):
    return s ^ d


def SRCERASE(s, d):
    return s & ~d


def NOTSRCERASE(s, d):
    return ~(s | d)


def fill(canvas, x0, y0, w, h, colour):
    for y in range(y0, y0 + h):
        canvas[y][x0 : x0 + w] = [colour] * w


def draw_piece(canvas, x, y, art, letter, colour, rop=SRCINVERT):
    white, black, mask = art[letter]
    blit(canvas, x, y, mask, SRCAND)
    blit(canvas, x, y, white if colour == 0 else black, rop)


LIGHT, DARK, PANEL = (255, 255, 255), (192, 0, 0), (192, 192, 192)
BACK_RANK = "RNBQKBNR"


def draw_board(canvas, x0, y0, art, cell, turned):
    for rank in range(8):
        for file in range(8):
            col, row = (7 - file, rank) if turned else (file, 7 - rank)
            x, y = x0 + col * cell, y0 + row * cell
            fill(canvas, x, y, cell, cell, LIGHT if (file + rank) % 2 else DARK)
            piece = {0: BACK_RANK[file], 1: "P", 6: "P", 7: BACK_RANK[file]}.get(rank)
            if piece:
                draw_piece(canvas, x, y, art, piece, 0 if rank < 2 else 1)


def make_preview(root, path, suffix, zoom):
    art = load_piece_set(root, suffix)
    cell = len(art["K"][2])
    gap = cell // 4
    order = "KQRBNP"
    strip_w = 12 * cell
    width = max(strip_w, 2 * 8 * cell + gap) + 2 * gap
    height = 5 * cell + 8 * cell + 7 * gap
    canvas = [[(128, 128, 128)] * width for _ in range(height)]
    # Rows: on light squares, on dark squares, selected on light, selected on dark.
    for r, (square, rop) in enumerate([(LIGHT, SRCINVERT), (DARK, SRCINVERT),
                                       (LIGHT, NOTSRCERASE), (DARK, NOTSRCERASE)]):
        y = gap + r * (cell + gap // 2)
        for i in range(12):
            x = gap + i * cell
            fill(canvas, x, y, cell, cell, square)
            draw_piece(canvas, x, y, art, order[i % 6], i // 6, rop)
    # The set-up palette: light grey ground, the queen selected, then the
    # selection moved back (mask SRCERASE, bitmap SRCINVERT) over its negative.
    y = gap + 4 * (cell + gap // 2)
    fill(canvas, gap, y, strip_w, cell, PANEL)
    for i in range(12):
        rop = NOTSRCERASE if i in (1, 7) else SRCINVERT
        draw_piece(canvas, gap + i * cell, y, art, order[i % 6], i // 6, rop)
    white, black, mask = art["Q"]
    blit(canvas, gap + 7 * cell, y, mask, SRCERASE)
    blit(canvas, gap + 7 * cell, y, black, SRCINVERT)
    y += cell + gap
    draw_board(canvas, gap, y, art, cell, False)
    draw_board(canvas, gap + 8 * cell + gap, y, art, cell, True)
    big = [[px + (255,) for px in row for _ in range(zoom)] for row in canvas for _ in range(zoom)]
    pngio.write_rgba(path, big)


# ---------------------------------------------------------------- checks


def check_size(problems, name, image, w, h):
    if (image.width, image.height) != (w, h):
        problems.append("%s: %dx%d, wanted %dx%d" % (name, image.width, image.height, w, h))
        return False
    return True


def check_palette(problems, name, image):
    allowed = set(PALETTE)
    bad = {px[:3] for row in image.rows for px in row if px[:3] not in allowed or px[3] != 255}
    if bad:
        problems.append("%s: colours outside the 16-colour palette: %s" % (name, sorted(bad)[:4]))


def check_piece(problems, mask_name, mask, bitmaps):
    """The mask is black and white, hole-free, and covers every lit bitmap pixel."""
    silhouette = [[px[:3] == (0, 0, 0) for px in row] for row in mask.rows]
    if any(px[:3] not in ((0, 0, 0), (255, 255, 255)) for row in mask.rows for px in row):
        problems.append("%s: pixels other than black and white" % mask_name)
    if not any(any(row) for row in silhouette):
        problems.append("%s: empty silhouette" % mask_name)
    if fill_holes(silhouette) != silhouette:
        problems.append("%s: holes in the silhouette" % mask_name)
    for name, image in bitmaps:
        stray = [(x, y) for y, row in enumerate(image.rows) for x, px in enumerate(row)
                 if px[:3] != (0, 0, 0) and not silhouette[y][x]]
        if stray:
            problems.append("%s: %d non-black pixels outside %s, first at %s"
                            % (name, len(stray), mask_name, stray[0]))


def check_pieces(problems, root):
    bitmaps = os.path.join(root, "resources", "bitmaps")
    for _, wname, bname, mname in PIECES:
        for suffix, size in SCALES:
            names = [n + suffix for n in (wname, bname, mname)]
            imgs = [pngio.read(os.path.join(bitmaps, n + ".png")) for n in names]
            if not all([check_size(problems, n, im, size, size) for n, im in zip(names, imgs)]):
                continue
            check_palette(problems, names[0], imgs[0])
            check_palette(problems, names[1], imgs[1])
            check_piece(problems, names[2], imgs[2], list(zip(names[:2], imgs[:2])))


def check_brush(problems, root):
    bitmaps = os.path.join(root, "resources", "bitmaps")
    small = pngio.read(os.path.join(bitmaps, "BKBrushBmp.png"))
    big = pngio.read(os.path.join(bitmaps, "BKBrushBmp@2x.png"))
    if check_size(problems, "BKBrushBmp", small, 8, 8):
        check_palette(problems, "BKBrushBmp", small)
        if check_size(problems, "BKBrushBmp@2x", big, 16, 16) and any(
                big.pixel(x, y) != small.pixel(x // 2, y // 2) for y in range(16) for x in range(16)):
            problems.append("BKBrushBmp@2x: not the 8 x 8 pattern doubled")


def check_cursor(problems, root):
    cursors = os.path.join(root, "resources", "cursors")
    with open(os.path.join(cursors, "Hand.hotspot")) as f:
        fields = f.read().split()
    if len(fields) != 2 or not all(v.isdigit() for v in fields):
        problems.append("Hand.hotspot: wanted one line \"x y\"")
        return
    hx, hy = int(fields[0]), int(fields[1])
    for suffix, scale in (("", 1), ("@2x", 2)):
        name = "Hand" + suffix
        image = pngio.read(os.path.join(cursors, name + ".png"))
        size = HAND_SIZE * scale
        if not check_size(problems, name, image, size, size):
            continue
        allowed = {(0, 0, 0, 0), (0, 0, 0, 255), (255, 255, 255, 255)}
        if any(px not in allowed for row in image.rows for px in row):
            problems.append("%s: pixels other than opaque black, opaque white and clear" % name)
        if not (0 <= hx < HAND_SIZE and 0 <= hy < HAND_SIZE) or \
                image.pixel(hx * scale, hy * scale)[3] == 0:
            problems.append("%s: hotspot (%d, %d) is not on the drawing" % (name, hx, hy))


def check_icons(problems, root):
    icons = os.path.join(root, "resources", "icons")
    for name, size in [("ChessIcon", 32)] + [("quendal-%d" % n, n) for n in ICON_SIZES]:
        check_size(problems, name, pngio.read(os.path.join(icons, name + ".png")), size, size)


def check_all(root):
    problems = []
    try:
        check_pieces(problems, root)
        check_brush(problems, root)
        check_cursor(problems, root)
        check_icons(problems, root)
    except (OSError, ValueError) as e:
        problems.append(str(e))
    return problems


# ---------------------------------------------------------------- main


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=DEFAULT_ROOT, help="source tree (default: this checkout)")
    parser.add_argument("--pieces", default=DEFAULT_PIECES, help="directory of the piece SVGs")
    parser.add_argument("--check", action="store_true", help="only check the committed images")
    parser.add_argument("--preview", metavar="FILE", help="write a preview PNG and stop")
    parser.add_argument("--hidpi", action="store_true", help="preview the @2x images")
    parser.add_argument("--zoom", type=int, default=1, help="pixel zoom of the preview")
    args = parser.parse_args(argv)
    try:
        if args.preview:
            make_preview(args.root, args.preview, "@2x" if args.hidpi else "", args.zoom)
            return 0
        if not args.check:
            make_all(args.root, args.pieces)
        problems = check_all(args.root)
    except (ArtError, OSError, ValueError, subprocess.CalledProcessError) as e:
        print("mkart: %s" % e, file=sys.stderr)
        return 1
    for p in problems:
        print("mkart: %s" % p, file=sys.stderr)
    return 1 if problems else 0


def make_all(root, pieces_dir):
    res = os.path.join(root, "resources")
    for sub in ("bitmaps", "cursors", "icons"):
        os.makedirs(os.path.join(res, sub), exist_ok=True)
    make_pieces(pieces_dir, os.path.join(res, "bitmaps"))
    make_brush(os.path.join(res, "bitmaps"))
    make_cursor(os.path.join(res, "cursors"))
    make_icons(os.path.join(res, "icons"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
