// The word list as plain text: one line "word  =  translation" per entry.
// Only words and translations travel this way; transcriptions and progress
// are neither written nor read.
//
// Known round-trip limits of the format: a word holding "=" comes back
// split at its first "=" (the rest joins the translation), and a text
// holding a line break comes back as two lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1251.h"
#include "core/store/VocClassUnit.h"

namespace zelto::wordlisttext {

inline constexpr std::string_view kSeparator = "  =  ";
inline constexpr std::string_view kDefaultExtension = ".txt";

AnsiString ExportLine(const WordEntry& entry);
// One line per entry 1..EntryCount, in record order.
std::vector<AnsiString> ExportLines(const TVoc& list);

struct LineEntry {
  AnsiString word;         // trimmed; may be empty (a line starting with "=")
  AnsiString translation;  // trimmed; keeps every "=" after the first
};

// The entry a line holds: a line that contains "=" and is greater than a
// single blank byte by byte (so an empty line, or one starting with a tab or
// another control character, is none).
std::optional<LineEntry> EntryOfLine(std::string_view line);

struct AddResult {
  int added = 0;    // new or replaced entries
  int refused = 0;  // entries the full list did not take
};

// Adds the entry of every line in order with an empty transcription; lines
// that hold none, or whose word is empty, are skipped. An equal word (case
// ignored) replaces its entry, progress reset. A full list refuses the
// entry and the next line is tried.
AddResult AddLines(TVoc& list, const std::vector<AnsiString>& lines);

// The file name a save writes: ".txt" appended when the chosen name has no
// "." anywhere, the folders on its path included.
std::string SaveName(std::string_view chosen);

struct ReadResult {
  std::vector<AnsiString> lines;
  std::size_t replaced = 0;  // characters without a byte in the code page, now "?"
};

// The lines of a text file in either encoding with any line ends, in the
// word list's code page. Throws FileError naming the file and the reason.
ReadResult ReadLines(const std::string& path);

// The file content a save writes: the lines as UTF-8 without a byte order
// mark, each ended by CR LF; nothing for no lines.
std::string ExportText(const std::vector<AnsiString>& lines);

// Writes ExportText(lines) through the safe write. Throws FileError; the
// previous file then stays as it was.
void WriteLines(const std::string& path, const std::vector<AnsiString>& lines);

}  // namespace zelto::wordlisttext
