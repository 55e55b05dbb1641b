"""The phonetic font's key table (assets/fonts/phonetic-map.tsv).

Transcriptions are stored as the plain characters typed on the phonetic
keyboard; the phonetic font draws some of them as other signs. This module
reads that table so the font generator, the word list generator and the
checks all agree on one source.
"""

from __future__ import annotations

import unicodedata
from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class KeySign:
    key: str  # the character typed and stored
    sign: str  # the character the phonetic font draws for it
    example_word: str
    example_typed: str

    @property
    def sign_name(self) -> str:
        return unicodedata.name(self.sign)


class MapError(ValueError):
    pass


def load(path: Path) -> list[KeySign]:
    rows: list[KeySign] = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4:
            raise MapError(f"{path}:{number}: expected 4 tab-separated fields, found {len(fields)}")
        key, code, word, typed = fields
        if len(key) != 1 or not (0x20 < ord(key) < 0x7F):
            raise MapError(f"{path}:{number}: the key must be one printable ASCII character")
        if not code.startswith("U+"):
            raise MapError(f"{path}:{number}: the sign must be written as U+XXXX")
        try:
            sign = chr(int(code[2:], 16))
        except ValueError:
            raise MapError(f"{path}:{number}: {code} is not a code point") from None
        rows.append(KeySign(key, sign, word, typed))
    keys = [r.key for r in rows]
    signs = [r.sign for r in rows]
    for what, values in (("key", keys), ("sign", signs)):
        repeated = sorted({v for v in values if values.count(v) > 1})
        if repeated:
            raise MapError(f"{path}: {what} listed more than once: {' '.join(repeated)}")
    return rows


def as_dict(rows: list[KeySign]) -> dict[str, str]:
    return {r.key: r.sign for r in rows}


def render(typed: str, rows: list[KeySign]) -> str:
    """The transcription as the phonetic font shows it, in Unicode."""
    table = str.maketrans(as_dict(rows))
    return typed.translate(table)
