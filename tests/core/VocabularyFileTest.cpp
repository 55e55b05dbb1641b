// The vocabulary's files: the record layout, loading and its failures, the
// backup, and writes that fail.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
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

// The backup holds the vocabulary as it was loaded, whatever the .voc is (a
// file, a link, a chain of links) and whatever stood at the .bak before (a
// link to the vocabulary, a link to some other file, a second name of the
// vocabulary's file). Files that need no normalising get their backup as a
// second name of the file read; others get a written backup.
TEST_F(VocabularyFiles, TheBackupKeepsTheLoadedVocabularyWhateverTheLinks) {
  namespace fs = std::filesystem;
  enum class Voc { File, Link, Chain };
  enum class Bak { None, LinkToVoc, LinkElsewhere, HardLink };
  auto Relative = [this](const std::string& path) { return path.substr(dir_.path().size() + 1); };
  auto read = [&](const std::string& path) { return dir_.ReadFile(Relative(path)); };
  int n = 0;
  for (const Voc voc : {Voc::File, Voc::Link, Voc::Chain}) {
    for (const Bak bak : {Bak::None, Bak::LinkToVoc, Bak::LinkElsewhere, Bak::HardLink}) {
      for (const bool clean : {true, false}) {
        SCOPED_TRACE("voc " + std::to_string(static_cast<int>(voc)) + ", bak " +
                     std::to_string(static_cast<int>(bak)) + (clean ? ", clean" : ", to normalise"));
        const std::string folder = "c" + std::to_string(++n);
        std::string file = VocFile({"apple", "bank"});
        if (!clean) file[1 + 5] = 'x';  // a byte after "apple", not significant
        const std::string vocPath = dir_.path() + "/" + folder + "/Data/User.voc";
        const std::string real = voc == Voc::File ? vocPath : dir_.path() + "/" + folder + "/Real/target.voc";
        fs::create_directories(dir_.path() + "/" + folder + "/Data");
        dir_.WriteFile(folder + "/Real/other.txt", "other");
        dir_.WriteFile(Relative(real), file);
        if (voc == Voc::Link) fs::create_symlink("../Real/target.voc", vocPath);
        if (voc == Voc::Chain) {
          fs::create_symlink(real, vocPath + ".hop");
          fs::create_symlink("User.voc.hop", vocPath);
        }
        const std::string bakPath = dir_.path() + "/" + folder + "/Data/User.bak";
        if (bak == Bak::LinkToVoc) fs::create_symlink("User.voc", bakPath);
        if (bak == Bak::LinkElsewhere) fs::create_symlink("../Real/other.txt", bakPath);
        if (bak == Bak::HardLink) fs::create_hard_link(real, bakPath);

        settings_.Set(Settings::kVocabularyPath, vocPath);
        messages_.clear();
        ASSERT_TRUE(table_.LoadVocabulary());
        const std::string loaded = table_.SaveBytes();
        EXPECT_EQ(loaded == file, clean);
        table_.AddVocabularyEntry("cat", "", "");
        ASSERT_TRUE(table_.SaveVocabulary());

        EXPECT_TRUE(messages_.empty());
        EXPECT_FALSE(fs::is_symlink(bakPath));
        EXPECT_EQ(read(bakPath), loaded);
        EXPECT_EQ(read(vocPath), table_.SaveBytes());
        EXPECT_EQ(read(real), table_.SaveBytes());
        EXPECT_EQ(voc != Voc::File, fs::is_symlink(vocPath));
        EXPECT_EQ(dir_.ReadFile(folder + "/Real/other.txt"), "other");
        for (const auto& entry : fs::directory_iterator(dir_.path() + "/" + folder + "/Data")) {
          EXPECT_EQ(entry.path().filename().string().find("tmp"), std::string::npos) << entry.path();
        }
      }
    }
  }
}

// A vocabulary that is a link to its own .bak cannot have a backup there: the
// next save goes to that file. The load says so and writes nothing.
TEST_F(VocabularyFiles, AVocabularyThatIsItsOwnBackupIsReportedAndLeftAlone) {
  std::string file = VocFile({"apple"});
  file[1 + 5] = 'x';
  dir_.WriteFile("Data/User.bak", file);
  std::filesystem::create_symlink("User.bak", dir_.Data("User.voc"));
  settings_.Set(Settings::kVocabularyPath, dir_.Data("User.voc"));
  ASSERT_TRUE(table_.LoadVocabulary());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find(dir_.Data("User.bak")), std::string::npos) << messages_[0];
  EXPECT_EQ(dir_.ReadFile("Data/User.bak"), file);
  table_.AddVocabularyEntry("cat", "", "");
  ASSERT_TRUE(table_.SaveVocabulary());
  EXPECT_EQ(dir_.ReadFile("Data/User.bak"), table_.SaveBytes());
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.Data("User.voc")));
}

TEST_F(VocabularyFiles, TheLargestFileLoads) {
  ASSERT_TRUE(LoadFile("Big.voc", Numbered(50001)));
  EXPECT_EQ(table_.VocabularyCount(), 50001);
  EXPECT_EQ(table_.AddVocabularyEntry("new", "", "").outcome, AddOutcome::Ignored);
  EXPECT_EQ(table_.LookUpVocabulary("w050000").position, 50000);
}

// No User.voc, or one of 0 bytes (it holds nothing to keep).
TEST_F(VocabularyFiles, FirstStartWithoutFilesUsesThePlaceholdersAndWritesThem) {
  for (const bool emptyFile : {false, true}) {
    SCOPED_TRACE(emptyFile ? "empty User.voc" : "no User.voc");
    std::filesystem::remove(dir_.Data("User.voc"));
    std::filesystem::remove(dir_.Data("User.bak"));
    if (emptyFile) dir_.WriteFile("Data/User.voc", "");
    messages_.clear();
    settings_.Set(Settings::kVocabularyPath, "0");
    EXPECT_FALSE(table_.LoadVocabulary());
    EXPECT_EQ(messages_, Texts{"Cannot open Vocabulary"});
    EXPECT_EQ(Words(), (Texts{"a", "b", "c"}));
    EXPECT_EQ(table_.Translation(1), "second letter of alphabet");
    EXPECT_EQ(settings_[Settings::kVocabularyPath], dir_.Data("User.voc"));
    EXPECT_EQ(table_.HeaderLabel(), "User - 3 wd.");
    EXPECT_TRUE(table_.VocabularyModified);
    EXPECT_EQ(dir_.ReadFile("Data/User.bak").size(), 609u);
    ASSERT_TRUE(table_.SaveVocabulary());
    EXPECT_TRUE(questions_.empty());
    EXPECT_EQ(dir_.ReadFile("Data/User.voc"), table_.SaveBytes());
    EXPECT_EQ(table_.SaveBytes().size(), 609u);
  }
}

// The name and the backup's path lose only the last extension; line 2 keeps
// the path loaded.
TEST_F(VocabularyFiles, ANameWithSeveralDotsLosesOnlyItsExtension) {
  const std::string file = VocFile({"apple"});
  ASSERT_TRUE(LoadFile("my.words.voc", file));
  EXPECT_EQ(table_.VocabularyName, "my.words");
  EXPECT_EQ(table_.HeaderLabel(), "my.words - 1 wd.");
  EXPECT_EQ(settings_[Settings::kVocabularyPath], dir_.Data("my.words.voc"));
  EXPECT_EQ(dir_.ReadFile("Data/my.words.bak"), file);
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

  // The learner's first change makes the table worth saving; it replaces
  // the learner's User.voc once the learner agrees.
  table_.AddVocabularyEntry("d", "", "");
  answers_ = {true};
  ASSERT_TRUE(table_.SaveVocabulary());
  EXPECT_EQ(questions_, Texts{dir_.Data("User.voc")});
  EXPECT_EQ(Words(), (Texts{"a", "b", "c", "d"}));
  EXPECT_EQ(dir_.ReadFile("Data/User.voc"), table_.SaveBytes());
}

// A table that is no copy of line 2's file (a load failed, or an import into
// a new vocabulary could not read its text) replaces that file, when it holds
// entries, only after a yes; a no keeps the file and does not ask again for
// the same changes. However the save comes: directly, or first thing when
// another vocabulary is created.
TEST_F(VocabularyFiles, ATableThatIsNoCopyOfItsFileReplacesEntriesOnlyAfterAYes) {
  enum class From { OtherFileFailed, OwnFileDamaged, ImportFailed };
  struct Case {
    const char* name;
    From from;
    bool userFile;  // Data/User.voc holds entries
    bool byCreate;  // the save comes from creating another vocabulary
    bool answer;
    bool asks;
  };
  const Case cases[] = {
      {"another file failed, no", From::OtherFileFailed, true, false, false, true},
      {"another file failed, yes", From::OtherFileFailed, true, false, true, true},
      {"another file failed, no User.voc", From::OtherFileFailed, false, false, false, false},
      {"User.voc damaged, no", From::OwnFileDamaged, true, false, false, true},
      {"another file failed, create, no", From::OtherFileFailed, true, true, false, true},
      {"another file failed, create, yes", From::OtherFileFailed, true, true, true, true},
      {"import into a new table failed, no", From::ImportFailed, true, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir_.Data("User.voc"));
    std::filesystem::remove(dir_.Data("User.bak"));
    std::filesystem::remove(dir_.Data("Travel.voc"));
    const std::string userFile = c.from == From::OwnFileDamaged ? VocFile({"mine"}) + "x" : VocFile({"mine"});
    if (c.userFile) dir_.WriteFile("Data/User.voc", userFile);
    if (c.from == From::ImportFailed) {
      ASSERT_TRUE(LoadFile("User.voc", userFile));
      table_.ImportVocabularyText(dir_.Data("missing.txd"), true);
    } else {
      settings_.Set(Settings::kVocabularyPath, dir_.Data(c.from == From::OwnFileDamaged ? "User.voc" : "Other.voc"));
      EXPECT_FALSE(table_.LoadVocabulary());
    }
    EXPECT_TRUE(table_.FromFailedLoad());
    EXPECT_EQ(table_.FileHoldsEntries(), c.userFile);
    table_.AddVocabularyEntry("d", "", "");
    const std::string table = table_.SaveBytes();
    questions_.clear();
    answers_ = {c.answer};
    if (c.byCreate) {
      ASSERT_TRUE(table_.CreateVocabulary("Travel", false));
      EXPECT_FALSE(table_.FromFailedLoad());
    } else {
      ASSERT_TRUE(table_.SaveVocabulary());
      EXPECT_EQ(table_.FromFailedLoad(), c.asks && !c.answer);
    }
    EXPECT_EQ(questions_, c.asks ? Texts{dir_.Data("User.voc")} : Texts{});
    const bool replaced = !c.asks || c.answer;
    EXPECT_EQ(dir_.ReadFile("Data/User.voc"), replaced ? table : userFile);
    EXPECT_FALSE(table_.SaveVocabulary() && table_.VocabularyModified);
    EXPECT_EQ(questions_.size(), c.asks ? 1u : 0u);  // the same changes are not asked about again
    if (!c.byCreate && !replaced) {
      // The table stays as it was; a new change asks anew.
      EXPECT_EQ(table_.SaveBytes(), table);
      table_.AddVocabularyEntry("e", "", "");
      EXPECT_TRUE(table_.SaveVocabulary());
      EXPECT_EQ(questions_.size(), 2u);
      EXPECT_EQ(dir_.ReadFile("Data/User.voc"), userFile);
    }
  }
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

// User.voc missing or empty while User.bak holds entries: a save of the
// placeholder table would let the next load back that file up over User.bak,
// so the table is saved only after a yes that names the backup.
TEST_F(VocabularyFiles, ABackupWithEntriesOutlivesTheNextLoadUnlessTheLearnerSaysYes) {
  const std::string backup = VocFile({"kept"});
  const struct {
    const char* name;
    bool emptyFile;  // User.voc is there with nothing in it
    bool answer;
  } cases[] = {{"missing, no", false, false}, {"missing, yes", false, true}, {"empty, no", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir_.Data("User.voc"));
    dir_.WriteFile("Data/User.bak", backup);
    if (c.emptyFile) dir_.WriteFile("Data/User.voc", "");
    settings_.Set(Settings::kVocabularyPath, "0");
    EXPECT_FALSE(table_.LoadVocabulary());
    table_.AddVocabularyEntry("d", "", "");
    questions_.clear();
    answers_ = {c.answer};
    ASSERT_TRUE(table_.SaveVocabulary());
    EXPECT_EQ(questions_, Texts{dir_.Data("User.bak")});
    EXPECT_FALSE(table_.VocabularyModified);

    const std::string saved = table_.SaveBytes();
    table_.LoadVocabulary();  // the next start
    EXPECT_EQ(dir_.ReadFile("Data/User.bak"), c.answer ? saved : backup);
    EXPECT_EQ(dir_.Exists("Data/User.voc"), c.answer || c.emptyFile);
  }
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

// A read ahead on another thread (the start's, for a vocabulary shown at
// start) is taken in only while line 2 still names its file, and the load
// then ends as a plain load would: messages, settings line 2 and a backup of
// what the table holds, even when the file changed after the read.
TEST_F(VocabularyFiles, AReadAheadIsTakenForTheFileLineTwoNamesAndEndsAsAPlainLoad) {
  auto readAhead = [this](const std::string& name) {
    std::unique_ptr<VocabularyTable::Prepared> prepared;
    std::thread reader([&] { prepared = VocabularyTable::Prepare(dir_.Data(name)); });
    reader.join();
    return prepared;
  };
  const std::string mine = VocFile({"bee", "ant"});
  dir_.WriteFile("Data/Mine.voc", mine);
  dir_.WriteFile("Data/Other.voc", VocFile({"owl"}));
  dir_.WriteFile("Data/Bad.voc", std::string(202, 'x'));

  {
    SCOPED_TRACE("the file line 2 names");
    settings_.Set(Settings::kVocabularyPath, dir_.Data("Mine.voc"));
    EXPECT_TRUE(table_.LoadVocabulary(readAhead("Mine.voc")));
    EXPECT_EQ(Words(), (Texts{"bee", "ant"}));
    EXPECT_EQ(table_.HeaderLabel(), "Mine - 2 wd.");
    EXPECT_FALSE(table_.VocabularyModified);
    EXPECT_FALSE(table_.FromFailedLoad());
    EXPECT_EQ(dir_.ReadFile("Data/Mine.bak"), mine);
  }
  {
    SCOPED_TRACE("line 2 moved on to another file meanwhile");
    auto prepared = readAhead("Mine.voc");
    settings_.Set(Settings::kVocabularyPath, dir_.Data("Other.voc"));
    EXPECT_TRUE(table_.LoadVocabulary(std::move(prepared)));
    EXPECT_EQ(Words(), Texts{"owl"});
    EXPECT_EQ(table_.HeaderLabel(), "Other - 1 wd.");
    EXPECT_EQ(dir_.ReadFile("Data/Other.bak"), VocFile({"owl"}));
  }
  {
    SCOPED_TRACE("the file replaced after the read");
    settings_.Set(Settings::kVocabularyPath, dir_.Data("Mine.voc"));
    auto prepared = readAhead("Mine.voc");
    dir_.WriteFile("Data/Mine.voc", VocFile({"newer", "file", "here"}));
    EXPECT_TRUE(table_.LoadVocabulary(std::move(prepared)));
    EXPECT_EQ(Words(), (Texts{"bee", "ant"}));
    EXPECT_EQ(dir_.ReadFile("Data/Mine.bak"), mine);
  }
  EXPECT_TRUE(messages_.empty());
  {
    SCOPED_TRACE("a damaged file");
    settings_.Set(Settings::kVocabularyPath, dir_.Data("Bad.voc"));
    EXPECT_FALSE(table_.LoadVocabulary(readAhead("Bad.voc")));
    EXPECT_EQ(messages_, Texts{"Cannot open Vocabulary"});
    EXPECT_EQ(Words(), (Texts{"a", "b", "c"}));
    EXPECT_EQ(settings_[Settings::kVocabularyPath], table_.DefaultPath());
    EXPECT_TRUE(table_.FromFailedLoad());
    EXPECT_EQ(dir_.ReadFile("Data/Bad.voc"), std::string(202, 'x'));
  }
}

TEST_F(VocabularyFiles, LoadBytesRefusesPartialAndOversizedContentAndKeepsTheTable) {
  table_.AddVocabularyEntry("kept", "", "");
  for (const std::size_t size : {std::size_t{0}, std::size_t{202}, std::size_t{204}, std::size_t{50002} * 203}) {
    EXPECT_FALSE(table_.LoadBytes(std::string(size, '\x01'))) << size;
    EXPECT_EQ(Words(), Texts{"kept"});
  }
}

}  // namespace
}  // namespace zelto
