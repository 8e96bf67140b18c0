#!/usr/bin/python3
"""Cuts a TrueType font down to the characters of a text and writes it as WOFF2 under another
family name: a font cut down is a modified version, which the Liberation fonts' licence does
not let carry their reserved name. Every glyph kept stays as it was, with its hinting, its
kerning and every layout feature, so that the text looks the same.

    subset-font.py --family NAME --text-file FILE SOURCE.ttf OUTPUT.woff2

Run by Debian's Python, where Debian's fonttools and brotli packages are.
"""
import argparse

from fontTools import subset

# The records that tell where the font comes from keep their words: copyright, trademark,
# licence and its address.
KEPT_NAME_IDS = {0, 7, 13, 14}
FAMILY_NAME_ID = 1


def renamed(font, family):
    names = font["name"]
    original = names.getDebugName(FAMILY_NAME_ID)
    if not original:
        raise SystemExit("the font has no family name")
    spellings = [(original, family), (original.replace(" ", ""), family.replace(" ", ""))]
    for record in names.names:
        if record.nameID in KEPT_NAME_IDS:
            continue
        text = record.toUnicode()
        for old, new in spellings:
            text = text.replace(old, new)
        record.string = text
    return font


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--family", required=True)
    parser.add_argument("--text-file", required=True)
    parser.add_argument("source")
    parser.add_argument("output")
    args = parser.parse_args()

    options = subset.Options()
    options.layout_features = ["*"]
    options.legacy_kern = True
    options.hinting = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.flavor = "woff2"
    # FontForge's time stamp, of no use to a browser.
    options.drop_tables += ["FFTM"]
    with open(args.text_file, encoding="utf-8") as file:
        text = file.read()
    font = subset.load_font(args.source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    subset.save_font(renamed(font, args.family), args.output, options)


if __name__ == "__main__":
    main()
