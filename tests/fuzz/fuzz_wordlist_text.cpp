// Any bytes as a word list text to import: the lines load in the word
// list's code page, the list that takes them keeps its invariants and
// order, and the text its export writes imports back as the same entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFiles.h"
#include "core/Clock.h"
#include "core/Cp1251.h"
#include "core/store/Record.h"
#include "core/store/VocClassUnit.h"
#include "core/store/WordListText.h"

using zelto::TVoc;
using zelto::fuzz::Check;

namespace {

void CheckList(const TVoc& list) {
  Check(list.EntryCount <= TVoc::kMaxEntries);
  for (std::uint16_t i = 1; i < TVoc::kRecordCount; ++i) {
    Check(zelto::record::IsEmpty(list.Record(i)) == (i > list.EntryCount));
  }
  for (std::uint16_t i = 2; i <= list.EntryCount; ++i) {
    Check(zelto::cp1251::ToLower(list.GetEntry(i - 1).word) < zelto::cp1251::ToLower(list.GetEntry(i).word));
  }
}

// Both lists live for the whole run (each input clears them), sparing two
// 456 KB allocations per input.
struct Lists {
  zelto::FixedClock clock{46000.5};
  TVoc imported{clock};
  TVoc reimported{clock};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace text = zelto::wordlisttext;
  static const zelto::fuzz::ScratchFile file("words.txt");
  static Lists lists;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const auto read = text::ReadLines(file.Write(bytes));
  std::size_t entries = 0;
  for (const auto& line : read.lines) {
    Check(line.find_first_of("\r\n") == std::string::npos);
    const auto entry = text::EntryOfLine(line);
    entries += entry && !entry->word.empty();
  }
  lists.imported.Clear();
  const auto added = text::AddLines(lists.imported, read.lines);
  Check(added.added >= 0 && added.refused >= 0 &&
        static_cast<std::size_t>(added.added + added.refused) <= entries);
  Check(added.refused == 0 || lists.imported.EntryCount == TVoc::kMaxEntries);
  CheckList(lists.imported);

  const auto exported = text::ExportText(text::ExportLines(lists.imported));
  const auto back = text::ReadLines(file.Write(exported));
  Check(back.replaced == 0);
  lists.reimported.Clear();
  const auto readded = text::AddLines(lists.reimported, back.lines);
  Check(readded.refused == 0 && readded.added == lists.imported.EntryCount);
  Check(lists.reimported.EntryCount == lists.imported.EntryCount);
  for (std::uint16_t i = 1; i <= lists.imported.EntryCount; ++i) {
    const auto a = lists.imported.GetEntry(i);
    const auto b = lists.reimported.GetEntry(i);
    Check(a.word == b.word && a.translation == b.translation);
  }
  return 0;
}
