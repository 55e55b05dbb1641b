// The vocabulary table: ordering, insertion, deletion, lookup, creation and
// the header label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VocabularyFixture.h"
#include "core/vocabulary/WordOrder.h"

namespace zelto {
namespace {

using test::VocabularyFixture;
using Texts = std::vector<std::string>;

// Each pair is compared in both directions, so the test also pins that swapping the arguments
// flips the sign, as sorting and searching by this order require.
TEST(VocabularyWordOrder, FoldsCaseAndPutsSignsAndCyrillicAfterLatin) {
  struct Case {
    std::string a, b;
    int sign;
  };
  // The rows with a small z matter most: by byte value "\", "]", "^", "_" and "`" come before "z"
  // (0x5C to 0x60 against 0x7A), yet they must sort after it. "ab c" before "ab(c" is what places
  // phrases such as "bank account" between "bank" and "bank(city)".
  const Case cases[] = {
      {"Bank", "bank", 0},
      {"\xC0\xA8", "\xE0\xB8", 0},  // Cyrillic capitals fold, Ё included
      {"a", "ab", -1},              // a prefix comes first
      {"9", "a", -1},
      {" b", "a", -1},
      {"ab c", "ab(c", -1},
      {"Z", "[", -1},
      {"z", "\\", -1},
      {"z", "]", -1},
      {"z", "^", -1},
      {"Z", "_", -1},
      {"z", "`", -1},
      {"z", "{", -1},
      {"z", "~", -1},
      {"zzz", "\xE0", -1},  // Cyrillic after Latin
      {"\xB8", "\xFF", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " vs " + c.b);
    const int ab = WordOrder(c.a, c.b);
    // Only the sign of WordOrder counts; the subtraction turns a result of any size into -1, 0 or
    // 1.
    EXPECT_EQ((ab > 0) - (ab < 0), c.sign);
    const int ba = WordOrder(c.b, c.a);
    EXPECT_EQ((ba > 0) - (ba < 0), -c.sign);
  }
}

TEST(VocabularyWordOrder, CutWordIsTheTrimmedTextBeforeTheFirstParenthesis) {
  // " (note)" leaves an empty cut word, and "x (a) (b)" shows that the first parenthesis cuts, as
  // the last would leave "x (a)".
  const std::pair<std::string, std::string> cases[] = {
      {"bank (river)", "bank"}, {"ab c", "ab c"}, {"ab(c", "ab"}, {" (note)", ""}, {"x (a) (b)", "x"}};
  for (const auto& [word, cut] : cases) EXPECT_EQ(vocabulary::CutWord(word), cut) << word;
}

using VocabularyTableTest = VocabularyFixture;

// Counting, looking up and deleting must work on a table that has no storage yet, without creating
// it; here only the load does.
TEST_F(VocabularyTableTest, NothingBigIsAllocatedBeforeFirstUse) {
  EXPECT_FALSE(table_.IsAllocated());
  EXPECT_EQ(table_.VocabularyCount(), 0);
  EXPECT_FALSE(table_.LookUpVocabulary("a").done);
  EXPECT_EQ(table_.DeleteVocabularyEntry(0).removed, false);
  // A delete on the unallocated table leaves the flag clear, whereas on a filled table even an
  // out-of-range delete sets it.
  EXPECT_FALSE(table_.VocabularyModified);
  EXPECT_FALSE(table_.IsAllocated());
  table_.LoadVocabulary();
  EXPECT_TRUE(table_.IsAllocated());
}

TEST_F(VocabularyTableTest, InsertsInWordOrderAndSameWordOverwrites) {
  table_.VocabularyName = "User";
  Add({"cat", "apple", "[x]", "\xE0\xE1", "bank"});
  EXPECT_EQ(Words(), (Texts{"apple", "bank", "cat", "[x]", "\xE0\xE1"}));
  EXPECT_EQ(table_.HeaderLabel(), "User - 5 wd.");

  // Trimmed and case-folded, "  Bank " equals "bank", so row 1 is overwritten and the count stays
  // 5. The stored word takes the new spelling.
  const auto replaced = table_.AddVocabularyEntry("  Bank ", "b{Nk", "\xE1\xE5\xF0\xE5\xE3");
  EXPECT_EQ(replaced.outcome, AddOutcome::Replaced);
  EXPECT_EQ(replaced.index, 1);
  EXPECT_EQ(table_.VocabularyCount(), 5);
  EXPECT_EQ(table_.Entry(1), (VocabularyEntry{"Bank", "b{Nk", "\xE1\xE5\xF0\xE5\xE3"}));
  EXPECT_EQ(table_.VocabularyIndex, 1);
  EXPECT_TRUE(table_.VocabularyModified);
}

TEST_F(VocabularyTableTest, InsertionSelectsAndScrollsToTheRowBefore) {
  struct Case {
    std::string word;
    int index, topLine;
  };
  Add({"b", "d", "f"});
  // The cases run on one growing table, so their order matters: "a" makes it a b d f, "c" then
  // lands in row 2, "bb" pushes "c" to row 3, and "z" ends up in row 6. "A" overwrites "a". The
  // top line is the index minus one from row 2 on, and -1 for rows 0 and 1.
  const Case cases[] = {{"a", 0, -1}, {"c", 2, 1}, {"bb", 2, 1}, {"z", 6, 5}, {"A", 0, -1}, {"aa", 1, -1}};
  for (const auto& c : cases) {
    const auto r = table_.AddVocabularyEntry(c.word, "", "");
    EXPECT_EQ(r.index, c.index) << c.word;
    EXPECT_EQ(r.topLine, c.topLine) << c.word;
  }
}

TEST_F(VocabularyTableTest, TextLengthsAreCheckedAfterTrimming) {
  const std::string w35(35, 'w'), t35(35, 't'), r125(125, 'r');
  struct Case {
    std::string word, transcription, translation;
    AddOutcome outcome;
  };
  // The first row fills all three fields to their limits of 35, 35 and 125 characters, with
  // surrounding blanks that must not count. The next three exceed one limit each by a single
  // character. A word that is blank after trimming is ignored without a message, even when the
  // other fields have text.
  const Case cases[] = {
      {"  " + w35 + "\t", " " + t35 + "\t", " " + r125 + " ", AddOutcome::Inserted},
      {w35 + "w", "", "", AddOutcome::TooLong},
      {"x", t35 + "t", "", AddOutcome::TooLong},
      {"y", "", r125 + "r", AddOutcome::TooLong},
      {" \t ", "", "", AddOutcome::Ignored},
      {"", "t", "r", AddOutcome::Ignored},
  };
  for (const auto& c : cases) {
    messages_.clear();
    const auto r = table_.AddVocabularyEntry(c.word, c.transcription, c.translation);
    EXPECT_EQ(r.outcome, c.outcome) << c.word;
    EXPECT_EQ(messages_, c.outcome == AddOutcome::TooLong ? Texts{"Сократите длину фразы!"} : Texts{});
  }
  // Only the first case got in; a refused or ignored entry leaves no partial row.
  ASSERT_EQ(table_.VocabularyCount(), 1);
  EXPECT_EQ(table_.Entry(0), (VocabularyEntry{w35, t35, r125}));
}

TEST_F(VocabularyTableTest, DeletionSelectsTheNextRowOrTheNewLastAndSaysWords) {
  struct Case {
    int selected;
    Texts after;
    int select;
  };
  // With three rows, deleting row 2 leaves rows 0 and 1, so the selection falls back to 1;
  // deleting row 1 keeps 1, where "c" has moved up. Indexes 3 and -1 lie just outside the table
  // and remove nothing.
  const Case cases[] = {
      {2, {"a", "b"}, 1},
      {1, {"a", "c"}, 1},
      {0, {"b", "c"}, 0},
      {3, {"a", "b", "c"}, -1},
      {-1, {"a", "b", "c"}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    table_.CreateVocabulary("User", false);  // one entry "a"
    Add({"b", "c"});
    table_.VocabularyModified = false;
    const auto r = table_.DeleteVocabularyEntry(c.selected);
    EXPECT_EQ(Words(), c.after);
    EXPECT_EQ(r.select, c.select);
    EXPECT_EQ(r.removed, c.after.size() == 2);
    // The flag was cleared just before the delete, so this holds for the refused deletes as well.
    EXPECT_TRUE(table_.VocabularyModified);
    EXPECT_EQ(table_.HeaderLabel(), r.removed ? "User - 2 words" : "User - 3 wd.");
    // The lookup sees the table as it is now.
    EXPECT_EQ(table_.LookUpVocabulary(c.after[1]).position, 1);
  }
}

TEST_F(VocabularyTableTest, DeletingTheOnlyEntryLeavesAnEmptyTableThatSavesAsA) {
  table_.CreateVocabulary("Solo", false);
  const auto r = table_.DeleteVocabularyEntry(0);
  EXPECT_TRUE(r.removed);
  EXPECT_EQ(r.select, -1);
  EXPECT_EQ(table_.VocabularyCount(), 0);
  EXPECT_EQ(table_.DeleteVocabularyEntry(0).removed, false);
  // Read after the deletions, so the difference below can come only from the save, which puts the
  // placeholder entry "a" into the table as well as into the file.
  const auto revision = table_.Revision();
  ASSERT_TRUE(table_.SaveVocabulary());
  EXPECT_EQ(dir_.ReadFile("Data/Solo.voc"), test::VocRecord("a", "", "first letter of alphabet"));
  EXPECT_EQ(Words(), Texts{"a"});
  EXPECT_NE(table_.Revision(), revision);
}

TEST_F(VocabularyTableTest, LookupSelectsTheEntryBeforeTheInsertionPointUnlessExact) {
  struct Case {
    Texts table;
    std::string key;
    int position;
  };
  const Texts fruit = {"apple", "avocado", "bank", "cat"};
  // "ban" would be inserted at row 2 and steps back to 1. "bank" matches "bank (river)" through
  // its cut word and so stays at row 2, and the unfinished "bank (" does too.
  const Case cases[] = {
      {fruit, "ban", 1},
      {fruit, "bank", 2},
      {fruit, " BANK\t", 2},
      {fruit, "a", 0},
      {fruit, "zzz", 2},  // clamped to cat, then one back
      {fruit, "", 0},
      {{"apple", "bank", "cat"}, "ban", 1},  // row 1 never steps back
      {{"apple", "bank (river)", "cat", "dog"}, "bank", 1},
      {{"apple", "avocado", "bank (river)", "cat"}, "bank", 2},
      {{"apple", "avocado", "bank (river)", "cat"}, "bank (", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    table_.CreateVocabulary("V", false);
    // A created vocabulary starts with the entry "a", which would shift the expected positions by
    // one.
    table_.DeleteVocabularyEntry(0);
    Add(c.table);
    const auto r = table_.LookUpVocabulary(c.key);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.position, c.position);
  }
}

// "bank(city)" and "bank(money)" share the cut word "bank", which is below
// the phrases between them: the lookup must follow the insertion of one and
// the deletion of the other, and must never meet the deleted entry's record.
TEST_F(VocabularyTableTest, LookupFollowsAnInsertAndADeleteOfEntriesWithTheSameCutWord) {
  table_.CreateVocabulary("V", false);
  table_.DeleteVocabularyEntry(0);
  Add({"apple", "bank", "bank account", "bank holiday", "bank manager", "bank(money)", "cat", "dog", "egg"});
  table_.AddVocabularyEntry("bank(city)", "", "");
  // The insert put "bank(city)" in row 5 and moved "bank(money)" to row 6, the row deleted here.
  ASSERT_TRUE(table_.DeleteVocabularyEntry(6).removed);
  ASSERT_EQ(Words(), (Texts{"apple", "bank", "bank account", "bank holiday", "bank manager", "bank(city)", "cat",
                            "dog", "egg"}));
  // "bank manager" stands in row 4 but gives 5: the cut word of "bank(city)" in row 5 is still
  // below the key, so the insertion point is row 6 and the lookup steps back one. "zz" is clamped
  // to row 8 and steps back to 7.
  const std::pair<std::string, int> cases[] = {
      {"apple", 0}, {"a", 0}, {"b", 1}, {"bank", 1}, {"bank manager", 5}, {"cat", 6}, {"zz", 7}};
  for (const auto& [key, position] : cases) {
    EXPECT_EQ(table_.LookUpVocabulary(key).position, position) << key;
  }
}

TEST_F(VocabularyTableTest, LookupScrollsOneAboveFromRowFiveOnAndNeedsTwoEntries) {
  table_.CreateVocabulary("V", false);
  EXPECT_FALSE(table_.LookUpVocabulary("a").done);
  // The entry "a" stays in row 0, so "e" is row 4 and is its own top line, while "f" in row 5 and
  // "g" in row 6 get the row above.
  Add({"b", "c", "d", "e", "f", "g"});
  EXPECT_EQ(table_.LookUpVocabulary("e").topLine, 4);
  EXPECT_EQ(table_.LookUpVocabulary("f").topLine, 4);
  EXPECT_EQ(table_.LookUpVocabulary("g").topLine, 5);
}

TEST_F(VocabularyTableTest, CreateSwitchesToANewFileWithOrWithoutTheEntries) {
  settings_.Set(Settings::kVocabularyPath, dir_.Data("User.voc"));
  Add({"bank", "cat"});
  ASSERT_TRUE(table_.CreateVocabulary("Travel", false));
  // The old table was saved to its own file first.
  EXPECT_EQ(dir_.ReadFile("Data/User.voc"), test::VocFile({"bank", "cat"}));
  EXPECT_EQ(Words(), Texts{"a"});
  EXPECT_EQ(table_.HeaderLabel(), "Travel - 1 wd.");
  EXPECT_EQ(table_.VocabularyName, "Travel");
  EXPECT_EQ(settings_[Settings::kVocabularyPath], dir_.Data("Travel.voc"));
  EXPECT_EQ(table_.VocabularyIndex, 0);
  // Creating only switches the table, name and path; the file appears with the first save.
  EXPECT_FALSE(dir_.Exists("Data/Travel.voc"));
  EXPECT_FALSE(table_.VocabularyExists("Travel"));
  ASSERT_TRUE(table_.SaveVocabulary());
  EXPECT_EQ(dir_.ReadFile("Data/Travel.voc").size(), 203u);
  EXPECT_TRUE(table_.VocabularyExists("Travel"));

  Add({"dog"});
  ASSERT_TRUE(table_.CreateVocabulary("Copy", true));
  EXPECT_EQ(Words(), (Texts{"a", "dog"}));
  EXPECT_EQ(table_.HeaderLabel(), "Copy - 2 wd.");
  ASSERT_TRUE(table_.SaveVocabulary());
  // "dog" was added after Travel.voc was last saved explicitly, so equal files show that creating
  // the copy first saved the old table.
  EXPECT_EQ(dir_.ReadFile("Data/Copy.voc"), dir_.ReadFile("Data/Travel.voc"));
}

TEST_F(VocabularyTableTest, CreateRefusesNamesThatAreNoPlainFileName) {
  settings_.Set(Settings::kVocabularyPath, dir_.Data("User.voc"));
  table_.VocabularyName = "User";
  Add({"bank"});
  // The last name is too long only with its extension: 252 characters plus ".voc" make 256, one
  // above the usual file name limit of 255.
  for (const std::string& name : Texts{"", ".", "..", "a/b", "a\\b", "x\ty", std::string(252, 'n')}) {
    messages_.clear();
    EXPECT_FALSE(table_.CreateVocabulary(name, false)) << name;
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("Cannot create the vocabulary"), std::string::npos);
    EXPECT_FALSE(table_.VocabularyExists(name));
  }
  EXPECT_EQ(Words(), Texts{"bank"});
  EXPECT_EQ(table_.VocabularyName, "User");
  EXPECT_EQ(settings_[Settings::kVocabularyPath], dir_.Data("User.voc"));
  EXPECT_FALSE(dir_.Exists("Data/User.voc"));  // the refused create saved nothing either
}

}  // namespace
}  // namespace zelto
