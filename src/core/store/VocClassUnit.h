// The active word list: 1001 fixed records (record 0 the header, entries
// 1..EntryCount contiguous and in order of their lower-cased words, at most
// 999) mirrored one to one by its .gls file under BaseDir/Data.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "core/Cp1251.h"
#include "core/store/Record.h"

namespace zelto {

struct WordEntry {
  AnsiString word;
  AnsiString transcription;
  AnsiString translation;
};

using Scores = std::array<std::uint16_t, record::kSlotCount>;

class TVoc {
 public:
  static constexpr std::uint16_t kRecordCount = 1001;
  static constexpr std::uint16_t kMaxEntries = 999;
  static constexpr std::uint16_t kListFull = 1000;  // AddEntry's answer to a full list
  static constexpr std::uint16_t kNotAdded = 0;     // AddEntry's answer to an empty word

  // Receives the messages a load reports ("Cannot open file  Verbs").
  using MessageSink = std::function<void(const std::string& utf8)>;

  explicit TVoc(const Clock& clock, MessageSink report = {});

  std::uint16_t EntryCount = 0;
  std::int16_t Modified = 0;
  std::string ListName;  // file name without ".gls", UTF-8
  std::array<std::uint16_t, record::kSlotCount> LearntCount{};
  std::string BaseDir;    // folder holding Data/, UTF-8
  AnsiString Language1;   // studied language, e.g. "En"
  AnsiString Language2;   // translation language, e.g. "Ru"
  std::uint16_t ReservedValue = 0;

  void Clear();

  // Replaces the list with the file BaseDir/Data/ListName.gls, ages the
  // progress and counts the learnt entries. On failure the message is
  // reported, the list is empty and false is returned.
  bool LoadFromFile();
  // The same from any path; failures are reported with displayName.
  bool LoadFromPath(const std::string& path, const std::string& displayName);
  // The same from file content already in memory; reports nothing.
  bool LoadFromBytes(std::string_view bytes);

  // Writes the header and entries 1..EntryCount safely. Throws FileError; the
  // previous file and Modified then stay as they were.
  void SaveToFile();
  // The same to any path.
  void SaveToPath(const std::string& path);
  // The bytes SaveToFile writes (the header is updated in memory as well).
  std::string SaveToBytes();

  // Inserts in order, or replaces the entry whose word is equal ignoring
  // case. The texts come back trimmed. Returns the entry's index, kListFull
  // when 999 entries are held, kNotAdded when the word is empty once trimmed.
  std::uint16_t AddEntry(std::uint16_t reserved, AnsiString& word, AnsiString& transcription,
                         AnsiString& translation);
  WordEntry GetEntry(std::uint16_t index) const;
  void DeleteEntry(std::uint16_t index);
  std::uint16_t GetEntryNumber(std::uint16_t index) const;

  void ResetProgress();
  Scores GetScores(std::uint16_t index) const;
  void SetScores(std::uint16_t index, const Scores& scores);
  int GetLevel(std::uint16_t index, int slot) const;
  double GetDate(std::uint16_t index, int slot) const;

  // BaseDir/Data/ListName.gls. Throws FileError when ListName is not a plain
  // file name.
  std::string FilePath() const;

  const record::Bytes& Record(std::uint16_t index) const;

 private:
  record::Bytes& MutableRecord(std::uint16_t index);
  const record::Bytes& CheckedRecord(std::uint16_t index) const;
  void RecountEntries();
  void RecountLearnt();
  void AgeProgress();

  const Clock& clock_;
  MessageSink report_;
  // 1001 × 456 bytes, allocated once; zero bytes are empty records. Taken
  // from calloc, which gets fresh pages from the system already zeroed:
  // until a list is opened they cost no memory (operator new would fill
  // them).
  using Records = std::array<record::Bytes, kRecordCount>;
  struct FreeRecords {
    void operator()(Records* records) const { std::free(records); }
  };
  std::unique_ptr<Records, FreeRecords> records_;
  // Some record may hold something other than zero bytes: every write goes
  // through WritableRecords or MutableRecord.
  bool written_ = false;
  Records& WritableRecords();
};

}  // namespace zelto
