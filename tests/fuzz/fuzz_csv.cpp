// Any bytes as delimited text (CSV, TSV, a flash card program's export):
// either refused with a message naming the file, or entries that each have
// a word without line breaks, and that written as CSV and as TSV read back
// as the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/FileError.h"
#include "core/exchange/Delimited.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelto::exchange;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The name chooses the separator preferred on a tie.
  static const char* const kNames[] = {"fuzz.csv", "fuzz.tsv", "fuzz.txt"};
  const std::string path = kNames[size == 0 ? 0 : data[0] % 3];
  WordFile file;
  try {
    file = ReadDelimited(bytes, path);
  } catch (const zelto::FileError& e) {
    Check(e.path() == path && std::string_view(e.what()).find(path) != std::string_view::npos);
    return 0;
  }
  for (const Entry& entry : file.entries) {
    Check(!entry.word.empty() && entry.comment.empty());
    Check(entry.word.find_first_of("\r\n") == std::string::npos);
    Check(entry.transcription.find_first_of("\r\n") == std::string::npos);
    Check(static_cast<unsigned char>(entry.word.front()) > ' ' && static_cast<unsigned char>(entry.word.back()) > ' ');
  }
  for (const char separator : {',', '\t'}) {
    const WordFile back = ReadDelimited(WriteDelimited(file.entries, separator), separator == ',' ? "a.csv" : "a.tsv");
    Check(back.entries == file.entries);
    Check(back.replaced == 0);
  }
  return 0;
}
