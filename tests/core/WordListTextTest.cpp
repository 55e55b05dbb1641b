// The word list's plain text form: lines, file encodings, save names and
// adding the lines to a list.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/FileError.h"
#include "core/store/WordListText.h"
#include "TempDir.h"

namespace zelto::wordlisttext {
namespace {

using test::TempDir;

// Windows-1251 bytes of a UTF-8 literal.
AnsiString A(std::string_view utf8) { return cp1251::Encode(utf8).text; }

// The middle field, the transcription, is left out of the line. The blanks around = stay even when
// the translation is empty, so the second line ends in two blanks.
TEST(WordListTextLine, ExportSeparatesWordAndTranslationByTwoBlanksEachSide) {
  EXPECT_EQ(ExportLine({"cat", "k&t", A("кошка")}), "cat  =  " + A("кошка"));
  EXPECT_EQ(ExportLine({"cat", "", ""}), "cat  =  ");
}

// A line yields an entry when it holds an = and its first byte is not below a blank (0x20). The
// first = splits it and both sides are trimmed, so "a = b = c" gives "a" and "b = c". The Cyrillic
// word begins with byte 0xB8, which is negative as a signed char and would wrongly fall below the
// blank, hence the unsigned comparison. An empty word is still an entry here; AddLines is what
// drops it.
TEST(WordListTextLine, EntryOfLineFollowsTheLineRule) {
  const struct {
    const char* name;
    std::string line;
    std::optional<LineEntry> entry;
  } cases[] = {
      {"exported line", "cat  =  " + A("кошка"), LineEntry{"cat", A("кошка")}},
      {"no blanks", "cat=dog", LineEntry{"cat", "dog"}},
      {"second = belongs to translation", "a = b = c", LineEntry{"a", "b = c"}},
      {"blanks trimmed both sides", "   big cat   =   dog   ", LineEntry{"big cat", "dog"}},
      {"empty translation", "cat =", LineEntry{"cat", ""}},
      {"= at start gives an empty word", "=cat", LineEntry{"", "cat"}},
      {"blank then = is above a blank", " = x", LineEntry{"", "x"}},
      {"high first byte compares unsigned", A("ёж") + "=" + A("hedgehog"), LineEntry{A("ёж"), "hedgehog"}},
      {"no =", "cat dog", std::nullopt},
      {"empty line", "", std::nullopt},
      {"single blank", " ", std::nullopt},
      {"tab start", "\tcat = dog", std::nullopt},
      {"control byte start", "\x1f" "cat = dog", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = EntryOfLine(c.line);
    // Fatal on purpose: if the two differ, the lines below would read through an empty optional.
    ASSERT_EQ(got.has_value(), c.entry.has_value());
    if (!got) continue;
    EXPECT_EQ(got->word, c.entry->word);
    EXPECT_EQ(got->translation, c.entry->translation);
  }
}

// The dot is looked for in the whole path, folders included. So "/home/me/my.words/list" is
// written without an extension, and a final dot as in "list." also counts.
TEST(WordListTextSaveName, TxtIsAppendedOnlyWhenThePathHasNoDotAnywhere) {
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"/home/me/list", "/home/me/list.txt"},
      {"/home/me/list.csv", "/home/me/list.csv"},
      {"/home/me/list.txt", "/home/me/list.txt"},
      {"/home/me/my.words/list", "/home/me/my.words/list"},
      {"/home/.hidden/list", "/home/.hidden/list"},
      {"list.", "list."},
      {"list", "list.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveName(c.chosen), c.written) << c.chosen;
}

// The list is built on the clock and takes its dates from it later, so clock_ must stay declared
// before list_: members are constructed in that order and destroyed in reverse.
class WordListTextList : public ::testing::Test {
 protected:
  WordListTextList() : clock_(46000.5), list_(clock_) {}

  void Add(std::string word, std::string transcription, std::string translation) {
    list_.AddEntry(0, word, transcription, translation);
  }

  TempDir dir_;
  FixedClock clock_;
  TVoc list_;
};

// "dog" is added first but "cat" is written first, because the list keeps its records in
// alphabetical order. The texts are held in Windows-1251 and become UTF-8 only on writing.
TEST_F(WordListTextList, ExportWritesUtf8LinesInRecordOrderEachEndedByCrLf) {
  Add("dog", "d0g", A("собака"));
  Add("cat", "k&t", A("кошка"));
  const std::string path = dir_.Data("out.txt");
  WriteLines(path, ExportLines(list_));
  EXPECT_EQ(dir_.ReadFile("Data/out.txt"), "cat  =  кошка\r\ndog  =  собака\r\n");
}

// Each line brings its own CR LF, so no lines means no bytes at all, not a lone line end.
TEST_F(WordListTextList, AnEmptyListWritesAnEmptyFile) {
  WriteLines(dir_.Data("out.txt"), ExportLines(list_));
  EXPECT_EQ(dir_.ReadFile("Data/out.txt"), "");
}

// Every imported word meets its equal in the list and replaces it, which still counts as added
// while the number of entries stays 2. A line carries only word and translation, so the
// transcription, scores and date start afresh.
TEST_F(WordListTextList, ImportingTheExportIntoTheSameListKeepsTextsAndEmptiesTheRest) {
  Add("cat", "k&t", A("кошка"));
  Add("dog", "d0g", A("собака"));
  // Entries count from 1. The scores are mostly nonzero so that their reset to zero can be seen.
  list_.SetScores(1, {3, 2, 1, 0, 4});
  list_.SetScores(2, {1, 1, 1, 1, 1});
  // Moving the clock and clearing Modified after the setup makes sure that the new date and the
  // flag checked below come from AddLines alone.
  clock_.Set(46010.5);
  list_.Modified = 0;

  const auto result = AddLines(list_, ExportLines(list_));
  EXPECT_EQ(result.added, 2);
  ASSERT_EQ(list_.EntryCount, 2);
  const struct {
    const char* word;
    AnsiString translation;
  } expected[] = {{"cat", A("кошка")}, {"dog", A("собака")}};
  for (std::uint16_t i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    const auto entry = list_.GetEntry(i);
    EXPECT_EQ(entry.word, expected[i - 1].word);
    EXPECT_EQ(entry.translation, expected[i - 1].translation);
    EXPECT_EQ(entry.transcription, "");
    EXPECT_EQ(list_.GetScores(i), (Scores{0, 0, 0, 0, 0}));
    EXPECT_EQ(list_.GetDate(i, 0), 46010.5);
  }
  EXPECT_EQ(list_.Modified, 1);
}

// "= dog", " = dog" and "  =  " parse to an entry whose word is empty; the other three give no
// entry at all. Both kinds are passed over, and since nothing was added Modified stays 0.
TEST_F(WordListTextList, LinesWithoutAnEntryOrWithAnEmptyWordAddNothing) {
  Add("cat", "", "x");
  list_.Modified = 0;
  const auto result = AddLines(list_, {"= dog", " = dog", "", "\tdog = x", "dog", "  =  "});
  EXPECT_EQ(result.added, 0);
  EXPECT_EQ(list_.EntryCount, 1);
  EXPECT_EQ(list_.Modified, 0);
}

// Three lines count as added though the list grows only from 1 to 3, as "BEE" replaces "bee" and
// clears its transcription. The final order is ant, bee, cat.
TEST_F(WordListTextList, NewWordsGoInAlphabeticalPlaceAndEqualWordsReplaceIgnoringCase) {
  Add("bee", "bi:", "old");
  const auto result = AddLines(list_, {"cat = a = b", "BEE = new", "ant=x"});
  EXPECT_EQ(result.added, 3);
  ASSERT_EQ(list_.EntryCount, 3);
  EXPECT_EQ(list_.GetEntry(1).word, "ant");
  EXPECT_EQ(list_.GetEntry(2).translation, "new");
  EXPECT_EQ(list_.GetEntry(2).transcription, "");
  EXPECT_EQ(list_.GetEntry(3).translation, "a = b");
}

// Only lines that hold an entry can be refused: "not an entry" has no = and is counted nowhere.
// The count of 2 shows that the loop carries on after the first refusal.
TEST_F(WordListTextList, AFullListRefusesEachNewLineAndGoesOn) {
  for (int i = 0; i < TVoc::kMaxEntries; ++i) Add("w" + std::to_string(1000 + i), "", "");
  const auto result = AddLines(list_, {"zz1 = a", "not an entry", "zz2 = b"});
  EXPECT_EQ(result.refused, 2);
  EXPECT_EQ(result.added, 0);
  EXPECT_EQ(list_.EntryCount, TVoc::kMaxEntries);
}

// CR LF is one line end, while CR or LF alone is one each, so "a=1\r\n\nb=2\r\rc=3" gives five
// lines, two of them empty. A line end at the close of the file adds no empty line. The byte order
// mark is dropped. The euro sign exists in Windows-1251 as 0x88; the two Japanese characters and é
// do not, so each becomes ? and replaced is 3.
TEST_F(WordListTextList, ReadAcceptsEitherEncodingAndEveryLineEnd) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<AnsiString> lines;
    std::size_t replaced;
  } cases[] = {
      {"UTF-8, CR LF", "cat  =  кошка\r\ndog = собака\r\n", {"cat  =  " + A("кошка"), "dog = " + A("собака")}, 0},
      {"UTF-8 with BOM, LF", "\xEF\xBB\xBF" "cat=кошка\n", {"cat=" + A("кошка")}, 0},
      {"Windows-1251, CR", "cat=\xEA\xEE\xF8\xEA\xE0\rdog=x", {"cat=" + A("кошка"), "dog=x"}, 0},
      {"mixed ends keep empty lines", "a=1\r\n\nb=2\r\rc=3", {"a=1", "", "b=2", "", "c=3"}, 0},
      {"characters outside the code page", "sun = 日本\r\n€ = é\r\n", {"sun = ??", "\x88 = ?"}, 3},
      {"empty file", "", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir_.WriteFile("Data/in.txt", c.bytes);
    const auto read = ReadLines(dir_.Data("in.txt"));
    EXPECT_EQ(read.lines, c.lines);
    EXPECT_EQ(read.replaced, c.replaced);
  }
}

TEST_F(WordListTextList, FilesThatCannotBeReadOrWrittenAreErrorsNamingTheFile) {
  const std::string missing = dir_.Data("missing.txt");
  try {
    ReadLines(missing);
    ADD_FAILURE() << "read a missing file";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
  }
  // On Linux a folder can be opened for reading and fails only at the read itself, so that step
  // needs its own error or a folder would pass for an empty file.
  EXPECT_THROW(ReadLines(dir_.path()), FileError);  // a folder

  dir_.WriteFile("Data/plain", "x");
  // "plain" is a file, so no path can exist below it and the write must fail. The last check makes
  // sure the failed attempt left its content alone.
  const std::string blocked = dir_.Data("plain") + "/out.txt";  // below a file
  try {
    WriteLines(blocked, {"cat  =  dog"});
    ADD_FAILURE() << "wrote below a file";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(blocked), std::string::npos) << e.what();
  }
  EXPECT_EQ(dir_.ReadFile("Data/plain"), "x");
}

}  // namespace
}  // namespace zelto::wordlisttext
