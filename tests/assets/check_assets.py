#!/usr/bin/env python3
"""Checks of the delivered files: fonts, icon, help pages, sample word lists
and the layout of the program folder.

  check_assets.py --source ROOT --stage DIR --program DIR --cmake CMAKE
                  [--source-font TTF] [--tool ZELTO_TOOL] GROUP

GROUP is one of: fonts, icons, help, catalogue, word_lists, layout.
"""

from __future__ import annotations

import argparse
import html.parser
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zlib
from pathlib import Path

ARGS: argparse.Namespace

# The phonetic keyboard of the word list editor: the keys that append their
# character to a transcription, row by row, and the space key.
USABLE_KEYS = ["QWERTIOP", "qwertuiop", 'ASDFGHJL:"', "asdfghjkl;'", "ZCVN", "zxvbnm,", " "]
# Keys shown on the keyboard that type nothing: they keep their own glyphs.
UNUSABLE_KEYS = "YUyKXBM<c"
# Signs an English transcription cannot do without.
ENGLISH_SIGNS = "ɪæʌɑɒɔʊɜəɛθðʃʒŋːˈˌ"
RECORD_SIZE = 456
IDENTITY_NAME_IDS = (1, 3, 4, 6, 16, 17, 18, 21, 22)
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
SAMPLE_DAY = 45658


def usable_keys() -> list[str]:
    return [key for row in USABLE_KEYS for key in row]


def help_dir() -> Path:
    return ARGS.program / "Help"


def load_map():
    sys.path.insert(0, str(ARGS.source / "assets" / "tools"))
    import phonetic_map

    return phonetic_map.load(ARGS.source / "assets" / "fonts" / "phonetic-map.tsv")


def font(name: str):
    from fontTools.ttLib import TTFont

    return TTFont(str(help_dir() / name))


def outline(glyph_set, glyph_name: str):
    from fontTools.pens.recordingPen import DecomposingRecordingPen

    pen = DecomposingRecordingPen(glyph_set)
    glyph_set[glyph_name].draw(pen)
    return (glyph_set[glyph_name].width, tuple((op, tuple(args)) for op, args in pen.value))


def cp1251_lower(text: str) -> bytes:
    # Lower-cased as Unicode first: for Latin and Cyrillic this is the same as
    # the code page's own rule, which the program applies to the bytes.
    return text.lower().encode("cp1251")


class Fonts(unittest.TestCase):
    FONTS = [
        # file, family, PostScript name
        ("Rudade__.ttf", "DavireduRO", "DavireduRO"),
        ("Zeltbc__.ttf", "Zelto Basic Cr", "ZeltoBasicCr"),
    ]

    def test_fonts_are_renamed_throughout(self):
        for file_name, family, postscript in self.FONTS:
            with self.subTest(file_name):
                names = font(file_name)["name"]
                for platform in ((3, 1, 0x409), (1, 0, 0)):
                    self.assertEqual(names.getName(1, *platform).toUnicode(), family)
                    self.assertEqual(names.getName(2, *platform).toUnicode(), "Regular")
                    self.assertEqual(names.getName(4, *platform).toUnicode(), family)
                    self.assertEqual(names.getName(6, *platform).toUnicode(), postscript)
                    self.assertIn(family, names.getName(3, *platform).toUnicode())
                for record in names.names:
                    if record.nameID in IDENTITY_NAME_IDS:
                        text = record.toUnicode()
                        self.assertNotIn("DejaVu", text, f"name record {record.nameID}")
                        self.assertNotIn("Vera", text, f"name record {record.nameID}")
                # The licence asks for the original notices to stay.
                self.assertIn("Bitstream", names.getDebugName(0))

    def test_licence_ships_beside_the_fonts(self):
        text = (help_dir() / "DejaVu-LICENSE.txt").read_text(encoding="utf-8")
        self.assertIn("derived from DejaVu Sans", text)
        self.assertIn("Permission is hereby granted", text)
        self.assertIn("Bitstream Vera", text)

    def test_every_usable_key_draws_its_own_distinct_sign(self):
        phonetic = font("Rudade__.ttf")
        cmap = phonetic.getBestCmap()
        glyphs = phonetic.getGlyphSet()
        seen: dict = {}
        for key in usable_keys():
            with self.subTest(key=key):
                self.assertIn(ord(key), cmap, "the key has no glyph")
                other = seen.setdefault(outline(glyphs, cmap[ord(key)]), key)
                self.assertEqual(other, key, f"{key!r} draws the same sign as {other!r}")

    def test_mapped_keys_draw_their_sign_and_the_rest_keep_their_glyphs(self):
        from fontTools.ttLib import TTFont

        rows = load_map()
        phonetic = font("Rudade__.ttf")
        cmap = phonetic.getBestCmap()
        glyphs = phonetic.getGlyphSet()
        source = TTFont(str(ARGS.source_font))
        source_cmap = source.getBestCmap()
        source_glyphs = source.getGlyphSet()
        mapped = {row.key: row.sign for row in rows}
        self.assertEqual(set(mapped) - set(usable_keys()), set(), "a mapped key is not usable")
        for key in usable_keys() + list(UNUSABLE_KEYS) + list("0123456789()[]-/"):
            with self.subTest(key=key):
                drawn = outline(glyphs, cmap[ord(key)])
                wanted = mapped.get(key, key)
                self.assertTrue(drawn == outline(source_glyphs, source_cmap[ord(wanted)]),
                                f"{key!r} does not draw {wanted!r} (U+{ord(wanted):04X})")
                if key in mapped:
                    # The sign keeps its own code point too, for text in real phonetic letters.
                    self.assertEqual(cmap[ord(mapped[key])], cmap[ord(key)])

    def test_english_transcription_has_every_sign_it_needs(self):
        phonetic = font("Rudade__.ttf")
        cmap = phonetic.getBestCmap()
        glyphs = phonetic.getGlyphSet()
        key_shapes = {outline(glyphs, cmap[ord(k)]) for k in usable_keys()}
        for sign in ENGLISH_SIGNS:
            with self.subTest(sign=sign):
                self.assertTrue(outline(glyphs, cmap[ord(sign)]) in key_shapes, "no key draws it")

    def test_phonetic_font_has_no_substitutions(self):
        # A ligature or contextual form would merge or change the signs of keys.
        phonetic = font("Rudade__.ttf")
        self.assertNotIn("GSUB", phonetic)

    def test_basic_font_covers_latin_and_cyrillic_text(self):
        cmap = font("Zeltbc__.ttf").getBestCmap()
        wanted = [bytes([b]).decode("cp1251") for b in range(0x20, 0x100) if b not in (0x7F, 0x98)]
        wanted += [chr(c) for c in range(0x0400, 0x0460)]  # Cyrillic with the old letters
        wanted += list("\u0301«»№—–…€")  # stress mark, quotes, dashes
        missing = [f"U+{ord(c):04X}" for c in wanted if ord(c) not in cmap]
        self.assertEqual(missing, [])

    def test_documented_tables_match_the_font_map(self):
        rows = load_map()
        doc = (ARGS.source / "docs" / "phonetic-font.md").read_text(encoding="utf-8")
        pages = [(name, (help_dir() / name).read_text(encoding="utf-8"))
                 for name in ("index.htm", "index_ru.htm")]
        for row in rows:
            with self.subTest(key=row.key):
                line = f"| `{row.key}` | {row.sign} | U+{ord(row.sign):04X} {row.sign_name} |"
                self.assertTrue(line in doc, f"docs/phonetic-font.md lacks: {line}")
                cell = f'<code>{row.key}</code></td><td class="sign">{row.sign}</td>'
                for name, page in pages:
                    self.assertTrue(cell in page, f"{name} lacks: {cell}")


def png_header(path: Path):
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    chunks, offset = [], 8
    while offset < len(data):
        (length,) = struct.unpack(">I", data[offset:offset + 4])
        kind = data[offset + 4:offset + 8]
        chunks.append((kind, data[offset + 8:offset + 8 + length]))
        offset += 12 + length
    pixels = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    return width, height, depth, colour, pixels


class Icons(unittest.TestCase):
    def test_each_size_is_a_drawn_png_of_that_size(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                header = png_header(help_dir() / "icons" / f"zelto-{size}.png")
                self.assertIsNotNone(header, "not a PNG file")
                width, height, depth, colour, pixels = header
                self.assertEqual((width, height), (size, size))
                self.assertEqual(colour, 6, "needs an alpha channel")
                # With every filter, an empty (all zero) picture leaves nothing but
                # zero bytes besides the filter byte that starts each row.
                row = 1 + size * 4 * depth // 8
                drawn = any(pixels[r * row + 1:(r + 1) * row].strip(b"\0") for r in range(size))
                self.assertTrue(drawn, "the icon is empty")

    def test_the_drawing_needs_no_font_and_nothing_from_outside(self):
        svg = ARGS.source / "assets" / "icons" / "zelto.svg"
        self.assertEqual((help_dir() / "icons" / "zelto.svg").read_bytes(), svg.read_bytes())
        root = ElementTree.parse(svg).getroot()
        for element in root.iter():
            tag = element.tag.split("}")[-1]
            with self.subTest(tag=tag):
                self.assertNotIn(tag, ("text", "script", "image", "foreignObject"))
                for name, value in element.attrib.items():
                    if name.endswith("href"):
                        self.assertTrue(value.startswith("#"), value)


class PageParser(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.anchors: set[str] = set()
        self.links: list[str] = []
        self.tags: set[str] = set()
        self.charset = None
        self.attributes: list[tuple[str, str]] = []

    def handle_starttag(self, tag, attrs):
        self.tags.add(tag)
        attrs = dict(attrs)
        self.attributes.extend((tag, f"{k}={v}") for k, v in attrs.items())
        if tag == "a" and "name" in attrs:
            self.anchors.add(attrs["name"])
        if tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])
        if tag == "meta" and "charset" in (attrs.get("content") or "").lower():
            self.charset = attrs["content"].lower().split("charset=")[-1].strip()


# What the help and welcome windows (QTextBrowser) render: Qt's rich text
# subset. A tag outside it is shown as its bare text or dropped.
QT_RICH_TEXT_TAGS = {
    "a", "address", "b", "big", "blockquote", "body", "br", "center", "cite", "code", "dd", "dfn",
    "div", "dl", "dt", "em", "font", "h1", "h2", "h3", "h4", "h5", "h6", "head", "hr", "html", "i",
    "img", "kbd", "meta", "li", "nobr", "ol", "p", "pre", "qt", "s", "samp", "small", "span",
    "strong", "style", "sub", "sup", "table", "tbody", "td", "tfoot", "th", "thead", "title", "tr",
    "tt", "u", "ul", "var",
}


class OutlineParser(html.parser.HTMLParser):
    """The chapters of a page (anchors of its h2 headings, with the number of
    h3 sections in each), the anchors its contents line links to, and the
    classes it uses beside those its style sheet defines."""

    def __init__(self):
        super().__init__()
        self.chapters: list[list] = []  # [anchor, number of h3 sections]
        self.contents: list[str] = []
        self.used_classes: set[str] = set()
        self.defined_classes: set[str] = set()
        self._in_h2 = self._in_contents = self._in_style = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if attrs.get("class"):
            self.used_classes.update(attrs["class"].split())
        if tag == "h2":
            self._in_h2 = True
            self.chapters.append([None, 0])
        elif tag == "h3" and self.chapters:
            self.chapters[-1][1] += 1
        elif tag == "p" and attrs.get("class") == "nav":
            self._in_contents = True
        elif tag == "style":
            self._in_style = True
        elif tag == "a" and self._in_h2 and "name" in attrs and self.chapters[-1][0] is None:
            self.chapters[-1][0] = attrs["name"]
        elif tag == "a" and self._in_contents and attrs.get("href", "").startswith("#"):
            self.contents.append(attrs["href"][1:])

    def handle_endtag(self, tag):
        if tag == "h2":
            self._in_h2 = False
        elif tag == "p":
            self._in_contents = False
        elif tag == "style":
            self._in_style = False

    def handle_data(self, data):
        if self._in_style:
            self.defined_classes.update(re.findall(r"\.([A-Za-z][\w-]*)", data))


class HelpPages(unittest.TestCase):
    PAGES = {"index.htm": "index_ru.htm", "index_ru.htm": "index.htm"}

    def parsed(self, name: str) -> PageParser:
        parser = PageParser()
        parser.feed((help_dir() / name).read_bytes().decode("utf-8"))
        return parser

    def outline(self, name: str) -> OutlineParser:
        parser = OutlineParser()
        parser.feed((help_dir() / name).read_text(encoding="utf-8"))
        return parser

    def test_contents_names_every_chapter_and_both_languages_have_the_same(self):
        outlines = {name: self.outline(name) for name in self.PAGES}
        for name, page in outlines.items():
            with self.subTest(page=name):
                anchors = [anchor for anchor, _ in page.chapters]
                self.assertNotIn(None, anchors, "a chapter heading without an anchor")
                self.assertEqual(page.contents, anchors, "the contents line and the chapters differ")
        english, russian = (outlines[name].chapters for name in self.PAGES)
        self.assertEqual(english, russian, "chapters (with their sections) differ between languages")

    def test_pages_keep_to_what_the_help_window_renders(self):
        pages = [help_dir() / name for name in self.PAGES]
        pages += [ARGS.program / name for name in ("Readme_en.htm", "Readme_ru.htm")]
        for path in pages:
            with self.subTest(page=path.name):
                page = PageParser()
                page.feed(path.read_text(encoding="utf-8"))
                self.assertEqual(page.tags - QT_RICH_TEXT_TAGS, set(), "tags the window does not render")
                outline = OutlineParser()
                outline.feed(path.read_text(encoding="utf-8"))
                self.assertEqual(outline.used_classes - outline.defined_classes, set(),
                                 "classes the style sheet does not define")

    def test_pages_are_self_contained_utf8(self):
        for name in self.PAGES:
            with self.subTest(page=name):
                page = self.parsed(name)
                self.assertEqual(page.charset, "utf-8")
                self.assertEqual(page.tags & {"script", "img", "link", "iframe", "object"}, set())
                text = (help_dir() / name).read_text(encoding="utf-8")
                self.assertIsNone(re.search(r"https?:|file:|url\(", text), "an outside resource")

    def test_links_lead_somewhere(self):
        for name, other in self.PAGES.items():
            with self.subTest(page=name):
                page = self.parsed(name)
                self.assertIn(other, page.links, "no link to the other language")
                for link in page.links:
                    target, _, anchor = link.partition("#")
                    target_page = self.parsed(target) if target else page
                    if anchor:
                        self.assertIn(anchor, target_page.anchors, link)

    def test_the_russian_page_is_in_russian(self):
        text = (help_dir() / "index_ru.htm").read_text(encoding="utf-8")
        body = re.sub(r"<[^>]+>", " ", text.split("<body>", 1)[1])
        letters = [c for c in body if c.isalpha()]
        cyrillic = [c for c in letters if "\u0400" <= c <= "\u04ff"]
        self.assertGreater(len(cyrillic), len(letters) * 0.6)


class ReadmePages(unittest.TestCase):
    """The pages the welcome window shows, beside the program."""

    def test_both_pages_are_self_contained_utf8_in_their_language(self):
        for name, lang in {"Readme_en.htm": "en", "Readme_ru.htm": "ru"}.items():
            with self.subTest(page=name):
                path = ARGS.program / name
                text = path.read_text(encoding="utf-8")
                page = PageParser()
                page.feed(text)
                self.assertEqual(page.charset, "utf-8")
                self.assertIn(("html", f"lang={lang}"), page.attributes)
                self.assertEqual(page.tags & {"script", "img", "link", "iframe", "object"}, set())
                self.assertIsNone(re.search(r"https?:|file:|url\(", text), "an outside resource")
                body = re.sub(r"<[^>]+>", " ", text.split("<body>", 1)[1])
                letters = [c for c in body if c.isalpha()]
                cyrillic = [c for c in letters if "\u0400" <= c <= "\u04ff"]
                share = len(cyrillic) / len(letters)
                self.assertTrue(share > 0.6 if lang == "ru" else share == 0, share)
                # What the window's controls say, named as the learner sees them.
                for control in ["Your language", "START", "Install Fonts", "Add to Start Menu",
                                "Create Shotcut"]:
                    self.assertIn(control, text)


def sample_lists() -> list[Path]:
    return sorted((ARGS.source / "assets" / "lists").glob("*.tsv"))


def read_tsv(path: Path) -> list[tuple[str, str, str]]:
    rows = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            rows.append(tuple(line.split("\t")))
    return rows


def run_generator(out: Path, *lists: Path) -> subprocess.CompletedProcess:
    script = ARGS.source / "assets" / "tools" / "make_word_lists.py"
    return subprocess.run([sys.executable, str(script), "--out", str(out), *map(str, lists)],
                          capture_output=True, text=True)


class Catalogue(unittest.TestCase):
    def test_catalogue_names_delivered_lists_in_order(self):
        raw = (ARGS.source / "assets" / "data" / "Vocab.lst").read_bytes()
        self.assertTrue(raw.endswith(b"\r\n"))
        lines = raw.decode("utf-8").split("\r\n")[:-1]
        self.assertFalse(any("\n" in line or "\r" in line for line in lines), "bare line ends")
        self.assertTrue(lines, "an empty catalogue")
        self.assertEqual(lines, sorted(lines, key=str.lower))
        self.assertEqual(len({n.lower() for n in lines}), len(lines), "a name is listed twice")
        for name in lines:
            with self.subTest(name=name):
                self.assertTrue((ARGS.stage / "Data" / f"{name}.gls").is_file(),
                                "no delivered word list of that name")

    def test_sample_transcriptions_use_only_phonetic_keys(self):
        allowed = set(usable_keys()) | set("-/()")
        for path in sample_lists():
            for word, transcription, _ in read_tsv(path):
                with self.subTest(list=path.stem, word=word):
                    self.assertEqual(set(transcription) - allowed, set())

    def test_generator_refuses_what_a_word_list_cannot_hold(self):
        cases = [
            # name, the list's lines, what the message must say
            ("outside Windows-1251", ["tea\tti:\t茶"], ":1: the translation holds"),
            ("too long", ["x" * 129 + "\tt\tt"], "129 bytes long"),
            ("same word but for case", ["Apple\t'Apl\tяблоко", "apple\t'Apl\tяблоко"],
             "lines 1 and 2 hold the same word"),
            ("same Cyrillic word but for case", ["Ёж\tt\tt", "ёж\tt\tt"], "the same word"),
            ("two fields", ["cat\tkAt"], "found 2 field(s)"),
            ("blank at the end", ["cat \tkAt\tкошка"], "blank at its start or end"),
            ("empty word", ["\tkAt\tкошка"], "the word is empty"),
        ]
        with tempfile.TemporaryDirectory() as work:
            work = Path(work)
            for name, lines, message in cases:
                with self.subTest(name):
                    source = work / "Broken.tsv"
                    source.write_text("\n".join(lines) + "\n", encoding="utf-8")
                    result = run_generator(work / "out", source)
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(message, result.stderr)
                    self.assertFalse((work / "out" / "Broken.gls").exists())

    def test_generator_keeps_a_full_field_whole(self):
        with tempfile.TemporaryDirectory() as work:
            work = Path(work)
            word = "щ" * 128  # 128 bytes in Windows-1251
            source = work / "Full.tsv"
            source.write_text(f"{word}\tt\tперевод\n", encoding="utf-8")
            result = run_generator(work, source)
            self.assertEqual(result.returncode, 0, result.stderr)
            record = (work / "Full.gls").read_bytes()[RECORD_SIZE:]
            self.assertEqual(record[0], 128)
            self.assertEqual(record[1:129].decode("cp1251"), word)


class WordLists(unittest.TestCase):
    def dump(self, path: Path) -> list[list[str]]:
        result = subprocess.run([str(ARGS.tool), "gls-dump", str(path), "--today",
                                 str(SAMPLE_DAY)], capture_output=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return [line.split("\t") for line in result.stdout.decode("utf-8").splitlines()]

    def test_sample_lists_load_as_written(self):
        lists = sample_lists()
        self.assertTrue(lists)
        for source in lists:
            with self.subTest(list=source.stem):
                expected = read_tsv(source)
                gls = ARGS.stage / "Data" / f"{source.stem}.gls"
                raw = gls.read_bytes()
                self.assertEqual(len(raw), (len(expected) + 1) * RECORD_SIZE)
                self.assertEqual(raw[:7], b"\x06Zelto5")
                self.assertEqual(struct.unpack_from("<H", raw, 432)[0], len(expected))

                lines = self.dump(gls)
                header = {line[0]: line[1] for line in lines[:5]}
                self.assertEqual(header, {"entry_count": str(len(expected)), "language1": "En",
                                          "language2": "Ru", "reserved": "0",
                                          "learnt": "0,0,0,0,0"})
                entries = lines[5:]
                # Loaded texts equal the source: nothing cut, nothing replaced by "?".
                self.assertEqual(sorted(tuple(e[1:4]) for e in entries), sorted(expected))
                words = [e[1] for e in entries]
                self.assertEqual(words, sorted(words, key=cp1251_lower))
                day = ",".join([str(SAMPLE_DAY)] * 5)
                for position, entry in enumerate(entries, start=1):
                    self.assertEqual(entry[0], str(position))
                    self.assertEqual(entry[4:], [str(position), "0,0,0,0,0", "0,0,0,0,0", day])


class Layout(unittest.TestCase):
    def lay_out(self, folder: Path) -> None:
        subprocess.run([str(ARGS.cmake), f"-DSOURCE={ARGS.source / 'assets'}",
                        f"-DSTAGE={ARGS.stage}", f"-DFOLDER={folder}", "-P",
                        str(ARGS.source / "cmake" / "LayOutProgramFolder.cmake")],
                       check=True, capture_output=True)

    def test_laying_out_again_keeps_the_learners_data(self):
        with tempfile.TemporaryDirectory() as work:
            folder = Path(work) / "Zelto5"
            self.lay_out(folder)
            delivered_lists = sorted(p.name for p in (ARGS.stage / "Data").glob("*.gls"))
            self.assertTrue(delivered_lists)
            for name in ["Vocab.ini", "Vocab.lst"] + delivered_lists:
                self.assertTrue((folder / "Data" / name).is_file(), name)
            for name in ["index.htm", "index_ru.htm", "Rudade__.ttf", "Zeltbc__.ttf",
                         "icons/zelto-16.png"]:
                self.assertTrue((folder / "Help" / name).is_file(), name)
            for name in ["Readme_en.htm", "Readme_ru.htm"]:
                self.assertTrue((folder / name).is_file(), name)

            changed = {
                "Data/Vocab.lst": b"My own list\r\n",
                "Data/Vocab.ini": b"0\r\n",
                f"Data/{delivered_lists[0]}": b"learner's progress",
                "Help/index.htm": b"stale page",
                "Readme_ru.htm": b"stale page",
            }
            for name, content in changed.items():
                (folder / name).write_bytes(content)
            removed = folder / "Data" / delivered_lists[-1]
            removed.unlink()

            self.lay_out(folder)
            for name, content in changed.items():
                with self.subTest(name):
                    now = (folder / name).read_bytes()
                    if name.startswith("Data/"):
                        self.assertEqual(now, content, "the learner's file was replaced")
                    else:
                        self.assertNotEqual(now, content, "the delivered file was not renewed")
            self.assertEqual(removed.read_bytes(),
                             (ARGS.stage / "Data" / removed.name).read_bytes(),
                             "a missing delivered list comes back")
            self.assertEqual([p.name for p in folder.rglob("*.part")], [])


GROUPS = {
    "fonts": [Fonts],
    "icons": [Icons],
    "help": [HelpPages, ReadmePages],
    "catalogue": [Catalogue],
    "word_lists": [WordLists],
    "layout": [Layout],
}


def main() -> int:
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, required=True, help="the project's source root")
    parser.add_argument("--stage", type=Path, required=True, help="the generated assets")
    parser.add_argument("--program", type=Path, required=True, help="the program folder")
    parser.add_argument("--cmake", type=Path, default=Path(shutil.which("cmake") or "cmake"))
    parser.add_argument("--tool", type=Path, help="zelto-tool, for the word list group")
    parser.add_argument("--source-font", type=Path,
                        default=Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                        help="the font the program's fonts are made from")
    parser.add_argument("group", choices=sorted(GROUPS))
    ARGS = parser.parse_args()
    if ARGS.group == "word_lists" and not ARGS.tool:
        parser.error("the word_lists group needs --tool")
    loader = unittest.TestLoader()
    suite = unittest.TestSuite(loader.loadTestsFromTestCase(case) for case in GROUPS[ARGS.group])
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
