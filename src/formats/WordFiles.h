// The one door through which the windows and the tool read and write other
// trainers' word files: the kind is found from the file, the entries come
// out in the word list's code page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/WordFile.h"

namespace zelto::formats {

struct ReadWordFileResult {
  exchange::FileKind kind = exchange::FileKind::Text;
  exchange::WordFile file;  // empty for the program's own text, which its own readers take
};

// Reads the file at path (UTF-8) and, when it is KVTML or delimited text,
// its entries. Throws FileError naming the file when it cannot be read, is
// not a text file or is damaged; nothing else is touched.
ReadWordFileResult ReadWordFile(const std::string& path);

// The entries of content already read, by the kind KindOf finds for it.
ReadWordFileResult ReadWordFileBytes(std::string_view bytes, const std::string& path);

// The formats a list is written in.
enum class WriteFormat { Kvtml, Csv, Tsv };

// The file content of the entries in the format; title and the languages'
// codes go where the format has room for them (KVTML).
std::string WordFileBytes(WriteFormat format, const std::vector<exchange::Entry>& entries,
                          std::string_view titleUtf8, std::string_view language1, std::string_view language2);

// Writes WordFileBytes through the safe write. Throws FileError; the
// previous file then stays as it was.
void WriteWordFile(const std::string& path, WriteFormat format, const std::vector<exchange::Entry>& entries,
                   std::string_view titleUtf8, std::string_view language1, std::string_view language2);

// The name a save writes: the format's extension (".kvtml", ".csv",
// ".tsv") appended when the chosen file name has none.
std::string SaveNameFor(std::string_view chosen, WriteFormat format);

}  // namespace zelto::formats
