// Any bytes as the analyzer's mask file: it loads as the learner's mask
// (never the default), in list order, every line a mask line; what the save
// writes loads back as the same mask; and the mask applied to a frequency
// list of the same lines removes one entry per matching line and keeps the
// rest in order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFiles.h"
#include "core/Cp1251.h"
#include "core/TextFile.h"
#include "core/analyzer/AnalyzerList.h"

using zelto::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace analyzer = zelto::analyzer;
  static const zelto::fuzz::ScratchFile file("Wordlistmsk.msk");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const auto loaded = analyzer::LoadMask(file.Write(bytes));
  Check(loaded.fromFile && loaded.unreadable.empty());
  const auto& items = loaded.mask.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    Check(items[i].find_first_of("\r\n") == std::string::npos);
    if (i > 0) Check(!analyzer::ListOrderLess(items[i], items[i - 1]));
  }

  // The bytes SaveMask writes, without the safe write's flush to disk.
  std::vector<std::string> lines;
  for (const auto& item : items) lines.push_back(zelto::cp1251::Decode(item));
  const auto reloaded = analyzer::LoadMask(file.Write(zelto::TextOfLines(lines)));
  Check(reloaded.fromFile && reloaded.replaced == 0 && reloaded.mask.Items() == items);

  // A list whose entries are the mask lines themselves, followed by one no
  // mask line can match: each lower-case line removes one entry, a line with
  // a capital none (the list is compared lower-cased).
  analyzer::FrequencyList list;
  for (const auto& item : items) {
    list.entries.push_back(item);
    list.counts.push_back(1);
  }
  list.entries.push_back("\n");
  list.counts.push_back(7);
  std::size_t matching = 0;
  for (const auto& item : items) matching += zelto::cp1251::ToLower(item) == item;
  analyzer::ApplyMask(list, loaded.mask);
  Check(list.entries.size() == list.counts.size());
  Check(list.entries.size() == items.size() + 1 - matching);
  Check(list.entries.back() == "\n" && list.counts.back() == 7);
  return 0;
}
