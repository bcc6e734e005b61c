#!/usr/bin/env python3
"""The image check must pass the committed artwork and catch each kind of damage."""

import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mkart  # noqa: E402
import pngio  # noqa: E402

BITMAPS = os.path.join("resources", "bitmaps")


def edit_palette_image(path, change):
    """Rewrites a 16-colour image after change(index_rows) has edited it."""
    image = pngio.read(path)
    rows = [[mkart.PALETTE.index(px[:3]) for px in row] for row in image.rows]
    change(rows)
    pngio.write_palette(path, rows, mkart.PALETTE)


def edit_mask(path, change):
    image = pngio.read(path)
    rows = [[0 if px[:3] == (0, 0, 0) else 1 for px in row] for row in image.rows]
    change(rows)
    pngio.write_bilevel(path, rows)


def first_outside(path):
    """A pixel where the mask is white (outside the silhouette)."""
    image = pngio.read(path)
    return next((x, y) for y, row in enumerate(image.rows)
                for x, px in enumerate(row) if px[:3] != (0, 0, 0))


def write_text(path, text):
    with open(path, "w") as f:
        f.write(text)


def set_pixel(x, y, value):
    def change(rows):
        rows[y][x] = value
    return change


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        shutil.copytree(os.path.join(mkart.DEFAULT_ROOT, "resources"),
                        os.path.join(self.tmp, "resources"))

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def path(self, *parts):
        return os.path.join(self.tmp, *parts)

    def test_committed_images_pass(self):
        self.assertEqual(mkart.check_all(self.tmp), [])

    def test_damage_is_reported(self):
        mask = self.path(BITMAPS, "KTMaskBmp@2x.png")
        ox, oy = first_outside(mask)
        centre = 18  # the king's silhouette covers the middle of the cell
        cases = [
            # A lit pixel of the black piece where the shared mask lets the square through.
            ("BKnightBmp@2x: 1 non-black pixels outside KTMaskBmp@2x", lambda: edit_palette_image(
                self.path(BITMAPS, "BKnightBmp@2x.png"), set_pixel(ox, oy, mkart.WHITE))),
            # A one-pixel hole inside the silhouette.
            ("KMaskBmp: holes", lambda: edit_mask(
                self.path(BITMAPS, "KMaskBmp.png"), set_pixel(centre, centre, 1))),
            # A piece bitmap in a colour the 16-colour palette lacks.
            ("WPawnBmp: colours outside", lambda: pngio.write_rgba(
                self.path(BITMAPS, "WPawnBmp.png"), [[(1, 2, 3, 255)] * 36] * 36)),
            # The high-resolution mask at the low-resolution size.
            ("QMaskBmp@2x: 36x36, wanted 72x72", lambda: shutil.copy(
                self.path(BITMAPS, "QMaskBmp.png"), self.path(BITMAPS, "QMaskBmp@2x.png"))),
            ("Hand: hotspot (0, 31) is not on the drawing", lambda: write_text(
                self.path("resources", "cursors", "Hand.hotspot"), "0 31\n")),
            ("Hand.png", lambda: os.remove(self.path("resources", "cursors", "Hand.png"))),
        ]
        for expected, damage in cases:
            with self.subTest(expected):
                self.tearDown()
                self.setUp()
                damage()
                problems = mkart.check_all(self.tmp)
                self.assertTrue(any(expected in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
