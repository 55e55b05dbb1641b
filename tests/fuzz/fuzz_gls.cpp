// Any bytes as a word list file: loading must never read past a record or
// break the list's invariants, and the loaded list must survive editing and
// saving.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Clock.h"
#include "core/Cp1251.h"
#include "core/store/VocClassUnit.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckInvariants(const zelto::TVoc& voc) {
  Check(voc.EntryCount <= zelto::TVoc::kMaxEntries);
  for (std::uint16_t i = 1; i <= zelto::TVoc::kMaxEntries; ++i) {
    Check(zelto::record::IsEmpty(voc.Record(i)) == (i > voc.EntryCount));
  }
  Check(zelto::record::IsEmpty(voc.Record(1000)));
}

// The two lists live for the whole run: every load starts by clearing the
// list, so reusing them checks that nothing of the previous input survives,
// and spares a 456 KB allocation per input.
struct Lists {
  zelto::FixedClock clock{46000.5};
  zelto::TVoc voc{clock};
  zelto::TVoc reloaded{clock};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Lists lists;
  auto& voc = lists.voc;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!voc.LoadFromBytes(bytes)) {
    Check(voc.EntryCount == 0);
    CheckInvariants(voc);
    return 0;
  }
  CheckInvariants(voc);
  for (std::uint16_t i = 1; i <= voc.EntryCount; ++i) {
    const auto entry = voc.GetEntry(i);
    Check(entry.word.size() <= 128 && entry.translation.size() <= 128 &&
          entry.transcription.size() <= 128);
  }
  // Scores change on the first and the last entry: SetScores recounts the
  // whole list, so doing it for every entry costs the square of the list.
  for (const std::uint16_t i : {std::uint16_t{1}, voc.EntryCount}) {
    if (i == 0) continue;
    auto scores = voc.GetScores(i);
    scores[0] = static_cast<std::uint16_t>(scores[0] + 1);
    voc.SetScores(i, scores);
    Check(voc.GetScores(i) == scores);
  }
  std::string word = "fuzz", transcription, translation;
  voc.AddEntry(0, word, transcription, translation);
  CheckInvariants(voc);
  if (voc.EntryCount > 0) voc.DeleteEntry(1);
  CheckInvariants(voc);

  const std::string saved = voc.SaveToBytes();
  Check(saved.size() == (voc.EntryCount + 1u) * zelto::record::kSize);
  Check(lists.reloaded.LoadFromBytes(saved));
  Check(lists.reloaded.EntryCount == voc.EntryCount);
  return 0;
}
