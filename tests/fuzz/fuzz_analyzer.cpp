// Any bytes as a text for the analyzer: preparation and counting must hold
// their shape for every input, and short inputs must give what the literal
// implementation gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "AnalyzerReference.h"
#include "core/analyzer/Analyzer.h"

namespace {

namespace an = zelto::analyzer;

void Check(bool ok) {
  if (!ok) std::abort();
}

// Shared by every input: the fuzzer calls in one thread.
an::Progress& Shown() {
  // Both statics outlive an input, so the first percentage of a call must also differ from the
  // last one of the call before: after 100, another 100 aborts.
  static int last = 0;
  static an::Progress progress([](int percent) { Check(percent >= 0 && percent <= 100 && percent != last), last = percent; });
  return progress;
}

void CheckShape(const an::PreparedText& text) {
  Check(text.memo.size() <= an::kMemoLimit);
  const std::string_view p = text.prepared;
  if (p.empty()) return;
  // The two markers take 4 and 5 bytes, so a length of 10 means at least one byte between them.
  Check(p.substr(0, 4) == "zzz " && p.size() >= 10 && p.substr(p.size() - 5) == ". zzz");
  Check(p.find("   ") == std::string_view::npos);
  // Unsigned, because Cyrillic bytes from 0x80 up would be negative in a signed char and fail the
  // comparison.
  for (unsigned char c : p) Check(c >= 0x20);
}

void CheckList(const an::CreatedList& created, bool words, bool phrases) {
  const an::FrequencyList& list = created.list;
  Check(list.entries.size() == list.counts.size() && list.size() <= an::kListCapacity);
  for (std::size_t i = 0; i < list.size(); ++i) {
    Check(!list.entries[i].empty() && list.counts[i] >= 1);
    Check(i == 0 || list.counts[i] <= list.counts[i - 1]);
    const bool phrase = list.entries[i].find(' ') != std::string::npos;
    // A space makes an entry a phrase. A phrase must have been asked for and occur at least twice,
    // while a single word may have a count of 1.
    Check(phrase ? phrases && list.counts[i] >= 2 : words);
    Check(phrase || list.entries[i].size() <= an::kMaxTokenLength);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const an::PreparedText text = an::PrepareText(bytes, &Shown());
  CheckShape(text);
  const an::CreatedList both = an::CreateWordList(text.prepared, true, true, &Shown());
  CheckList(both, true, true);
  // Inputs of up to 4000 bytes go on to the comparison with the literal implementation.
  if (size > 4000) return 0;
  const an::CreatedList words = an::CreateWordList(text.prepared, true, false, &Shown());
  CheckList(words, true, false);
  Check(words.tokenCount == both.tokenCount);

  const an::PreparedText slow = zelto::reference::PrepareText(bytes);
  Check(slow.prepared == text.prepared && slow.memo == text.memo && slow.replaced == text.replaced);
  // The preparations were just found equal, so a difference from here on lies in the counting.
  const an::CreatedList literal = zelto::reference::CreateWordList(text.prepared, true, true);
  Check(literal.tokenCount == both.tokenCount && literal.list == both.list);
  return 0;
}
