// The word list store: file layout, ordering, limits and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/FileError.h"
#include "core/FileNames.h"
#include "GlsBuilder.h"
#include "TempDir.h"
#include "core/store/VocClassUnit.h"

namespace zelto {
namespace {

using test::GlsBuilder;
using test::TempDir;

constexpr double kToday = 46000.25;  // a fixed "now": day 46000, 06:00

// Gives each test an empty list in a temporary directory, with a fixed clock and its messages
// collected. The list is built from the clock and its callback fills messages_, so voc_ has to
// stay declared after both.
class WordListStore : public ::testing::Test {
 protected:
  WordListStore() : clock_(kToday), voc_(clock_, [this](const std::string& m) { messages_.push_back(m); }) {
    voc_.BaseDir = dir_.path();
  }

  // Takes the texts by value because AddEntry writes the trimmed texts back into its arguments;
  // the copies let tests pass literals.
  std::uint16_t Add(std::string word, std::string transcription = "", std::string translation = "") {
    return voc_.AddEntry(0, word, transcription, translation);
  }
  // Entries are numbered from 1, so the loop includes EntryCount.
  std::vector<std::string> Words() const {
    std::vector<std::string> words;
    for (std::uint16_t i = 1; i <= voc_.EntryCount; ++i) words.push_back(voc_.GetEntry(i).word);
    return words;
  }
  // Writes the bytes where the store looks for a list of this name, Data/<name>.gls under BaseDir,
  // and loads them. ListName stays set, so a later SaveToFile goes to the same file.
  bool Load(const std::string& name, const std::string& bytes) {
    dir_.WriteFile("Data/" + name + ".gls", bytes);
    voc_.ListName = name;
    return voc_.LoadFromFile();
  }

  TempDir dir_;
  FixedClock clock_;
  std::vector<std::string> messages_;
  TVoc voc_;
};

TEST_F(WordListStore, EmptyListIsOneHeaderRecordWithLanguagesReversed) {
  voc_.ListName = "Verbs";
  voc_.Language1 = "En";
  voc_.Language2 = "Ru";
  voc_.SaveToFile();

  const std::string file = dir_.ReadFile("Data/Verbs.gls");
  ASSERT_EQ(file.size(), 456u);
  // Each text is a length byte followed by room for 128 characters, so the three texts of a record
  // begin at 0, 129 and 258. The second language comes first in the file.
  EXPECT_EQ(file.substr(0, 7), std::string("\x06Zelto5"));
  EXPECT_EQ(file.substr(129, 3), std::string("\x02Ru"));
  // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
  // the escape.
  EXPECT_EQ(file.substr(258, 3), std::string("\x02" "En"));
  EXPECT_EQ(file[432], 0);

  // Emptied first, so that the values checked below can only come from the file.
  voc_.Language1 = voc_.Language2 = "";
  ASSERT_TRUE(voc_.LoadFromFile());
  EXPECT_EQ(voc_.EntryCount, 0);
  EXPECT_EQ(voc_.Language1, "En");
  EXPECT_EQ(voc_.Language2, "Ru");
}

TEST_F(WordListStore, InsertsInCaseInsensitiveOrderAndReplacesEqualWord) {
  EXPECT_EQ(Add("apple"), 1);
  EXPECT_EQ(Add("cherry"), 2);
  EXPECT_EQ(Add("Banana"), 2);
  EXPECT_EQ(Words(), (std::vector<std::string>{"apple", "Banana", "cherry"}));

  // Scores are set so that the replacement has something to reset: an equal word counts as a new
  // entry, and its scores and level start again at 0.
  voc_.SetScores(1, {3, 3, 3, 3, 3});
  EXPECT_EQ(Add("APPLE", "'Apl", "yabloko"), 1);
  EXPECT_EQ(voc_.EntryCount, 3);
  EXPECT_EQ(voc_.GetEntry(1).word, "APPLE");
  EXPECT_EQ(voc_.GetEntry(1).transcription, "'Apl");
  EXPECT_EQ(voc_.GetScores(1), (Scores{0, 0, 0, 0, 0}));
  EXPECT_EQ(voc_.GetLevel(1, 0), 0);
  // The stored number is not the position. The entry stands first, but it now carries 3, which is
  // the count of entries at the time.
  EXPECT_EQ(voc_.GetEntryNumber(1), 3);
}

TEST_F(WordListStore, OrdersCyrillicByLowerCasedBytes) {
  // "Яблоко" lower-cases to bytes above "апельсин"; "ёж" (0xB8) sorts before "а" (0xE0).
  Add("\xDF\xE1\xEB\xEE\xEA\xEE");  // Яблоко
  Add("\xE0\xEF\xE5\xEB\xFC\xF1\xE8\xED");  // апельсин
  Add("\xA8\xE6");  // Ёж
  // The bytes as given would put \xDF before \xE0. Lower-casing turns \xDF into \xFF, and so the
  // second word given comes before the first.
  EXPECT_EQ(Words(), (std::vector<std::string>{"\xA8\xE6", "\xE0\xEF\xE5\xEB\xFC\xF1\xE8\xED",
                                               "\xDF\xE1\xEB\xEE\xEA\xEE"}));
  EXPECT_EQ(Add("\xB8\xC6"), 1);  // ёЖ replaces Ёж
  EXPECT_EQ(voc_.EntryCount, 3);
}

// One text used for all three fields, since they are trimmed by the same rule.
struct TrimCase {
  std::string given, expected;
};

// Every code up to 32 goes at both ends, not only blanks and line breaks;
// codes inside the text and bytes above 32 stay.
TEST_F(WordListStore, TrimsEveryCodeUpTo32AndHandsTheTextsBack) {
  // The explicit length keeps the zero bytes at the end, which a plain literal would lose. The
  // last text is split because b is a hexadecimal digit and would join the escape.
  const std::vector<TrimCase> cases = {
      {"  run  ", "run"},
      {"\trVn\n", "rVn"},
      {std::string("\x01\x1F go \x0B\x00", 9), "go"},
      {"\x1Bup\x7F", "up\x7F"},
      {"\xA0on\xA0", "\xA0on\xA0"},  // no-break space is a character of the code page
      {"a\x01" "b", "a\x01" "b"},
  };
  for (const auto& c : cases) {
    // Emptied for each case so that the word always becomes entry 1.
    voc_.Clear();
    std::string word = c.given, transcription = c.given, translation = c.given;
    ASSERT_EQ(voc_.AddEntry(0, word, transcription, translation), 1) << c.expected;
    EXPECT_EQ(word, c.expected);
    EXPECT_EQ(transcription, c.expected);
    EXPECT_EQ(translation, c.expected);
    const auto stored = voc_.GetEntry(1);
    EXPECT_EQ(stored.word, c.expected);
    EXPECT_EQ(stored.transcription, c.expected);
    EXPECT_EQ(stored.translation, c.expected);
  }
  // Here every character is trimmed away, so the word is empty and is refused like one of blanks.
  EXPECT_EQ(Add("\x01\x02 \x1F"), TVoc::kNotAdded);
}

// A text longer than the record's room is cut there; what is stored ends
// without the blanks the cut left at its end, which a reading of the text
// (an exported text imported again) would drop.
TEST_F(WordListStore, TextsCutAtTheRoomEndWithoutBlanks) {
  const std::string head(126, 'w');
  // The tails end in a letter, so trimming the full text removes nothing. After 126 letters two
  // more bytes fit: a blank and \x01 in one case, two zeros in the other. They reach the end only
  // through the cut, so the text must be trimmed again after it.
  for (const std::string& tail : {std::string(" \x01 end"), std::string("\0\0\0z", 4)}) {
    voc_.Clear();
    std::string word = head + tail, transcription = word, translation = word;
    ASSERT_EQ(voc_.AddEntry(0, word, transcription, translation), 1);
    const auto stored = voc_.GetEntry(1);
    EXPECT_EQ(stored.word, head);
    EXPECT_EQ(stored.transcription, head);
    EXPECT_EQ(stored.translation, head);
  }
}

TEST_F(WordListStore, EmptyWordIsNeverAnEntry) {
  EXPECT_EQ(Add("   ", "x", "y"), TVoc::kNotAdded);
  EXPECT_EQ(voc_.EntryCount, 0);
  // A refused word must not mark the list as changed.
  EXPECT_EQ(voc_.Modified, 0);
}

TEST_F(WordListStore, CutsLongTextsTo128Bytes) {
  const std::string longText(150, 'x');
  Add("word", longText, longText + "y");
  EXPECT_EQ(voc_.GetEntry(1).transcription, std::string(128, 'x'));
  EXPECT_EQ(voc_.GetEntry(1).translation, std::string(128, 'x'));
}

// Words equal in their first 128 bytes are the same entry once stored.
TEST_F(WordListStore, ComparesLongWordsAsTheyAreStored) {
  const std::string stem(128, 'x');
  EXPECT_EQ(Add(std::string(150, 'x'), "one"), 1);
  EXPECT_EQ(Add(std::string(150, 'x'), "two"), 1);
  EXPECT_EQ(Add(stem + "tail"), 1);
  // Only the first 128 characters count and case is ignored, so this replaces the entry once more
  // and its spelling becomes the capital one.
  EXPECT_EQ(Add(std::string(140, 'X'), "three"), 1);
  EXPECT_EQ(voc_.EntryCount, 1);
  EXPECT_EQ(voc_.GetEntry(1).word, std::string(128, 'X'));
  EXPECT_EQ(voc_.GetEntry(1).transcription, "three");

  EXPECT_EQ(Add("y"), 2);
  // The "a" is the 128th character and still counts, so the word sorts before the row of X; "zzz"
  // lies beyond the room and is lost.
  EXPECT_EQ(Add(std::string(127, 'x') + "a" + "zzz"), 1);  // below the stem within the room
  EXPECT_EQ(Words(), (std::vector<std::string>{std::string(127, 'x') + "a", std::string(128, 'X'), "y"}));
}

TEST_F(WordListStore, EntryNumbersAreNeverRenumbered) {
  Add("a");
  Add("b");
  Add("c");
  voc_.DeleteEntry(2);
  Add("d");
  std::vector<int> numbers;
  for (std::uint16_t i = 1; i <= voc_.EntryCount; ++i) numbers.push_back(voc_.GetEntryNumber(i));
  // The number given is the count after adding: "c" got 3, and after "b" was deleted "d" is again
  // the third entry and gets 3 too. Numbers are therefore not unique and cannot serve as keys.
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 3}));
}

TEST_F(WordListStore, FullListRefusesAnyWord) {
  // Adding 1000 gives every word four digits, so the words arrive in alphabetical order and
  // "w1000" stays first.
  for (int i = 0; i < 999; ++i) ASSERT_NE(Add("w" + std::to_string(1000 + i)), TVoc::kListFull);
  voc_.Modified = 0;
  // One word before all others, one already in the list and one after them: a full list refuses
  // even a replacement.
  for (const char* word : {"a", "w1500", "zzz"}) {
    EXPECT_EQ(Add(word), TVoc::kListFull) << word;
  }
  EXPECT_EQ(voc_.EntryCount, 999);
  EXPECT_EQ(voc_.Modified, 0);
  EXPECT_EQ(voc_.GetEntry(1).word, "w1000");
  EXPECT_TRUE(record::IsEmpty(voc_.Record(1000)));
}

TEST_F(WordListStore, DeleteClosesTheGap) {
  Add("a");
  Add("b");
  Add("c");
  voc_.DeleteEntry(1);
  EXPECT_EQ(Words(), (std::vector<std::string>{"b", "c"}));
  // After the others have moved up, the old last record must be cleared; otherwise "c" would be
  // there twice.
  EXPECT_TRUE(record::IsEmpty(voc_.Record(3)));
  // Deletes the last entry, where nothing has to move and only the clearing matters.
  voc_.DeleteEntry(2);
  EXPECT_EQ(Words(), (std::vector<std::string>{"b"}));
  EXPECT_TRUE(record::IsEmpty(voc_.Record(2)));
  // Neither number names an entry, so the calls do nothing and do not throw.
  for (std::uint16_t ignored : {0, 1000}) voc_.DeleteEntry(ignored);
  EXPECT_EQ(voc_.EntryCount, 1);
}

TEST_F(WordListStore, DeleteRecountsTheLearntEntries) {
  Add("a");
  Add("b");
  voc_.SetScores(1, {3, 0, 4, 0, 0});
  voc_.SetScores(2, {3, 0, 0, 0, 5});
  // Counts, for each slot, the entries with a score of 3 or more: slot 0 has two, slots 2 and 4
  // one each.
  ASSERT_EQ(voc_.LearntCount, (std::array<std::uint16_t, 5>{2, 0, 1, 0, 1}));
  voc_.DeleteEntry(1);
  EXPECT_EQ(voc_.LearntCount, (std::array<std::uint16_t, 5>{1, 0, 0, 0, 1}));
  voc_.DeleteEntry(1);
  EXPECT_EQ(voc_.LearntCount, (std::array<std::uint16_t, 5>{0, 0, 0, 0, 0}));
}

TEST_F(WordListStore, IndexAbove1000IsRejected) {
  EXPECT_THROW(voc_.GetEntry(1001), std::out_of_range);
  EXPECT_THROW(voc_.GetScores(1001), std::out_of_range);
  EXPECT_THROW(voc_.SetScores(1001, {}), std::out_of_range);
  EXPECT_THROW(voc_.GetEntryNumber(1001), std::out_of_range);
  // The limit is the room for records, not EntryCount: the list is empty here, and still 1000 can
  // be read.
  EXPECT_NO_THROW(voc_.GetEntry(1000));
}

TEST_F(WordListStore, SaveAndLoadRoundTripEveryByteOfTheEntries) {
  Add("go (went, gone)", "gou", "idti");
  Add("house", "haus", "dom");
  voc_.SetScores(2, {1, 2, 3, 0, 0});
  voc_.ListName = "Basics";
  voc_.Language1 = "En";
  voc_.Language2 = "Ru";
  voc_.SaveToFile();
  EXPECT_EQ(voc_.Modified, 0);
  const std::string first = dir_.ReadFile("Data/Basics.gls");
  ASSERT_EQ(first.size(), 3 * 456u);

  // A second list with the same clock and directory, so everything it knows comes from the file.
  TVoc other(clock_);
  other.BaseDir = dir_.path();
  other.ListName = "Basics";
  ASSERT_TRUE(other.LoadFromFile());
  EXPECT_EQ(other.EntryCount, 2);
  EXPECT_EQ(other.GetEntry(1).word, "go (went, gone)");
  EXPECT_EQ(other.GetScores(2), (Scores{1, 2, 3, 0, 0}));
  // Recounted from the loaded scores: only slot 2 of "house" has reached 3.
  EXPECT_EQ(other.LearntCount, (std::array<std::uint16_t, 5>{0, 0, 1, 0, 0}));
  other.SaveToFile();
  // Loading and saving without a change must give the same bytes, header included.
  EXPECT_EQ(dir_.ReadFile("Data/Basics.gls"), first);
}

// The record layout as the file format fixes it, written here as plain
// numbers so that the store's own offsets are checked, not restated.
struct SlotLayout {
  int slot;
  std::size_t scoreAt, dateAt;
  std::uint16_t score;
  int level;
  double date;
};

// Every slot has its own values, so two swapped slots or a wrong offset show up as a mismatch.
const std::vector<SlotLayout> kSlotLayout = {
    {0, 436, 400, 11, 1, 46001.125},
    {1, 438, 408, 2, 2, 46002.25},
    {2, 440, 416, 1, 3, 46003.5},
    {3, 442, 424, 14, 0, 46004.625},
    {4, 444, 392, 15, 2, 46005.75},
};

// Copies raw bytes into the file image, which must already be long enough: nothing checks the
// range.
void Put(std::string& file, std::size_t at, const void* value, std::size_t size) {
  std::memcpy(file.data() + at, value, size);
}

// Reads a value through memcpy, because a field in the string need not be aligned for its type. T
// must be a type that can be copied byte by byte.
template <typename T>
T Get(const std::string& file, std::size_t at) {
  T value;
  std::memcpy(&value, file.data() + at, sizeof value);
  return value;
}

TEST_F(WordListStore, SlotsSitAtTheirOffsetsThroughLoadChangeSaveAndReload) {
  // Two records of zeros: the first is the header, the second, from 456 on, the only entry. Its
  // word is a length byte of 4 and then the letters.
  std::string file(2 * 456, '\0');
  file[456] = 4;
  std::memcpy(file.data() + 457, "word", 4);
  std::uint16_t levels = 0;
  for (const auto& s : kSlotLayout) {
    Put(file, 456 + s.scoreAt, &s.score, 2);
    Put(file, 456 + s.dateAt, &s.date, 8);
    // The levels share one 16-bit value with two bits for each slot: 1 + (2 << 2) + (3 << 4) + (0
    // << 6) + (2 << 8) = 569.
    levels = static_cast<std::uint16_t>(levels | (s.level << (2 * s.slot)));
  }
  Put(file, 456 + 446, &levels, 2);
  clock_.Set(46000.5);  // every date is in the future: nothing ages
  ASSERT_TRUE(Load("Layout", file));
  for (const auto& s : kSlotLayout) {
    EXPECT_EQ(voc_.GetScores(1)[s.slot], s.score) << "slot " << s.slot;
    EXPECT_EQ(voc_.GetLevel(1, s.slot), s.level) << "slot " << s.slot;
    EXPECT_DOUBLE_EQ(voc_.GetDate(1, s.slot), s.date) << "slot " << s.slot;
  }

  // Slots 1 and 2 step to 3 and are stamped; the others keep their values.
  Scores scores = voc_.GetScores(1);
  scores[1] = scores[2] = 3;
  clock_.Set(46010.5);
  voc_.SetScores(1, scores);
  voc_.SaveToFile();
  const std::string saved = dir_.ReadFile("Data/Layout.gls");
  ASSERT_EQ(saved.size(), 2 * 456u);
  std::uint16_t expectedLevels = 0;
  for (const auto& s : kSlotLayout) {
    const bool changed = s.slot == 1 || s.slot == 2;
    // A slot that reaches 3 goes up one level, at most to 3: slot 1 goes from 2 to 3, slot 2 stays
    // at 3. The packed value becomes 573.
    const int level = changed ? std::min(s.level + 1, 3) : s.level;
    expectedLevels = static_cast<std::uint16_t>(expectedLevels | (level << (2 * s.slot)));
    EXPECT_EQ(Get<std::uint16_t>(saved, 456 + s.scoreAt), changed ? 3 : s.score) << "slot " << s.slot;
    EXPECT_DOUBLE_EQ(Get<double>(saved, 456 + s.dateAt), changed ? 46010.5 : s.date) << "slot " << s.slot;
  }
  EXPECT_EQ(Get<std::uint16_t>(saved, 456 + 446), expectedLevels);

  // Set back before the stored dates, so that the second load does not age the entry and both
  // lists can be compared.
  clock_.Set(46000.5);
  TVoc other(clock_);
  other.BaseDir = dir_.path();
  other.ListName = "Layout";
  ASSERT_TRUE(other.LoadFromFile());
  EXPECT_EQ(other.GetScores(1), scores);
  for (const auto& s : kSlotLayout) {
    EXPECT_EQ(other.GetLevel(1, s.slot), voc_.GetLevel(1, s.slot)) << "slot " << s.slot;
    EXPECT_DOUBLE_EQ(other.GetDate(1, s.slot), voc_.GetDate(1, s.slot)) << "slot " << s.slot;
  }
}

struct BadFile {
  const char* name;
  std::string bytes;
};

TEST_F(WordListStore, UnreadableFilesGiveTheMessageAndAnEmptyList) {
  GlsBuilder huge;
  for (int i = 0; i < 1001; ++i) huge.Entry("w" + std::to_string(1000 + i));  // 1002 records
  // A file needs at least one whole record of 456 bytes, so 455 is too short; 1002 records are one
  // more than the store accepts.
  const std::vector<BadFile> cases = {{"Empty", ""}, {"Short", std::string(455, 'x')},
                                      {"Huge", huge.Bytes()}};
  for (const auto& c : cases) {
    messages_.clear();
    voc_.Language1 = "De";
    EXPECT_FALSE(Load(c.name, c.bytes)) << c.name;
    // Exactly one message for each failure, naming the list and not its path.
    EXPECT_EQ(messages_, std::vector<std::string>{std::string("Cannot open file  ") + c.name});
    EXPECT_EQ(voc_.EntryCount, 0) << c.name;
    // The failed load empties the list but leaves the language set before it.
    EXPECT_EQ(voc_.Language1, "De") << c.name;
  }
  messages_.clear();
  voc_.ListName = "Missing";
  EXPECT_FALSE(voc_.LoadFromFile());
  EXPECT_EQ(messages_, std::vector<std::string>{"Cannot open file  Missing"});
}

TEST_F(WordListStore, FailedLoadLeavesNoStaleRecordsBehind) {
  GlsBuilder good;
  good.Entry("alpha");
  good.Entry("beta");
  // Fills the list first, so that the failing load has old records to remove.
  ASSERT_TRUE(Load("Good", good.Bytes()));
  GlsBuilder huge;
  for (int i = 0; i < 1001; ++i) huge.Entry("w" + std::to_string(1000 + i));
  ASSERT_FALSE(Load("Huge", huge.Bytes()));

  EXPECT_EQ(Add("zulu"), 1);
  EXPECT_EQ(Words(), std::vector<std::string>{"zulu"});
  // EntryCount alone would not show leftovers: records beyond it could still hold "beta" or words
  // of the refused file.
  for (std::uint16_t i = 2; i <= 1000; ++i) ASSERT_TRUE(record::IsEmpty(voc_.Record(i))) << i;
}

TEST_F(WordListStore, IgnoresTrailingPartialRecordAndRecord1000) {
  GlsBuilder file;
  file.Entry("one");
  file.Entry("two");
  // The 100 extra bytes are less than a record and are dropped without failing the load.
  ASSERT_TRUE(Load("Partial", file.Bytes() + std::string(100, 'x')));
  EXPECT_EQ(voc_.EntryCount, 2);

  GlsBuilder full;
  // The header and 1000 entries make the largest file accepted. Only 999 entries are kept, the
  // same limit AddEntry has.
  for (int i = 0; i < 1000; ++i) full.Entry("w" + std::to_string(1000 + i));  // 1001 records
  ASSERT_TRUE(Load("Full", full.Bytes()));
  EXPECT_EQ(voc_.EntryCount, 999);
  EXPECT_TRUE(record::IsEmpty(voc_.Record(1000)));
}

TEST_F(WordListStore, ClosesGapsOfADamagedFileKeepingOrder) {
  GlsBuilder file;
  file.Entry("alpha");
  file.EmptyRecord();
  file.Entry("gamma");
  file.EmptyRecord();
  file.Entry("omega");
  ASSERT_TRUE(Load("Gaps", file.Bytes()));
  EXPECT_EQ(Words(), (std::vector<std::string>{"alpha", "gamma", "omega"}));
  voc_.SaveToFile();
  // The gaps are gone from the file too: a header and three entries, where five records followed
  // the header before.
  EXPECT_EQ(dir_.ReadFile("Data/Gaps.gls").size(), 4 * 456u);
}

TEST_F(WordListStore, ReadsTheHeaderWhateverItsMagic) {
  GlsBuilder file("De", "Ru");
  // The first text of the header is replaced, so that loading cannot depend on it; saving writes
  // the usual one again.
  record::SetText(file.Header(), record::kWord, "Other");
  record::SetU16(file.Header(), record::kReserved, 7);
  file.Entry("Haus");
  ASSERT_TRUE(Load("German", file.Bytes()));
  EXPECT_EQ(voc_.Language1, "De");
  EXPECT_EQ(voc_.Language2, "Ru");
  EXPECT_EQ(voc_.ReservedValue, 7);
  voc_.SaveToFile();
  const std::string saved = dir_.ReadFile("Data/German.gls");
  EXPECT_EQ(saved.substr(0, 7), std::string("\x06Zelto5"));
  // The value set through kReserved survives loading and saving; its low byte is at 448.
  EXPECT_EQ(saved[448], 7);
}

// Every name the check lets through saves and loads, up to the longest one
// the file system takes with ".gls" (Cyrillic letters are two bytes each).
TEST_F(WordListStore, EveryNameThatPassesTheCheckSaves) {
  const std::string letter = "\xD0\x96";  // Ж
  // With two bytes a letter, the "x" and ".gls", the file names are 245, 251 and 255 bytes long;
  // 255 is the usual limit for one name on Linux file systems.
  for (const int letters : {120, 123, 125}) {
    std::string name;
    for (int i = 0; i < letters; ++i) name += letter;
    name += "x";
    ASSERT_TRUE(IsPlainFileName(name, ".gls")) << name.size();
    voc_.Clear();
    Add("word" + std::to_string(name.size()));
    voc_.ListName = name;
    ASSERT_NO_THROW(voc_.SaveToFile()) << name.size() << " bytes";
    // Emptied so that the word found afterwards must come from the file. Clear leaves ListName as
    // it is, so the load reads the same list.
    voc_.Clear();
    ASSERT_TRUE(voc_.LoadFromFile()) << name.size() << " bytes";
    EXPECT_EQ(Words(), std::vector<std::string>{"word" + std::to_string(name.size())});
  }
  // One file for each name and nothing else: saving leaves no additional file in the directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path() + "/Data"), {}), 3);
}

TEST_F(WordListStore, NamesThatAreNotPlainFileNamesNeverReachAPath) {
  for (const char* name : {"../escape", "a/b", "", "..", "tab\there"}) {
    messages_.clear();
    voc_.ListName = name;
    // Loading reports a bad name with a message and false, while saving throws, so a caller that
    // saves has to handle FileError.
    EXPECT_FALSE(voc_.LoadFromFile()) << name;
    ASSERT_EQ(messages_.size(), 1u) << name;
    EXPECT_THROW(voc_.SaveToFile(), FileError) << name;
  }
  // "../escape" under Data would have ended up here, one level higher.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/escape.gls"));
}

}  // namespace
}  // namespace zelto
