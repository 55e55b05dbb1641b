/*
 * Converts between a word list and lines of text. Reading goes from file bytes through ReadLines
 * to code page lines, which AddLines splits with EntryOfLine and hands to the list one by one.
 * Writing goes from ExportLines through ExportText, which turns them into UTF-8, to the file.
 */
#include "core/store/WordListText.h"

#include <cerrno>
#include <cstring>

#include "core/FileError.h"
#include "core/SafeWrite.h"
#include "core/TextFile.h"

namespace zelto::wordlisttext {

namespace {

// Strips blanks only; AddEntry later drops control characters at the ends as well.
std::string_view TrimBlanks(std::string_view text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace

AnsiString ExportLine(const WordEntry& entry) {
  AnsiString line = entry.word;
  line += kSeparator;
  line += entry.translation;
  return line;
}

std::vector<AnsiString> ExportLines(const TVoc& list) {
  std::vector<AnsiString> lines;
  lines.reserve(list.EntryCount);
  for (std::uint16_t i = 1; i <= list.EntryCount; ++i) lines.push_back(ExportLine(list.GetEntry(i)));
  return lines;
}

std::optional<LineEntry> EntryOfLine(std::string_view line) {
  // A line greater than a single blank in unsigned byte order, among those
  // holding an "=" (never empty, never the lone blank): those whose first
  // byte is not below the blank, so a line led by a tab is none.
  const auto equals = line.find('=');
  // The "=" test comes first, since front() needs a line that is not empty.
  if (equals == std::string_view::npos || static_cast<unsigned char>(line.front()) < ' ') return std::nullopt;
  // "cat = pet = animal" gives the word "cat" and the translation "pet = animal".
  return LineEntry{AnsiString(TrimBlanks(line.substr(0, equals))),
                   AnsiString(TrimBlanks(line.substr(equals + 1)))};
}

AddResult AddLines(TVoc& list, const std::vector<AnsiString>& lines) {
  AddResult result;
  for (const auto& line : lines) {
    auto entry = EntryOfLine(line);
    if (!entry || entry->word.empty()) continue;
    // AddEntry trims its texts in place, so it needs variables it can change.
    AnsiString transcription;
    const auto at = list.AddEntry(0, entry->word, transcription, entry->translation);
    if (at == TVoc::kListFull) {
      ++result.refused;
    } else if (at != TVoc::kNotAdded) {
      ++result.added;
    }
  }
  return result;
}

std::string SaveName(std::string_view chosen) {
  std::string name(chosen);
  if (!name.empty() && name.find('.') == std::string::npos) name += kDefaultExtension;
  return name;
}

ReadResult ReadLines(const std::string& path) {
  // Reset so that a failure without a system error is not explained by an older one.
  errno = 0;
  const auto bytes = ReadFileBytes(path);
  if (!bytes) {
    // Copied before the message is built, as the string work could change errno.
    const int error = errno;
    throw FileError(path, "Cannot read file " + path + ": " +
                              (error != 0 ? std::strerror(error) : "not a readable text file"));
  }
  auto encoded = DecodeToCodePage(*bytes);
  return {SplitLines(encoded.text), encoded.replaced};
}

std::string ExportText(const std::vector<AnsiString>& lines) {
  std::vector<std::string> utf8;
  utf8.reserve(lines.size());
  for (const auto& line : lines) utf8.push_back(cp1251::Decode(line));
  return TextOfLines(utf8);
}

void WriteLines(const std::string& path, const std::vector<AnsiString>& lines) {
  WriteFileSafely(path, ExportText(lines));
}

}  // namespace zelto::wordlisttext
