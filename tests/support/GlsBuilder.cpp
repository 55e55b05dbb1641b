/*
 * Assembles a word list file in memory as a vector of fixed-size records, which Bytes joins in
 * order. The constructor puts the header at index 0, so an appended record's index is also its
 * place among the entries. Entry, EmptyRecord and Header hand out references into the vector; use
 * each before the next append, which may move the records.
 */
#include "GlsBuilder.h"

namespace zelto::test {

GlsBuilder::GlsBuilder(std::string_view language1, std::string_view language2) {
  records_.emplace_back();
  auto& h = records_[0];
  h.fill(0);
  record::SetText(h, record::kWord, "Zelto5");
  record::SetText(h, record::kHeaderLanguage1, language1);
  record::SetText(h, record::kHeaderLanguage2, language2);
}

record::Bytes& GlsBuilder::Entry(std::string_view word, std::string_view transcription,
                                 std::string_view translation, double date) {
  auto& r = records_.emplace_back();
  r.fill(0);
  record::SetText(r, record::kWord, word);
  record::SetText(r, record::kTranscription, transcription);
  record::SetText(r, record::kTranslation, translation);
  for (int k = 0; k < record::kSlotCount; ++k) record::SetDate(r, k, date);
  // The index doubles as the number: the first entry gets 1, and a gap from EmptyRecord uses one
  // up too.
  record::SetU16(r, record::kEntryNumber, static_cast<std::uint16_t>(records_.size() - 1));
  return r;
}

record::Bytes& GlsBuilder::EmptyRecord() {
  auto& r = records_.emplace_back();
  r.fill(0);
  return r;
}

void GlsBuilder::SetProgress(record::Bytes& r, int slot, std::uint16_t score, int level,
                             double date) {
  record::SetScore(r, slot, score);
  auto levels = record::U16(r, record::kLevels);
  // Each slot owns two bits, so level must be 0 to 3 or it spills into the next slot. Levels 0x15
  // with slot 1 set to 2: clearing 0x0C leaves 0x11, adding 0x08 gives 0x19.
  levels = static_cast<std::uint16_t>((levels & ~(3u << (2 * slot))) | (unsigned(level) << (2 * slot)));
  record::SetU16(r, record::kLevels, levels);
  record::SetDate(r, slot, date);
}

std::string GlsBuilder::Bytes() const {
  std::string out;
  for (const auto& r : records_) out.append(reinterpret_cast<const char*>(r.data()), r.size());
  return out;
}

}  // namespace zelto::test
