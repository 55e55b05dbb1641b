/*
 * Turns the bytes of a word file into entries and entries back into bytes, leaving the parsing and
 * formatting to the KVTML and delimited-text code and choosing between them here. Reading goes
 * from path to bytes to kind, and the kind picks the reader. Writing builds the whole content in
 * memory before the file is touched. Nothing is kept between calls.
 */
#include "formats/WordFiles.h"

#include <cerrno>
#include <cstring>

#include "core/FileError.h"
#include "core/SafeWrite.h"
#include "core/TextFile.h"
#include "core/exchange/Delimited.h"
#include "formats/Kvtml.h"

namespace zelto::formats {

ReadWordFileResult ReadWordFileBytes(std::string_view bytes, const std::string& path) {
  ReadWordFileResult result;
  result.kind = exchange::KindOf(path, bytes);
  switch (result.kind) {
    case exchange::FileKind::Kvtml:
      result.file = ReadKvtml(bytes, path);
      break;
    case exchange::FileKind::Delimited:
      result.file = exchange::ReadDelimited(bytes, path);
      break;
    case exchange::FileKind::Text:
      break;
  }
  return result;
}

ReadWordFileResult ReadWordFile(const std::string& path) {
  // Cleared first, so that a value left by an earlier call is not reported as the reason. If it is
  // still zero after a failed read, the general wording is used.
  errno = 0;
  const auto bytes = ReadFileBytes(path);
  if (!bytes) {
    const int error = errno;
    throw FileError(path, "Cannot read file " + path + ": " +
                              (error != 0 ? std::strerror(error) : "not a readable file"));
  }
  return ReadWordFileBytes(*bytes, path);
}

std::string WordFileBytes(WriteFormat format, const std::vector<exchange::Entry>& entries,
                          std::string_view titleUtf8, std::string_view language1, std::string_view language2) {
  switch (format) {
    case WriteFormat::Kvtml:
      return WriteKvtml(entries, titleUtf8, language1, language2);
    case WriteFormat::Csv:
      return exchange::WriteDelimited(entries, ',');
    case WriteFormat::Tsv:
      return exchange::WriteDelimited(entries, '\t');
  }
  return {};
}

void WriteWordFile(const std::string& path, WriteFormat format, const std::vector<exchange::Entry>& entries,
                   std::string_view titleUtf8, std::string_view language1, std::string_view language2) {
  WriteFileSafely(path, WordFileBytes(format, entries, titleUtf8, language1, language2));
}

std::string SaveNameFor(std::string_view chosen, WriteFormat format) {
  std::string name(chosen);
  // Without a slash, npos + 1 wraps to 0 and the whole name is taken. Only the part after the last
  // slash counts: for Csv, "/a.b/words" becomes "/a.b/words.csv", while "/a/words.txt" stays.
  const std::string_view file = chosen.substr(chosen.find_last_of('/') + 1);
  // An empty choice stays empty instead of turning into a bare ".csv".
  if (name.empty() || file.find('.') != std::string_view::npos) return name;
  switch (format) {
    case WriteFormat::Kvtml:
      return name + ".kvtml";
    case WriteFormat::Csv:
      return name + ".csv";
    case WriteFormat::Tsv:
      return name + ".tsv";
  }
  return name;
}

}  // namespace zelto::formats
