// The vocabulary's files: the record layout, loading and its failures, the
// backup, and writes that fail.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "VocabularyFixture.h"

namespace zelto {
namespace {

using test::VocabularyFixture;
using test::VocFile;
using test::VocRecord;
using Texts = std::vector<std::string>;

std::string Numbered(int count) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(count) * 203);
  char word[16];
  for (int i = 0; i < count; ++i) {
    std::snprintf(word, sizeof word, "w%06d", i);
    bytes += VocRecord(word);
  }
  return bytes;
}

using VocabularyFiles = VocabularyFixture;

TEST_F(VocabularyFiles, RecordsHoldLengthBytesTextsAndZeros) {
  settings_.Set(Settings::kVocabularyPath, dir_.Data("Mine.voc"));
  table_.AddVocabularyEntry("bank", "b{Nk", "\xE1\xE5\xF0\xE5\xE3\r\n\xE1\xE0\xED\xEA");
  ASSERT_TRUE(table_.SaveVocabulary());
  const std::string file = dir_.ReadFile("Data/Mine.voc");
  std::string expected(203, '\0');
  expected.replace(0, 5, "\x04" "bank");
  expected.replace(37, 5, "\x04" "b{Nk");
  expected.replace(74, 12, "\x0B\xE1\xE5\xF0\xE5\xE3\r\n\xE1\xE0\xED\xEA");
  EXPECT_EQ(file, expected);
  EXPECT_FALSE(table_.VocabularyModified);
}

TEST_F(VocabularyFiles, LengthBytesAboveTheRoomReadAsTheRoomAndGarbageIsNotWritten) {
  std::string record(203, '\x7F');
  record[0] = '\xC8';   // 200 for a room of 36
  record[37] = '\x02';  // two bytes, then garbage
  record[74] = '\xFF';  // 255 for a room of 128
  ASSERT_TRUE(LoadFile("Odd.voc", record + VocRecord("zz")));
  EXPECT_EQ(table_.Word(0), std::string(36, '\x7F'));
  EXPECT_EQ(table_.Transcription(0), "\x7F\x7F");
  EXPECT_EQ(table_.Translation(0), std::string(128, '\x7F'));

  std::string expected = record;
  expected[0] = 36;
  expected[74] = '\x80';
  expected.replace(40, 34, std::string(34, '\0'));
  EXPECT_EQ(table_.SaveBytes().substr(0, 203), expected);
  EXPECT_EQ(dir_.ReadFile("Data/Odd.bak"), table_.SaveBytes());
}

TEST_F(VocabularyFiles, LoadTakesEveryRecordAsItStandsAndBacksUp) {
  // Out of order, a duplicate and an empty word: kept as the file has them.
  const std::string file = VocFile({"cat", "apple", "", "Cat"});
  ASSERT_TRUE(LoadFile("Mine.voc", file));
  EXPECT_EQ(Words(), (Texts{"cat", "apple", "", "Cat"}));
  EXPECT_EQ(table_.VocabularyName, "Mine");
  EXPECT_EQ(table_.HeaderLabel(), "Mine - 4 wd.");
  EXPECT_FALSE(table_.VocabularyModified);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(dir_.ReadFile("Data/Mine.bak"), file);
  EXPECT_TRUE(table_.SaveVocabulary());  // not modified: nothing written
  EXPECT_EQ(dir_.ReadFile("Data/Mine.voc"), file);

  // The backup keeps the vocabulary as it was opened, whatever is saved.
  table_.AddVocabularyEntry("dog", "", "");
  ASSERT_TRUE(table_.SaveVocabulary());
  EXPECT_EQ(dir_.ReadFile("Data/Mine.voc"), table_.SaveBytes());
  EXPECT_EQ(dir_.ReadFile("Data/Mine.bak"), file);
  ASSERT_TRUE(table_.LoadVocabulary());
  EXPECT_EQ(dir_.ReadFile("Data/Mine.bak"), table_.SaveBytes());
}

TEST_F(VocabularyFiles, TheLargestFileLoads) {
  ASSERT_TRUE(LoadFile("Big.voc", Numbered(50001)));
  EXPECT_EQ(table_.VocabularyCount(), 50001);
  EXPECT_EQ(table_.AddVocabularyEntry("new", "", "").outcome, AddOutcome::Ignored);
  EXPECT_EQ(table_.LookUpVocabulary("w050000").position, 50000);
}

TEST_F(VocabularyFiles, FirstStartWithoutFilesUsesThePlaceholdersAndWritesThem) {
  EXPECT_FALSE(table_.LoadVocabulary());
  EXPECT_EQ(messages_, Texts{"Cannot open Vocabulary"});
  EXPECT_EQ(Words(), (Texts{"a", "b", "c"}));
  EXPECT_EQ(table_.Translation(1), "second letter of alphabet");
  EXPECT_EQ(settings_[Settings::kVocabularyPath], dir_.Data("User.voc"));
  EXPECT_EQ(table_.HeaderLabel(), "User - 3 wd.");
  EXPECT_TRUE(table_.VocabularyModified);
  EXPECT_EQ(dir_.ReadFile("Data/User.bak").size(), 609u);
  ASSERT_TRUE(table_.SaveVocabulary());
  EXPECT_EQ(dir_.ReadFile("Data/User.voc"), table_.SaveBytes());
  EXPECT_EQ(table_.SaveBytes().size(), 609u);
}

// Each file that cannot be taken whole is refused and left as it was; the
// learner's default files are not replaced by the placeholders either.
TEST_F(VocabularyFiles, RefusedFilesStayAsTheyWereAndSoDoTheDefaultFiles) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"Empty.voc", ""},
      {"Short.voc", VocFile({"a", "b"}) + std::string(94, 'x')},  // 500 bytes
      {"Huge.voc", Numbered(50002)},
  };
  const std::string userFile = VocFile({"mine"});
  dir_.WriteFile("Data/User.voc", userFile);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.clear();
    EXPECT_FALSE(LoadFile(c.name, c.bytes));
    EXPECT_EQ(messages_, Texts{"Cannot open Vocabulary"});
    EXPECT_EQ(Words(), (Texts{"a", "b", "c"}));
    EXPECT_EQ(settings_[Settings::kVocabularyPath], dir_.Data("User.voc"));
    EXPECT_FALSE(table_.VocabularyModified);
    EXPECT_TRUE(table_.SaveVocabulary());
    EXPECT_EQ(dir_.ReadFile(std::string("Data/") + c.name), c.bytes);
    EXPECT_EQ(dir_.ReadFile("Data/User.voc"), userFile);
    EXPECT_FALSE(dir_.Exists("Data/User.bak"));
  }
  // A folder in the vocabulary's place, and a missing file.
  std::filesystem::create_directory(dir_.Data("Folder.voc"));
  for (const char* name : {"Folder.voc", "Missing.voc"}) {
    settings_.Set(Settings::kVocabularyPath, dir_.Data(name));
    EXPECT_FALSE(table_.LoadVocabulary()) << name;
    EXPECT_FALSE(table_.VocabularyModified);
  }
  EXPECT_FALSE(dir_.Exists("Data/User.bak"));

  // The learner's first change makes the table worth saving.
  table_.AddVocabularyEntry("d", "", "");
  ASSERT_TRUE(table_.SaveVocabulary());
  EXPECT_EQ(Words(), (Texts{"a", "b", "c", "d"}));
  EXPECT_EQ(dir_.ReadFile("Data/User.voc"), table_.SaveBytes());
}

TEST_F(VocabularyFiles, ADamagedDefaultFileOrABackupAloneIsKeptToo) {
  const std::string damaged = VocFile({"mine"}) + "x";
  EXPECT_FALSE(LoadFile("User.voc", damaged));
  EXPECT_FALSE(table_.VocabularyModified);
  EXPECT_TRUE(table_.SaveVocabulary());
  EXPECT_EQ(dir_.ReadFile("Data/User.voc"), damaged);
  EXPECT_FALSE(dir_.Exists("Data/User.bak"));

  std::filesystem::remove(dir_.Data("User.voc"));
  dir_.WriteFile("Data/User.bak", VocFile({"kept"}));
  EXPECT_FALSE(table_.LoadVocabulary());
  EXPECT_FALSE(table_.VocabularyModified);
  EXPECT_EQ(dir_.ReadFile("Data/User.bak"), VocFile({"kept"}));
}

TEST_F(VocabularyFiles, AFailedWriteIsReportedAndLeavesThePreviousFile) {
  // A vocabulary the learner made read-only is not replaced.
  const std::string name = "Locked.voc";
  const std::string previous = VocFile({"old"});
  dir_.WriteFile("Data/" + name, previous);
  ASSERT_EQ(chmod(dir_.Data(name).c_str(), 0444), 0);
  settings_.Set(Settings::kVocabularyPath, dir_.Data(name));
  table_.AddVocabularyEntry("new", "", "");
  EXPECT_FALSE(table_.SaveVocabulary());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find(dir_.Data(name)), std::string::npos);
  EXPECT_NE(messages_[0].find("Permission denied"), std::string::npos);
  EXPECT_TRUE(table_.VocabularyModified);
  EXPECT_EQ(dir_.ReadFile("Data/" + name), previous);

  // A missing folder; the backup's failure names the backup.
  messages_.clear();
  settings_.Set(Settings::kVocabularyPath, dir_.path() + "/Gone/Words.voc");
  EXPECT_FALSE(table_.SaveVocabulary());
  EXPECT_FALSE(table_.BackupVocabulary());
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_NE(messages_[0].find("/Gone/Words.voc: No such file"), std::string::npos);
  EXPECT_NE(messages_[1].find("/Gone/Words.bak: No such file"), std::string::npos);
  EXPECT_TRUE(table_.VocabularyModified);

  // Creating another vocabulary stops when the old one cannot be saved.
  messages_.clear();
  EXPECT_FALSE(table_.CreateVocabulary("Next", false));
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_EQ(Words(), Texts{"new"});
  EXPECT_EQ(settings_[Settings::kVocabularyPath], dir_.path() + "/Gone/Words.voc");
}

TEST_F(VocabularyFiles, LoadBytesRefusesPartialAndOversizedContentAndKeepsTheTable) {
  table_.AddVocabularyEntry("kept", "", "");
  for (const std::size_t size : {std::size_t{0}, std::size_t{202}, std::size_t{204}, std::size_t{50002} * 203}) {
    EXPECT_FALSE(table_.LoadBytes(std::string(size, '\x01'))) << size;
    EXPECT_EQ(Words(), Texts{"kept"});
  }
}

// The backup is a second name for the file just loaded. Loading the same
// file again (the next start, when nothing was saved) leaves the two names
// as they were and nothing else beside them.
TEST_F(VocabularyFiles, LoadingAgainLeavesNoFileBesideTheVocabularyAndItsBackup) {
  const std::string file = VocFile({"apple", "bank"});
  ASSERT_TRUE(LoadFile("Mine.voc", file));
  for (int load = 0; load < 2; ++load) ASSERT_TRUE(table_.LoadVocabulary());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path() + "/Data")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Texts{"Mine.bak", "Mine.voc"}));
  EXPECT_EQ(dir_.ReadFile("Data/Mine.bak"), file);
}

}  // namespace
}  // namespace zelto
