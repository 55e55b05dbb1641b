/*
 * Converts entries between the UTF-8 of outside files and the code page and font keys of the
 * stores, and decides which reader a file takes. AddUtf8Entry is the way in and ToUtf8 the way
 * out; they apply the phonetic and code page steps in opposite order. KindOf tries the file name
 * first and looks at the content when the extension does not settle it.
 */
#include "core/exchange/WordFile.h"

#include <algorithm>

#include "core/TextFile.h"
#include "core/exchange/Delimited.h"
#include "core/exchange/PhoneticKeys.h"
#include "core/store/WordListText.h"

namespace zelto::exchange {

namespace {

// Compared as unsigned, since bytes of UTF-8 letters can be negative as char and would count as
// blanks.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trimmed(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlankOrControl(text[begin])) ++begin;
  while (end > begin && IsBlankOrControl(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// CR LF, CR and LF become lineBreak.
std::string WithLineBreaks(std::string_view text, std::string_view lineBreak) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += lineBreak;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Adds to file.replaced on each call, so the count runs over all texts of the file.
AnsiString Encoded(std::string_view utf8, WordFile& file) {
  auto encoded = cp1251::Encode(utf8);
  file.replaced += encoded.replaced;
  return std::move(encoded.text);
}

// Lowers the letters of text alone, so start must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != start[i]) return false;
  }
  return true;
}

// An XML declaration, a document type or the KVTML root element first: no
// line of the program's own text starts so.
bool StartsAsXml(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  text.remove_prefix(first);
  return StartsWithNoCase(text, "<?xml") || StartsWithNoCase(text, "<!doctype") || StartsWithNoCase(text, "<kvtml");
}

}  // namespace

bool AddUtf8Entry(WordFile& file, std::string_view word, std::string_view transcription,
                  std::string_view translation, std::string_view comment) {
  const std::string wordText = WithLineBreaks(Trimmed(word), " ");
  // Tested before anything is encoded, so a rejected entry leaves file.replaced unchanged.
  if (wordText.empty()) return false;
  Entry entry;
  entry.word = Encoded(wordText, file);
  // Signs become keys before encoding; the code page has no byte for signs such as U+0259, which
  // would turn into "?".
  entry.transcription = Encoded(SignsToKeys(WithLineBreaks(Trimmed(transcription), " ")), file);
  entry.translation = Encoded(WithLineBreaks(Trimmed(translation), "\r\n"), file);
  entry.comment = Encoded(WithLineBreaks(Trimmed(comment), "\r\n"), file);
  file.entries.push_back(std::move(entry));
  return true;
}

Utf8Entry ToUtf8(const Entry& entry) {
  return {cp1251::Decode(entry.word), KeysToSigns(cp1251::Decode(entry.transcription)),
          cp1251::Decode(entry.translation), cp1251::Decode(entry.comment)};
}

AnsiString TranslationWithComment(const Entry& entry) {
  if (entry.comment.empty()) return entry.translation;
  if (entry.translation.empty()) return entry.comment;
  return entry.translation + " (" + entry.comment + ")";
}

std::string ExtensionOf(std::string_view path) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
  // name. Cutting at the slash first keeps a dot in a folder's name from counting.
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  const auto dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return {};
  std::string extension(name.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return extension;
}

FileKind KindOf(std::string_view path, std::string_view bytes) {
  const std::string extension = ExtensionOf(path);
  if (extension == "kvtml") return FileKind::Kvtml;
  if (extension == "csv" || extension == "tsv") return FileKind::Delimited;
  // The extension did not decide, so the content is decoded and tested, XML before lines.
  const std::string text = DecodeText(bytes);
  if (StartsAsXml(text)) return FileKind::Kvtml;
  const auto lines = SplitLines(text);
  if (!lines.empty() && IsExportHeaderLine(lines.front())) return FileKind::Delimited;
  bool anyTabbed = false;
  for (const auto& line : lines) {
    if (Trimmed(line).empty()) continue;
    // One line without a tab, or one the program's own format can read, settles it as Text; "cat",
    // a tab and "gato" on each line gives Delimited.
    if (line.find('\t') == std::string::npos || wordlisttext::EntryOfLine(line)) return FileKind::Text;
    anyTabbed = true;
  }
  // Content that is empty or all blank lines has no tabbed line and is Text.
  return anyTabbed ? FileKind::Delimited : FileKind::Text;
}

}  // namespace zelto::exchange
