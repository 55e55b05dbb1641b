#!/usr/bin/env python3
"""Reads every KVTML file under a folder (Debian's kdeedu-kvtml-data keeps
about 400 in /usr/share/apps/kvtml) with "zelto-tool convert FILE OUT.csv"
and holds the result against Python's own XML reader:

- a file Python finds not well-formed is refused with a message naming it,
  and nothing is written;
- a well-formed file converts without a message, apart from the count of
  characters the code page cannot hold, which must equal the count of such
  characters in the texts taken;
- the entries are those whose translation 0 (version 1: <o>) has a text, in
  file order, with their texts as the code page holds them ("?" for the
  rest).

Usage: kvtml_corpus.py ZELTO_TOOL FOLDER. Exits 77 (skipped) when FOLDER is
absent, 1 on a difference, 0 otherwise.
"""
import csv
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SKIPPED = 77
REPLACED = re.compile(r'^(\d+) characters outside the code page were read as "\?"$')


def clean(text, line_break):
    """Trimmed of blanks and control characters; CR LF, CR and LF inside
    become line_break."""
    text = (text or "").strip("".join(chr(c) for c in range(33)))
    return re.sub(r"\r\n|\r|\n", line_break, text)


def text_of(element):
    return "".join(element.itertext()) if element is not None else ""


def joined(a, b):
    a, b = a.strip(), b.strip()
    return "; ".join(x for x in (a, b) if x)


class CodePage:
    """Windows-1251 with "?" for the rest, counting the replacements."""

    def __init__(self):
        self.replaced = 0

    def __call__(self, text):
        out = []
        for ch in text:
            try:
                ch.encode("cp1251")
                out.append(ch)
            except UnicodeEncodeError:
                out.append("?")
                self.replaced += 1
        return "".join(out)


def expected_entries(root):
    """(word, transcription, translation, comment) of each entry that has a
    word, as UTF-8 texts before the code page."""
    entries = []
    one_language = len(root.findall("identifiers/identifier")) == 1
    for entry in root.findall("entries/entry"):
        translations = {}
        for position, t in enumerate(entry.findall("translation")):
            try:
                key = int(t.get("id"))
            except (TypeError, ValueError):
                key = position
            translations.setdefault(key, t)
        t0, t1 = translations.get(0), translations.get(1)

        def part(t, tag):
            return text_of(t.find(tag)) if t is not None else ""

        word, pronunciation = part(t0, "text"), part(t0, "pronunciation")
        if one_language:
            hint = part(t0, "comment") if part(t0, "comment").strip() else part(t1, "text")
            entries.append((word, pronunciation, hint, ""))
        else:
            entries.append((word, pronunciation, part(t1, "text"),
                            joined(part(t0, "comment"), part(t1, "comment"))))
    for e in root.findall("e"):
        o, t = e.find("o"), e.find("t")
        entries.append((text_of(o), o.get("p", "") if o is not None else "", text_of(t),
                        joined(o.get("r", "") if o is not None else "", t.get("r", "") if t is not None else "")))
    return [(clean(w, " "), clean(p, " "), clean(tr, "\r\n"), clean(c, "\r\n"))
            for w, p, tr, c in entries if clean(w, " ")]


def main():
    tool, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    if not folder.is_dir():
        print(f"{folder} is absent (Debian package kdeedu-kvtml-data): nothing to read")
        return SKIPPED
    files = sorted(folder.rglob("*.kvtml"))
    faults, refused, entry_count, replaced_count = [], 0, 0, 0
    with tempfile.TemporaryDirectory() as scratch:
        out = pathlib.Path(scratch) / "out.csv"
        for path in files:
            out.unlink(missing_ok=True)
            run = subprocess.run([tool, "convert", str(path), str(out)], capture_output=True, text=True)
            try:
                root = ET.parse(path).getroot()
            except ET.ParseError:
                refused += 1
                if run.returncode != 1 or str(path) not in run.stderr or out.exists():
                    faults.append(f"{path}: not well-formed, yet exit {run.returncode}, stderr {run.stderr!r}")
                continue
            code_page = CodePage()
            expected = []
            for word, pronunciation, translation, comment in expected_entries(root):
                word, pronunciation = code_page(word), code_page(pronunciation)
                translation, comment = code_page(translation), code_page(comment)
                if comment:
                    translation = f"{translation} ({comment})" if translation else comment
                expected.append([word, translation, pronunciation])
            messages = run.stderr.splitlines()
            replaced = [int(m.group(1)) for m in map(REPLACED.match, messages) if m]
            others = [m for m in messages if not REPLACED.match(m)]
            if run.returncode != 0 or others:
                faults.append(f"{path}: exit {run.returncode}, messages {others}")
                continue
            if sum(replaced) != code_page.replaced:
                faults.append(f"{path}: {sum(replaced)} characters reported replaced, {code_page.replaced} expected")
            with open(out, newline="", encoding="utf-8") as f:
                rows = list(csv.reader(f))
            if rows[:1] != [["Word", "Translation", "Transcription"]] or rows[1:] != expected:
                faults.append(f"{path}: {len(rows) - 1} entries read, {len(expected)} expected; first difference: "
                              + next((f"{a} != {b}" for a, b in zip(rows[1:], expected) if a != b), "in the count"))
            entry_count += len(expected)
            replaced_count += code_page.replaced
    for fault in faults:
        print(fault)
    print(f"{len(files)} files, {refused} refused as not well-formed, {entry_count} entries, "
          f"{replaced_count} characters replaced by \"?\", {len(faults)} faults")
    return 1 if faults or not files else 0


if __name__ == "__main__":
    sys.exit(main())
