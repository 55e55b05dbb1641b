// A vocabulary table over a fresh BaseDir, with the messages it reports.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/Settings.h"
#include "core/vocabulary/VocabularyRecord.h"
#include "core/vocabulary/VocabularyTable.h"

namespace zelto::test {

// Records of a .voc file, texts as given (lengths may exceed a room when
// the length byte is set by hand).
inline std::string VocRecord(std::string_view word, std::string_view transcription = "",
                             std::string_view translation = "") {
  vocabulary::RecordBytes r{};
  SetFieldText(r, vocabulary::kWord, word);
  SetFieldText(r, vocabulary::kTranscription, transcription);
  SetFieldText(r, vocabulary::kTranslation, translation);
  return std::string(reinterpret_cast<const char*>(r.data()), r.size());
}

inline std::string VocFile(const std::vector<std::string>& words) {
  std::string bytes;
  for (const auto& w : words) bytes += VocRecord(w, "", "t " + w);
  return bytes;
}

class VocabularyFixture : public ::testing::Test {
 protected:
  VocabularyFixture()
      : table_(
            settings_, dir_.path(), [this](const std::string& m) { messages_.push_back(m); },
            [this](const VocabularyTable::ReplaceQuery& query) {
              questions_.push_back(query.backupPath.empty() ? query.path : query.backupPath);
              const bool yes = !answers_.empty() && answers_.front();
              if (!answers_.empty()) answers_.pop_front();
              return yes;
            }) {}

  std::vector<std::string> Words() const {
    std::vector<std::string> words;
    for (int i = 0; i < table_.VocabularyCount(); ++i) words.emplace_back(table_.Word(i));
    return words;
  }
  void Add(const std::vector<std::string>& words) {
    for (const auto& w : words) table_.AddVocabularyEntry(w, "", "t " + w);
  }
  // Loads Data/name as the active vocabulary.
  bool LoadFile(const std::string& name, const std::string& bytes) {
    dir_.WriteFile("Data/" + name, bytes);
    settings_.Set(Settings::kVocabularyPath, dir_.Data(name));
    return table_.LoadVocabulary();
  }

  TempDir dir_;
  Settings settings_;
  std::vector<std::string> messages_;
  // The files whose entries the table asked to replace (the file, or the
  // backup when only that holds entries), and the answers given (no once
  // they run out).
  std::vector<std::string> questions_;
  std::deque<bool> answers_;
  VocabularyTable table_;
};

}  // namespace zelto::test
