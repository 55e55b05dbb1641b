/*
 * Keeps a sorted word list as an in-memory image of its file, so that loading copies records in
 * and saving copies them out. A load clears the table, packs the entries from record 1, counts
 * them, ages their scores and then counts the learnt ones, in that order. Adding and deleting
 * shift whole records to keep the entries gapless, which the insertion scan, the ageing and the
 * saved length rely on. The public languages and ReservedValue are the working copies, written
 * back into record 0 by a save.
 */
#include "core/store/VocClassUnit.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#include "core/FileError.h"
#include "core/FileNames.h"
#include "core/SafeWrite.h"
#include "core/TextFile.h"
#include "core/store/ListBytes.h"
#include "core/store/Progress.h"

namespace zelto {

namespace {

constexpr std::string_view kMagic = "Zelto5";
// LoadFromBytes copies entries without a bound check of its own, so the byte reader's limits must
// match this table's.
static_assert(listbytes::kMaxRecords == TVoc::kRecordCount && listbytes::kMaxEntries == TVoc::kMaxEntries);

AnsiString Trim(std::string_view text) {
  // The unsigned cast keeps Windows-1251 letters from 0x80 up, which a signed char would make
  // negative and so blank.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return AnsiString(text.substr(begin, end - begin));
}

int Compare(std::string_view a, std::string_view b) {
  // Unsigned byte order, a proper prefix being smaller.
  const std::size_t n = std::min(a.size(), b.size());
  const int c = std::memcmp(a.data(), b.data(), n);
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

TVoc::TVoc(const Clock& clock, MessageSink report)
    : clock_(clock),
      report_(std::move(report)),
      records_(static_cast<Records*>(std::calloc(1, sizeof(Records)))) {
  // calloc signals failure with a null pointer, not an exception.
  if (!records_) throw std::bad_alloc();
}

const record::Bytes& TVoc::Record(std::uint16_t index) const { return CheckedRecord(index); }

const record::Bytes& TVoc::CheckedRecord(std::uint16_t index) const {
  if (index >= kRecordCount) {
    throw std::out_of_range("word list index " + std::to_string(index) + " is above 1000");
  }
  return (*records_)[index];
}

TVoc::Records& TVoc::WritableRecords() {
  written_ = true;
  return *records_;
}

record::Bytes& TVoc::MutableRecord(std::uint16_t index) {
  written_ = true;
  // The const_cast only lifts the const that CheckedRecord adds; the records themselves are
  // writable memory.
  return const_cast<record::Bytes&>(CheckedRecord(index));
}

// The languages, ReservedValue and ListName stay as they were. written_ stays set too, because
// ClearRecord leaves dates and text bytes behind.
void TVoc::Clear() {
  // Records never written are clear already and are left untouched, so
  // that the memory of a list never opened is never used.
  if (written_) {
    for (auto& r : *records_) record::ClearRecord(r);
  }
  EntryCount = 0;
  Modified = 0;
  LearntCount.fill(0);
}

void TVoc::RecountEntries() {
  std::uint16_t count = 0;
  for (std::uint16_t i = 1; i <= kMaxEntries; ++i) {
    if (!record::IsEmpty((*records_)[i])) ++count;
  }
  EntryCount = count;
}

void TVoc::RecountLearnt() {
  LearntCount.fill(0);
  for (std::uint16_t i = 1; i <= kMaxEntries; ++i) {
    const auto& r = (*records_)[i];
    // Most records hold no score at all (every empty one after a load): one
    // look at the five scores together passes over them.
    if (record::ScoresAreZero(r)) continue;
    // The slots are counted apart, so one entry can raise several of the five counts.
    for (int k = 0; k < record::kSlotCount; ++k) {
      if (progress::IsLearnt(record::Score(r, k))) ++LearntCount[static_cast<std::size_t>(k)];
    }
  }
}

void TVoc::AgeProgress() {
  // Only entries can lose points: a load clears every other record's
  // scores to 0, which no decay lowers.
  const double now = clock_.Now();
  // EntryCount must be current here, so a load calls RecountEntries first.
  for (std::uint16_t i = 1; i <= EntryCount; ++i) {
    auto& r = WritableRecords()[i];
    for (int k = 0; k < record::kSlotCount; ++k) {
      // A date that is not a number has no day: its score does not decay.
      const auto days = progress::DaysSince(record::Date(r, k), now);
      if (!days) continue;
      record::SetScore(r, k, progress::AgedScore(record::Score(r, k), record::Level(r, k), *days));
    }
  }
}

std::string TVoc::FilePath() const {
  if (!IsPlainFileName(ListName, ".gls")) {
    throw FileError(ListName, "\"" + ListName + "\" is not a valid word list name");
  }
  return DataPath(BaseDir, ListName + ".gls");
}

bool TVoc::LoadFromBytes(std::string_view bytes) {
  Clear();
  if (!listbytes::Loadable(bytes)) return false;

  auto& records = WritableRecords();
  std::memcpy(records[0].data(), bytes.data(), record::kSize);
  // Record 0 already holds the header; the entries follow without gaps in the order ForEachEntry
  // gives them.
  std::uint16_t next = 1;
  listbytes::ForEachEntry(bytes, [&](const std::uint8_t* source) {
    std::memcpy(records[next].data(), source, record::kSize);
    ++next;
  });
  // The count comes from the records themselves, not from the number stored in the header.
  RecountEntries();

  const auto& header = records[0];
  Language1 = record::Text(header, record::kHeaderLanguage1);
  Language2 = record::Text(header, record::kHeaderLanguage2);
  ReservedValue = record::U16(header, record::kReserved);
  AgeProgress();
  // Must follow AgeProgress: a score that decayed may no longer count as learnt.
  RecountLearnt();
  return true;
}

bool TVoc::LoadFromFile() {
  // The name is checked here because FilePath throws on a bad one, while a load answers with a
  // message and false.
  if (!IsPlainFileName(ListName, ".gls")) {
    Clear();
    if (report_) report_("Cannot open file  " + ListName + " (not a valid word list name)");
    return false;
  }
  return LoadFromPath(FilePath(), ListName);
}

bool TVoc::LoadFromPath(const std::string& path, const std::string& displayName) {
  const auto bytes = ReadFileBytes(path, listbytes::kMaxBytes);
  if (bytes && LoadFromBytes(*bytes)) return true;
  // When the file could not be read, LoadFromBytes never ran and the previous list is still in
  // place.
  Clear();
  if (report_) report_("Cannot open file  " + displayName);
  return false;
}

std::string TVoc::SaveToBytes() {
  auto& header = WritableRecords()[0];
  record::SetU16(header, record::kHeaderEntryCount, EntryCount);
  record::SetText(header, record::kWord, kMagic);
  record::SetText(header, record::kHeaderLanguage1, Language1);
  record::SetText(header, record::kHeaderLanguage2, Language2);
  record::SetU16(header, record::kReserved, ReservedValue);
  const auto* begin = reinterpret_cast<const char*>(records_->data());
  // The header plus the entries, as one contiguous block: 3 entries give 4 × 456 = 1824 bytes.
  return std::string(begin, (std::size_t{EntryCount} + 1) * record::kSize);
}

void TVoc::SaveToFile() { SaveToPath(FilePath()); }

void TVoc::SaveToPath(const std::string& path) {
  WriteFileSafely(path, SaveToBytes());
  Modified = 0;
}

std::uint16_t TVoc::AddEntry(std::uint16_t reserved, AnsiString& word, AnsiString& transcription,
                             AnsiString& translation) {
  // Checked before the search, so at 999 entries even a word already listed is refused. It also
  // guarantees the scan below an empty record to stop at.
  if (EntryCount >= kMaxEntries) return kListFull;
  word = Trim(word);
  transcription = Trim(transcription);
  translation = Trim(translation);
  if (word.empty()) return kNotAdded;

  // The word is compared as it will be stored: two words that differ only
  // beyond the room would otherwise become two identical entries. A text cut
  // at the room is trimmed again, so that no stored text ends in blanks that
  // the next reading of it (a text import, a lookup) would drop.
  auto cut = [](std::string_view text) { return Trim(text.substr(0, record::kTextRoom)); };
  const AnsiString stored = cut(word);
  auto& records = WritableRecords();
  const AnsiString key = cp1251::ToLower(stored);
  std::uint16_t i = 1;
  // Starts positive so that an empty list appends at record 1. After the scan, below 0 means
  // insert before record i, 0 means replace record i, and above 0 means that i is the first empty
  // record.
  int order = 1;
  while (i <= kMaxEntries && !record::IsEmpty(records[i])) {
    order = Compare(key, cp1251::ToLower(record::Text(records[i], record::kWord)));
    if (order <= 0) break;
    ++i;
  }
  // With "cat" and "dog" listed, "cow" stops at i = 2 with a negative order, and "dog" moves to
  // record 3.
  if (order < 0) {
    // Make room: records i..998 move up one place, the last one first.
    for (std::uint16_t j = kMaxEntries; j > i; --j) records[j] = records[j - 1];
  }

  // After a shift this record still holds a copy of the entry that moved up, and on a replacement
  // the old one, so scores, levels and dates are all reset.
  auto& r = records[i];
  record::SetU16(r, record::kReservedAtAdd, reserved);
  for (int k = 0; k < record::kSlotCount; ++k) record::SetScore(r, k, 0);
  record::SetU16(r, record::kLevels, 0);
  record::SetU16(r, record::kReserved, 0);
  record::SetText(r, record::kWord, stored);
  record::SetText(r, record::kTranscription, cut(transcription));
  record::SetText(r, record::kTranslation, cut(translation));
  const double now = clock_.Now();
  for (int k = 0; k < record::kSlotCount; ++k) record::SetDate(r, k, now);

  RecountEntries();
  // Needs the recount above, which sees the word just stored: a new entry's number includes
  // itself, a replacement takes the unchanged count.
  record::SetU16(r, record::kEntryNumber, EntryCount);
  Modified = 1;
  return i;
}

WordEntry TVoc::GetEntry(std::uint16_t index) const {
  const auto& r = CheckedRecord(index);
  return {record::Text(r, record::kWord), record::Text(r, record::kTranscription),
          record::Text(r, record::kTranslation)};
}

// Moves the later records down one place and clears the one left over. Deleting 2 of 5 copies 3, 4
// and 5 down and clears record 5; deleting 5 copies the empty record 6 over it. At index 999 the
// copy reads record 1000, which the table still has.
void TVoc::DeleteEntry(std::uint16_t index) {
  if (index == 0 || index > kMaxEntries || EntryCount == 0) return;
  auto& records = WritableRecords();
  std::uint16_t i = index;
  do {
    records[i] = records[i + 1];
    ++i;
  } while (i < EntryCount);
  record::ClearRecord(records[i]);
  RecountEntries();
  Modified = 1;
  RecountLearnt();
}

std::uint16_t TVoc::GetEntryNumber(std::uint16_t index) const {
  return record::U16(CheckedRecord(index), record::kEntryNumber);
}

void TVoc::ResetProgress() {
  // This includes record 0, whose reserved value returns from ReservedValue at the next save.
  for (auto& r : WritableRecords()) {
    for (int k = 0; k < record::kSlotCount; ++k) record::SetScore(r, k, 0);
    record::SetU16(r, record::kLevels, 0);
    record::SetU16(r, record::kReserved, 0);
    for (int k = 0; k < record::kSlotCount; ++k) record::SetDate(r, k, clock_.Now());
  }
}

Scores TVoc::GetScores(std::uint16_t index) const {
  const auto& r = CheckedRecord(index);
  Scores scores{};
  for (int k = 0; k < record::kSlotCount; ++k) scores[static_cast<std::size_t>(k)] = record::Score(r, k);
  return scores;
}

void TVoc::SetScores(std::uint16_t index, const Scores& scores) {
  auto& r = MutableRecord(index);
  // Levels are worked out in a first pass, while the record still holds the old scores. Each takes
  // two bits, slot 0 lowest: levels 1 and 3 in slots 0 and 1 give 1 + 3 × 4 = 13.
  std::uint16_t levels = 0;
  for (int k = 0; k < record::kSlotCount; ++k) {
    const auto oldScore = record::Score(r, k);
    const auto newScore = scores[static_cast<std::size_t>(k)];
    levels |= static_cast<std::uint16_t>(progress::LevelAfter(record::Level(r, k), oldScore, newScore)
                                         << (2 * k));
  }
  record::SetU16(r, record::kLevels, levels);
  for (int k = 0; k < record::kSlotCount; ++k) {
    const auto newScore = scores[static_cast<std::size_t>(k)];
    // Compared before the score is overwritten, so a slot whose score stays the same keeps its
    // date.
    if (newScore != record::Score(r, k)) record::SetDate(r, k, clock_.Now());
    record::SetScore(r, k, newScore);
  }
  RecountLearnt();
  Modified = 1;
}

int TVoc::GetLevel(std::uint16_t index, int slot) const {
  return record::Level(CheckedRecord(index), slot);
}

// The index is checked, but slot must be 0 to 4 because it indexes kDate directly.
double TVoc::GetDate(std::uint16_t index, int slot) const {
  return record::Date(CheckedRecord(index), slot);
}

}  // namespace zelto
