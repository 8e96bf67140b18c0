#!/usr/bin/python3
"""The page's embedded fonts, read with Debian's fonttools: every character of every text the
page can show has its glyph, and the fonts, cut down, go by the page's family name alone.

Environment: TALMUN_PAGE (the built page), TALMUN_TEXTS (the talmun-texts program),
TALMUN_PAGE_SOURCES (web/page, whose messages and document the page shows as well) and
TALMUN_LIBERATION_DIR (the original fonts, Debian's fonts-liberation2 by default).
"""
import base64
import html
import io
import os
import re
import subprocess
import unittest

from fontTools.ttLib import TTFont

FONT_BLOCK = re.compile(
    r'<script type="application/octet-stream" class="talmun-font" '
    r'data-family="([^"]*)" data-weight="(\d+)">([^<]*)</script>'
)
PAGE_OWN_TEXTS = ["start/messages.ts", "index.html"]
PRINTABLE_ASCII = [chr(code) for code in range(0x20, 0x7F)]
ORIGINAL_FAMILY = "Liberation"
# The name records that keep the original's words: copyright, trademark, licence and its address.
ORIGIN_NAME_IDS = {0, 7, 13, 14}
FAMILY_NAME_IDS = [1, 16]
ORIGINALS = {400: "LiberationSans-Regular.ttf", 700: "LiberationSans-Bold.ttf"}


def original_font(weight):
    directory = os.environ.get("TALMUN_LIBERATION_DIR", "/usr/share/fonts/truetype/liberation2")
    return TTFont(os.path.join(directory, ORIGINALS[weight]))


def outline(font, character):
    """The glyph's points, contour ends and advance: what it draws and how far it moves on."""
    name = font.getBestCmap()[ord(character)]
    coordinates, ends, flags = font["glyf"][name].getCoordinates(font["glyf"])
    return list(coordinates), ends, list(flags), font["hmtx"][name]


def embedded_fonts():
    with open(os.environ["TALMUN_PAGE"], encoding="utf-8") as page:
        blocks = FONT_BLOCK.findall(page.read())
    return [
        (html.unescape(family), int(weight), TTFont(io.BytesIO(base64.b64decode(data))))
        for family, weight, data in blocks
    ]


def shown_characters():
    texts = subprocess.run(
        [os.environ["TALMUN_TEXTS"]], check=True, capture_output=True, encoding="utf-8"
    ).stdout
    for name in PAGE_OWN_TEXTS:
        with open(os.path.join(os.environ["TALMUN_PAGE_SOURCES"], name), encoding="utf-8") as f:
            texts += f.read()
    return {character for character in texts + "".join(PRINTABLE_ASCII) if character >= " "}


class EmbeddedFonts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.fonts = embedded_fonts()

    def test_a_regular_and_a_bold_face(self):
        self.assertEqual(sorted(weight for _, weight, _ in self.fonts), [400, 700])

    def test_every_character_shown_has_its_glyph(self):
        characters = shown_characters()
        self.assertIn("ß", characters)
        for family, weight, font in self.fonts:
            mapped = font.getBestCmap()
            missing = sorted(c for c in characters if ord(c) not in mapped)
            self.assertEqual(missing, [], f"{family} {weight}")

    def test_every_glyph_kept_draws_as_in_the_original(self):
        characters = shown_characters()
        for family, weight, font in self.fonts:
            original = original_font(weight)
            changed = [c for c in sorted(characters) if outline(font, c) != outline(original, c)]
            self.assertEqual(changed, [], f"{family} {weight}")

    def test_the_family_is_the_pages_and_the_originals_name_is_gone(self):
        for family, weight, font in self.fonts:
            names = font["name"]
            self.assertNotIn(ORIGINAL_FAMILY, family)
            for name_id in FAMILY_NAME_IDS:
                self.assertIn(names.getDebugName(name_id), (None, family), f"{weight}: {name_id}")
            self.assertEqual(names.getDebugName(1), family)
            for record in names.names:
                if record.nameID not in ORIGIN_NAME_IDS:
                    self.assertNotIn(ORIGINAL_FAMILY, record.toUnicode(), f"{weight}: {record.nameID}")


if __name__ == "__main__":
    unittest.main()
