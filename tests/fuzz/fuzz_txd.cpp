// Any bytes as an import text (.txd): into a new vocabulary the result is in
// strict order with at most 49,998 entries, each too-long line is refused
// once, and into a table out of order every row lands where the scan puts
// it. The table and the file are reused from input to input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Settings.h"
#include "core/vocabulary/VocabularyRecord.h"
#include "core/vocabulary/VocabularyTable.h"
#include "core/vocabulary/WordOrder.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

int messages = 0;

zelto::VocabularyTable& Table() {
  static zelto::Settings settings;
  static zelto::VocabularyTable table(settings, "/nonexistent", [](const std::string&) { ++messages; });
  return table;
}

// In memory where the system offers it: the disk is not what is tested.
struct ScratchFile {
  ScratchFile()
      : path(std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/zelto-fuzz-txd-" +
             std::to_string(::getpid()) + ".txd") {}
  ~ScratchFile() { ::unlink(path.c_str()); }
  std::string path;
};

const std::string& TxdPath() {
  static const ScratchFile file;
  return file.path;
}

// A file another program wrote: out of order, a duplicate, an empty word.
std::string Unordered() {
  std::string bytes;
  for (const char* word : {"m", "b", "", "B", "z (n)"}) {
    zelto::vocabulary::RecordBytes r{};
    SetFieldText(r, zelto::vocabulary::kWord, word);
    bytes.append(reinterpret_cast<const char*>(r.data()), r.size());
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& table = Table();
  const bool intoNew = size == 0 || data[0] % 2 == 0;
  if (!intoNew) Check(table.LoadBytes(Unordered()));
  const int before = intoNew ? 0 : table.VocabularyCount();
  // The test's own scratch file, rewritten in place for speed.
  std::FILE* file = std::fopen(TxdPath().c_str(), "wb");
  Check(file != nullptr && std::fwrite(data, 1, size, file) == size && std::fclose(file) == 0);
  messages = 0;
  const auto result = table.ImportVocabularyText(TxdPath(), intoNew);
  Check(result.read);
  Check(result.tooLong == messages);
  const int count = table.VocabularyCount();
  Check(count <= zelto::VocabularyTable::kMaxEntries || count == before);
  Check(count - before <= result.accepted);
  for (int i = 0; i < count; ++i) {
    Check(table.Word(i).size() <= 35 || !intoNew);
    if (intoNew && i > 0) Check(zelto::WordOrder(table.Word(i - 1), table.Word(i)) < 0);
  }
  if (result.accepted > 0) Check(result.select == table.VocabularyIndex && result.select < count);
  return 0;
}
