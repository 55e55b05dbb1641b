// Any bytes as a KVTML file: either refused with a message naming the file,
// or entries with words that, written as KVTML 2.0, read back as the same
// entries and languages. Runs Qt's XML stream reader and writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/FileError.h"
#include "formats/Kvtml.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelto;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = "fuzz.kvtml";
  exchange::WordFile file;
  try {
    file = formats::ReadKvtml(bytes, path);
  } catch (const FileError& e) {
    Check(e.path() == path && std::string_view(e.what()).find(path) != std::string_view::npos);
    return 0;
  }
  for (const auto& entry : file.entries) Check(!entry.word.empty());
  const std::string written = formats::WriteKvtml(file.entries, "fuzz", file.language1, file.language2);
  const exchange::WordFile back = formats::ReadKvtml(written, path);
  Check(back.entries == file.entries);
  Check(back.language1 == file.language1 && back.language2 == file.language2);
  Check(back.replaced == 0);
  return 0;
}
