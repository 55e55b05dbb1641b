#!/usr/bin/env python3
"""Turns the readable sample word lists into the program's .gls files.

  make_word_lists.py --out DIR [--language1 En] [--language2 Ru] [--day N] LIST.tsv...

Each LIST.tsv holds one entry per line: the word, its transcription typed with
the phonetic keys, and its translation, separated by tabs; lines starting with
"#" are comments. DIR/LIST.gls is written for each, exactly as the program
lays out a word list: 456-byte records, record 0 the header, the entries
after it in the program's alphabetical order, texts in Windows-1251.

A text the file cannot hold whole (a character outside Windows-1251, more
than 128 bytes, a blank at either end) or two words equal but for case stop
the build with a message naming the line; nothing is cut or replaced.
"""

from __future__ import annotations

import argparse
import struct
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from safe_output import write_atomically  # noqa: E402

RECORD_SIZE = 456
TEXT_ROOM = 128
MAX_ENTRIES = 999
MAGIC = "Zelto5"

# Offsets within a record.
WORD = 0
TRANSLATION = 129  # in the header: the translation language
TRANSCRIPTION = 258  # in the header: the studied language
FIRST_DATE = 392  # five dates, 8 bytes each, up to 431
DATE_COUNT = 5
ENTRY_NUMBER = 432  # in the header: the entry count

# 1 January 2025 as a day number (days since 1899-12-30): every sample entry
# starts with this date in all five progress slots.
DEFAULT_DAY = 45658


def _lower_table() -> bytes:
    table = bytearray(range(256))
    for upper in range(ord("A"), ord("Z") + 1):
        table[upper] = upper + 32
    for upper in range(0xC0, 0xE0):
        table[upper] = upper + 32
    for upper, lower in ((0xA8, 0xB8), (0x80, 0x90), (0x81, 0x83), (0x8A, 0x9A), (0x8C, 0x9C),
                         (0x8D, 0x9D), (0x8E, 0x9E), (0x8F, 0x9F), (0xA1, 0xA2), (0xA3, 0xBC),
                         (0xA5, 0xB4), (0xAA, 0xBA), (0xAF, 0xBF), (0xB2, 0xB3), (0xBD, 0xBE)):
        table[upper] = lower
    return bytes(table)


# Lower-casing of the Windows-1251 code page, the order the program keeps.
LOWER = _lower_table()


def sort_key(word: bytes) -> bytes:
    return word.translate(LOWER)


class ListError(ValueError):
    pass


@dataclass(frozen=True)
class Entry:
    word: bytes
    transcription: bytes
    translation: bytes
    line: int


def encode(text: str, what: str, where: str) -> bytes:
    if text != text.strip("".join(map(chr, range(33)))):
        raise ListError(f"{where}: the {what} has a blank at its start or end")
    for ch in text:
        if ord(ch) < 32:
            raise ListError(f"{where}: the {what} holds a control character")
    try:
        data = text.encode("cp1251")
    except UnicodeEncodeError as error:
        bad = text[error.start]
        raise ListError(f"{where}: the {what} holds {bad!r} (U+{ord(bad):04X}), "
                        "which Windows-1251 cannot store") from None
    if len(data) > TEXT_ROOM:
        raise ListError(f"{where}: the {what} is {len(data)} bytes long; a field holds {TEXT_ROOM}")
    return data


def read_list(path: Path) -> list[Entry]:
    entries: list[Entry] = []
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except UnicodeDecodeError as error:
        raise ListError(f"{path}: not UTF-8 ({error.reason} at byte {error.start})") from None
    for number, line in enumerate(lines, start=1):
        if not line.strip() or line.startswith("#"):
            continue
        where = f"{path}:{number}"
        fields = line.split("\t")
        if len(fields) != 3:
            raise ListError(f"{where}: expected word, transcription and translation separated "
                            f"by tabs, found {len(fields)} field(s)")
        word, transcription, translation = fields
        if not word:
            raise ListError(f"{where}: the word is empty")
        entries.append(Entry(encode(word, "word", where),
                             encode(transcription, "transcription", where),
                             encode(translation, "translation", where), number))
    if not entries:
        raise ListError(f"{path}: no entries")
    if len(entries) > MAX_ENTRIES:
        raise ListError(f"{path}: {len(entries)} entries; a word list holds {MAX_ENTRIES}")
    entries.sort(key=lambda e: sort_key(e.word))
    for before, after in zip(entries, entries[1:]):
        if sort_key(before.word) == sort_key(after.word):
            raise ListError(f"{path}: lines {before.line} and {after.line} hold the same word "
                            "(case does not count)")
    return entries


def put_text(record: bytearray, offset: int, data: bytes) -> None:
    record[offset] = len(data)
    record[offset + 1:offset + 1 + len(data)] = data


def build(entries: list[Entry], language1: bytes, language2: bytes, day: float) -> bytes:
    header = bytearray(RECORD_SIZE)
    put_text(header, WORD, MAGIC.encode("ascii"))
    put_text(header, TRANSLATION, language2)
    put_text(header, TRANSCRIPTION, language1)
    struct.pack_into("<H", header, ENTRY_NUMBER, len(entries))
    records = [bytes(header)]
    for number, entry in enumerate(entries, start=1):
        record = bytearray(RECORD_SIZE)
        put_text(record, WORD, entry.word)
        put_text(record, TRANSLATION, entry.translation)
        put_text(record, TRANSCRIPTION, entry.transcription)
        struct.pack_into("<" + "d" * DATE_COUNT, record, FIRST_DATE, *([day] * DATE_COUNT))
        struct.pack_into("<H", record, ENTRY_NUMBER, number)
        # Scores, levels and the reserved fields stay 0: nothing learnt yet.
        records.append(bytes(record))
    return b"".join(records)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--language1", default="En", help="studied language")
    parser.add_argument("--language2", default="Ru", help="translation language")
    parser.add_argument("--day", type=float, default=DEFAULT_DAY)
    parser.add_argument("lists", type=Path, nargs="+")
    args = parser.parse_args()
    try:
        language1 = encode(args.language1, "studied language", "--language1")
        language2 = encode(args.language2, "translation language", "--language2")
        built = [(path, build(read_list(path), language1, language2, args.day))
                 for path in args.lists]
    except (ListError, OSError) as error:
        print(f"make_word_lists: {error}", file=sys.stderr)
        return 1
    for path, data in built:
        write_atomically(data, args.out / (path.stem + ".gls"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
