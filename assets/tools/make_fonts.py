#!/usr/bin/env python3
"""Builds the program's two screen fonts from DejaVu Sans.

  make_fonts.py --source DejaVuSans.ttf --licence COPYRIGHT --map phonetic-map.tsv --out DIR

Writes into DIR:
  Rudade__.ttf        family "DavireduRO": the transcription font. The keys of
                      the phonetic keyboard draw phonetic signs (see the map);
                      every other character keeps its ordinary glyph.
  Zeltbc__.ttf        family "Zelto Basic Cr": Latin and Cyrillic text.
  DejaVu-LICENSE.txt  the licence of the fonts they are derived from.

Both fonts are renamed throughout, as the DejaVu licence asks of modified
fonts, and keep the original copyright and licence records.
"""

from __future__ import annotations

import argparse
import io
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, str(Path(__file__).resolve().parent))
import phonetic_map  # noqa: E402
from safe_output import write_atomically  # noqa: E402

PHONETIC_FILE = "Rudade__.ttf"
PHONETIC_FAMILY = "DavireduRO"
BASIC_FILE = "Zeltbc__.ttf"
BASIC_FAMILY = "Zelto Basic Cr"
LICENCE_FILE = "DejaVu-LICENSE.txt"
PRODUCT_VERSION = "5.9"

# Name records that carry the font's identity; all of them are replaced.
# Copyright (0), designer credit (8), vendor URL (11) and the licence records
# (13, 14) stay as they are: the licence requires the notices to travel along.
IDENTITY_IDS = (1, 2, 3, 4, 6, 16, 17, 18, 21, 22, 25)

# Ranges kept in the fonts, inclusive.
COMMON_RANGES = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x024F),  # Latin-1, Latin Extended-A and -B
    (0x02B0, 0x02FF),  # spacing modifier letters
    (0x0300, 0x036F),  # combining marks (stress accents, diacritics)
    (0x2000, 0x206F),  # general punctuation
    (0x20A0, 0x20CF),  # currency signs
    (0x2100, 0x214F),  # letterlike symbols (No., TM)
    (0x25CC, 0x25CC),  # dotted circle, shown under a lone combining mark
    (0xFFFD, 0xFFFD),  # replacement character
]
BASIC_RANGES = COMMON_RANGES + [
    (0x0400, 0x052F),  # Cyrillic and its supplement
    (0x1E00, 0x1EFF),  # Latin Extended Additional
]
PHONETIC_RANGES = COMMON_RANGES + [
    (0x0250, 0x02AF),  # IPA extensions
    (0x0370, 0x03FF),  # Greek (theta, beta, chi)
    (0x1D00, 0x1DBF),  # phonetic extensions
]


def codepoints(ranges):
    out = []
    for first, last in ranges:
        out.extend(range(first, last + 1))
    return out


def subsetted(source: Path, ranges, keep_substitutions: bool) -> TTFont:
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = True
    options.hinting = True
    options.drop_tables += ["FFTM", "MATH"]
    if not keep_substitutions:
        # Transcriptions are read sign by sign: no ligatures or contextual forms.
        options.drop_tables += ["GSUB"]
    # The source's own timestamps are kept, so that a rebuild gives the same bytes.
    font = TTFont(str(source), recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codepoints(ranges))
    subsetter.subset(font)
    return font


def rename(font: TTFont, family: str, postscript: str, description: str) -> None:
    name = font["name"]
    version = name.getDebugName(5) or "Version 1.0"
    for name_id in IDENTITY_IDS + (10,):
        name.removeNames(nameID=name_id)
    values = {
        1: family,
        2: "Regular",
        3: f"Zelto {PRODUCT_VERSION}: {family}: {version}",
        4: family,
        6: postscript,
        10: description,
    }
    for name_id, text in values.items():
        name.setName(text, name_id, 3, 1, 0x409)
        name.setName(text, name_id, 1, 0, 0)
    # A style called "Book" would make some font choosers list the face apart
    # from the family; both fonts are the regular weight.
    font["OS/2"].usWeightClass = 400


def remap_keys(font: TTFont, rows: list[phonetic_map.KeySign]) -> None:
    best = font.getBestCmap()
    missing = [f"U+{ord(r.sign):04X}" for r in rows if ord(r.sign) not in best]
    if missing:
        raise SystemExit(f"the source font has no glyph for {' '.join(missing)}")
    for table in font["cmap"].tables:
        for row in rows:
            code = ord(row.key)
            if code in table.cmap:
                table.cmap[code] = best[ord(row.sign)]


def save_font(font: TTFont, target: Path) -> None:
    buffer = io.BytesIO()
    font.save(buffer)
    write_atomically(buffer.getvalue(), target)


def licence_text(copyright_file: Path) -> bytes:
    intro = (
        f"The fonts {PHONETIC_FILE} (family {PHONETIC_FAMILY}) and {BASIC_FILE} "
        f"(family {BASIC_FAMILY}) are derived from DejaVu Sans.\n"
        f"{PHONETIC_FAMILY} draws some ASCII characters as phonetic signs; "
        f"{BASIC_FAMILY} keeps the Latin and Cyrillic characters.\n"
        "Both are renamed as the licence below requires. The licence of DejaVu Sans follows.\n"
        "\n"
    )
    return (intro + copyright_file.read_text(encoding="utf-8")).replace("\r\n", "\n").encode()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--licence", type=Path, required=True)
    parser.add_argument("--map", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()

    for path in (args.source, args.licence, args.map):
        if not path.is_file():
            print(f"make_fonts: cannot read {path}", file=sys.stderr)
            return 1
    try:
        rows = phonetic_map.load(args.map)
    except phonetic_map.MapError as error:
        print(f"make_fonts: {error}", file=sys.stderr)
        return 1

    phonetic = subsetted(args.source, PHONETIC_RANGES, keep_substitutions=False)
    rename(phonetic, PHONETIC_FAMILY, PHONETIC_FAMILY,
           "Transcription font of the Zelto vocabulary trainer, derived from DejaVu Sans: "
           "ASCII letters and signs draw phonetic symbols for English.")
    remap_keys(phonetic, rows)
    save_font(phonetic, args.out / PHONETIC_FILE)

    basic = subsetted(args.source, BASIC_RANGES, keep_substitutions=True)
    rename(basic, BASIC_FAMILY, BASIC_FAMILY.replace(" ", ""),
           "Latin and Cyrillic screen font of the Zelto vocabulary trainer, "
           "derived from DejaVu Sans.")
    save_font(basic, args.out / BASIC_FILE)

    write_atomically(licence_text(args.licence), args.out / LICENCE_FILE)
    return 0


if __name__ == "__main__":
    sys.exit(main())
