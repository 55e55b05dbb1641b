// Any bytes as a vocabulary file: the loader must refuse every size that is
// not whole records, never read past a record, write back only normalised
// records, and leave search structures that give the linear scans' answers.
// One table serves every input, as the program keeps one for its run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Settings.h"
#include "core/vocabulary/VocabularyTable.h"
#include "core/vocabulary/WordOrder.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The rows the lookup and the insertion scan would reach by walking the table.
int ScannedLookup(const zelto::VocabularyTable& t, std::string_view text) {
  const auto key = zelto::vocabulary::Trim(text);
  int position = 0;
  for (int i = 0; i < t.VocabularyCount(); ++i) {
    if (zelto::WordOrder(key, zelto::vocabulary::CutWord(t.Word(i))) > 0) position = i + 1;
  }
  if (position >= t.VocabularyCount()) position = t.VocabularyCount() - 1;
  if (position > 1 && zelto::WordOrder(key, zelto::vocabulary::CutWord(t.Word(position))) != 0) --position;
  return position;
}

int ScannedInsertion(const zelto::VocabularyTable& t, std::string_view word) {
  int i = 0;
  while (i < t.VocabularyCount() && !t.Word(i).empty() && zelto::WordOrder(t.Word(i), word) < 0) ++i;
  return i;
}

zelto::VocabularyTable& Table() {
  static zelto::Settings settings;
  static zelto::VocabularyTable table(settings, "/nonexistent");
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zelto::vocabulary::kRecordSize;
  auto& table = Table();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool whole = size > 0 && size % kRecordSize == 0 && size / kRecordSize <= 50001;
  Check(table.LoadBytes(bytes) == whole);
  if (!whole) return 0;
  Check(table.VocabularyCount() == static_cast<int>(size / kRecordSize));

  const std::string saved = table.SaveBytes();
  Check(saved.size() == size);
  for (int i = 0; i < table.VocabularyCount(); ++i) {
    Check(table.Word(i).size() <= 36 && table.Transcription(i).size() <= 36 && table.Translation(i).size() <= 128);
    Check(std::string_view(saved).substr(static_cast<std::size_t>(i) * kRecordSize + 1, table.Word(i).size()) ==
          table.Word(i));
  }
  Check(table.LoadBytes(saved) && table.SaveBytes() == saved);

  // Keys and words taken from the input itself, then the same after changes.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < table.VocabularyCount() && i < 8; ++i) {
      const std::string key(table.Word(i).substr(0, static_cast<std::size_t>(round + i) % 5 + 1));
      const auto found = table.LookUpVocabulary(key);
      if (table.VocabularyCount() >= 2) Check(found.done && found.position == ScannedLookup(table, key));
    }
    const std::string word(bytes.substr(static_cast<std::size_t>(round) * 7 % size, 1 + round));
    const int expected = ScannedInsertion(table, zelto::vocabulary::Trim(word));
    const auto added = table.AddVocabularyEntry(word, "", "x");
    if (added.index >= 0) Check(added.index == expected);
    table.DeleteVocabularyEntry(static_cast<int>(data[round % size]) % (table.VocabularyCount() + 1));
  }
  return 0;
}
