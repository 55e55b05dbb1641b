// The pieces every outside format shares: which reader a file takes, the
// phonetic signs and the font's keys, the languages' names, and how the
// entries go into the word list and the vocabulary with the stores' limits.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/Clock.h"
#include "core/Cp1251.h"
#include "core/Settings.h"
#include "core/Utf8.h"
#include "core/exchange/Languages.h"
#include "core/exchange/PhoneticKeys.h"
#include "core/exchange/Stores.h"
#include "core/exchange/WordFile.h"
#include "core/store/VocClassUnit.h"
#include "core/vocabulary/VocabularyRecord.h"
#include "core/vocabulary/VocabularyTable.h"

namespace zelto::exchange {
namespace {

// Turns a readable UTF-8 literal into the code page bytes the entries hold, ignoring the count of
// replaced characters. Without it the comparisons with stored Cyrillic texts would fail.
AnsiString A(std::string_view utf8) { return cp1251::Encode(utf8).text; }

TEST(WordFileKind, ComesFromTheNameAndTheContent) {
  // The .kvtml ending decides alone, in any case and even for an empty file. With .xml or .txt the
  // content is asked too: a byte order mark, blanks and line breaks before the markup are passed
  // over. A .txt file is Delimited if it has a separator line or if every line that isn't empty
  // holds a tab; one line without a tab makes it Text. The ending is taken from the file name, so
  // "dir.csv/words" has none.
  const struct {
    const char* path;
    std::string bytes;
    FileKind kind;
  } cases[] = {
      {"words.kvtml", "anything", FileKind::Kvtml},
      {"WORDS.KVTML", "", FileKind::Kvtml},
      {"words.xml", "\xEF\xBB\xBF  <?xml version=\"1.0\"?><kvtml/>", FileKind::Kvtml},
      {"words.txt", "\r\n<!DOCTYPE kvtml><kvtml/>", FileKind::Kvtml},
      {"words.txt", "<KVTML>", FileKind::Kvtml},
      {"words.csv", "cat  =  кошка\r\n", FileKind::Delimited},
      {"words.TSV", "", FileKind::Delimited},
      {"words.txt", "#separator:tab\ncat\tкошка\n", FileKind::Delimited},
      {"words.txt", "cat\tкошка\r\n\r\ndog\tсобака\r\n", FileKind::Delimited},
      // The program's own text, whatever else a line holds.
      {"words.txt", "cat  =  кошка\r\ndog\tсобака\r\n", FileKind::Text},
      {"words.txt", "cat\tкошка\r\nno tab\r\n", FileKind::Text},
      {"words.txt", "<to> go = идти\r\n", FileKind::Text},
      {"words.txt", "", FileKind::Text},
      {"words", "a,b\r\n", FileKind::Text},
      {"dir.csv/words", "a,b\r\n", FileKind::Text},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KindOf(c.path, c.bytes), c.kind) << c.path << ": " << c.bytes;
  }
}

TEST(PhoneticKeys, AreTheFontsOwnTable) {
  // The path comes from the build as a macro, so the table in the code is compared with the map
  // file itself.
  std::ifstream map(ZELTO_PHONETIC_MAP);
  ASSERT_TRUE(map) << ZELTO_PHONETIC_MAP;
  std::vector<std::pair<char, char32_t>> fromFile;
  for (std::string line; std::getline(map, line);) {
    // Empty lines and lines starting with # carry no pair.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string key, sign;
    std::getline(fields, key, '\t');
    std::getline(fields, sign, '\t');
    ASSERT_EQ(key.size(), 1u) << line;
    // The first two characters of the sign field are dropped and the rest is read as hexadecimal;
    // std::stoul throws if no digits follow.
    fromFile.emplace_back(key[0], static_cast<char32_t>(std::stoul(sign.substr(2), nullptr, 16)));
  }
  std::vector<std::pair<char, char32_t>> fromCode;
  for (const auto& ks : kKeySigns) fromCode.emplace_back(ks.key, ks.sign);
  // The vectors are compared in order, so a table with the right pairs in another sequence fails
  // as well.
  EXPECT_EQ(fromCode, fromFile);
}

TEST(PhoneticKeys, TurnSignsIntoKeysAndBack) {
  // Keys are case-sensitive: æ becomes A while a plain a stays a. Stress and length marks turn
  // into ordinary punctuation, ˈ into an apostrophe, ˌ into a comma and ː into a colon. Characters
  // without a key, such as brackets and Cyrillic letters, pass through.
  const struct {
    const char* signs;
    const char* keys;
  } cases[] = {
      {"ˈæpl", "'Apl"},
      {"əˈbaʊt", "E'baWt"},
      {"ˌʌndəˈstænd", ",VndE'stAnd"},
      {"ʧɜːʧ", "CR:C"},
      {"siː, θɪŋ", "si:, TIN"},  // a plain comma and blank stay
      {"[kæt] кот", "[kAt] кот"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignsToKeys(c.signs), c.keys) << c.signs;
  }
  EXPECT_EQ(KeysToSigns("'Apl"), "ˈæpl");
  EXPECT_EQ(KeysToSigns(",VndE'stAnd"), "ˌʌndəˈstænd");
  // Signs written for plain letters come in as those letters.
  EXPECT_EQ(SignsToKeys("ɡɹ"), "gr");
  // Every character a transcription can hold comes back from its sign.
  for (int byte = 1; byte < 256; ++byte) {
    const std::string utf8 = cp1251::Decode(std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(SignsToKeys(KeysToSigns(utf8)), utf8) << byte;
  }
}

TEST(Languages, AreKnownByLocaleOrName) {
  // The codes are the program's own and may differ from the locale: nl is "Ni", el is "Gr", cs is
  // "Cz". A region after the underscore is dropped, blanks around the name are ignored, and case
  // is ignored for Cyrillic too. Whatever isn't known gives an empty code, not a guess.
  const struct {
    const char* given;
    const char* code;
  } cases[] = {
      {"en", "En"},       {"en_GB", "En"},      {"pt_BR", "Pt"},   {"nl", "Ni"},        {"el", "Gr"},
      {"cs", "Cz"},       {"English", "En"},    {"english", "En"}, {"Deutsch", "De"},   {"Русский", "Ru"},
      {"русский", "Ru"},  {"АНГЛИЙСКИЙ", "En"}, {"Ελληνικά", "Gr"}, {" Ru ", "Ru"},     {"Français", "Fr"},
      {"sr@latin", ""},   {"Column 1", ""},     {"", ""},          {"Lng1", ""},        {"Klingon", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodeOfLanguage(c.given), c.code) << c.given;
  }
  // Must be an ASSERT, since the next line goes through the pointer.
  ASSERT_NE(LanguageOfCode("Ni"), nullptr);
  EXPECT_EQ(LanguageOfCode("Ni")->locale, "nl");
  EXPECT_EQ(LanguageOfCode("Lng1"), nullptr);
}

TEST(WordFileEntries, AreTrimmedEncodedAndCountTheCharactersReplaced) {
  WordFile file;
  // The fields treat inner line breaks differently: in the word one becomes a single blank, in the
  // translation a lone \n becomes \r\n. Breaks at the ends are dropped from both.
  EXPECT_TRUE(AddUtf8Entry(file, "  ice\r\ncream\t", " ˈaɪs ", " мороженое\nпломбир\r\n", "\ttreat\r"));
  // A word that is empty after trimming makes the call return false and adds nothing, whatever the
  // other fields hold.
  EXPECT_FALSE(AddUtf8Entry(file, " \t\r\n", "x", "y"));
  EXPECT_TRUE(AddUtf8Entry(file, "über", "ʁ", "→"));
  ASSERT_EQ(file.entries.size(), 2u);
  EXPECT_EQ(file.entries[0], (Entry{"ice cream", "'aIs", A("мороженое\r\nпломбир"), "treat"}));
  EXPECT_EQ(file.entries[1], (Entry{"?ber", "?", "?", ""}));
  // One each for ü, ʁ and the arrow: none has a place in the code page, so each became a question
  // mark.
  EXPECT_EQ(file.replaced, 3u);
  EXPECT_EQ(ToUtf8(file.entries[0]).transcription, "ˈaɪs");
}

// ---------------------------------------------------------------------------
// Into the stores

std::vector<Entry> Numbered(int count, std::string_view prefix = "w") {
  std::vector<Entry> entries;
  for (int i = 0; i < count; ++i) {
    char word[16];
    std::snprintf(word, sizeof word, "%05d", i);
    entries.push_back({std::string(prefix) + word, "", "t" + std::to_string(i), ""});
  }
  return entries;
}

TEST(IntoTheWordList, TakesWhatFitsCutsAsTheListCutsAndCountsBoth) {
  FixedClock clock(46000.5);
  TVoc list(clock);
  const std::string long150(150, 'x');
  std::vector<Entry> entries = {
      {"cat", "kAt", A("кошка"), ""},
      {"tree", "", A("дерево"), A("растение")},
      {"pie", "", "", "baked"},
      {"bank", "", "shore", std::string(130, 'c')},
      {"lines", "", "one\r\ntwo", ""},
      {std::string(130, 'w'), std::string(129, 'p'), long150, ""},
      {"CAT", "", A("кот"), ""},  // the same word: replaces
  };
  // All seven entries are taken, but "CAT" replaces "cat", so the list holds six. The three cuts
  // are word, transcription and translation of the entry with 130, 129 and 150 characters. A
  // comment goes into brackets behind the translation, or stands alone if there is none. The one
  // for "bank" would pass 128 characters, so it is left out whole and counted apart from the cuts.
  const StoreCounts counts = AddToWordList(list, entries);
  EXPECT_EQ(counts.taken, 7);
  EXPECT_EQ(counts.leftOut, 0);
  EXPECT_EQ(counts.cutTexts, 3);
  EXPECT_EQ(counts.commentsLeftOut, 1);
  ASSERT_EQ(list.EntryCount, 6);
  // Looks a word up whatever its case or position. A missing word gives an empty entry, so the
  // comparison fails with a readable message.
  auto find = [&](std::string_view word) {
    for (std::uint16_t i = 1; i <= list.EntryCount; ++i) {
      if (cp1251::ToLower(list.GetEntry(i).word) == cp1251::ToLower(word)) return list.GetEntry(i);
    }
    return WordEntry{};
  };
  EXPECT_EQ(find("cat").word, "CAT");
  EXPECT_EQ(find("cat").translation, A("кот"));
  EXPECT_EQ(find("tree").translation, A("дерево (растение)"));
  EXPECT_EQ(find("pie").translation, "baked");
  EXPECT_EQ(find("bank").translation, "shore");
  // The word list gets "; " in place of a line break, whereas the vocabulary keeps the break.
  EXPECT_EQ(find("lines").translation, "one; two");
  const WordEntry cut = find(std::string(128, 'w'));
  EXPECT_EQ(cut.transcription, std::string(128, 'p'));
  EXPECT_EQ(cut.translation, std::string(128, 'x'));
}

TEST(IntoTheWordList, LeavesOutWhatAFullListRefusesAndCountsOnlyWhatItTook) {
  FixedClock clock(46000.5);
  TVoc list(clock);
  std::vector<Entry> entries = Numbered(1001);
  // Placed near the start because a full list refuses replacements as well; at the end it would be
  // left out.
  entries.insert(entries.begin() + 5, Entry{"w00000", "", std::string(200, 'y'), ""});  // replaces, cut
  entries.push_back({"long", "", std::string(200, 'z'), ""});  // left out: no cut to count
  const StoreCounts counts = AddToWordList(list, entries);
  EXPECT_EQ(list.EntryCount, 999);
  // The 1003 entries make 999 new words and one replacement. Left out are w00999, w01000 and
  // "long". Only the replacement was cut and taken, so its 200 characters count as the single cut.
  EXPECT_EQ(counts.taken, 1000);
  EXPECT_EQ(counts.leftOut, 3);
  EXPECT_EQ(counts.cutTexts, 1);
  // A full list refuses even the words it holds.
  const StoreCounts again = AddToWordList(list, {{"w00000", "", "again", ""}});
  EXPECT_EQ(again.leftOut, 1);
  // The earlier replacement, cut to 128 characters, is still there: the refused entry changed
  // nothing.
  EXPECT_EQ(list.GetEntry(1).translation, std::string(128, 'y'));
}

// Gives each test an empty vocabulary in a directory of its own and collects its messages. The
// table is built from the settings and the directory and its callback writes to messages_, so it
// has to stay the last member.
class IntoTheVocabulary : public ::testing::Test {
 protected:
  test::TempDir dir_;
  Settings settings_;
  std::vector<std::string> messages_;
  VocabularyTable table_{settings_, dir_.path(), [this](const std::string& m) { messages_.push_back(m); }};
};

TEST_F(IntoTheVocabulary, CutsToTheLengthsItAcceptsKeepsLineBreaksAndSaysNothing) {
  std::vector<Entry> entries = {
      {std::string(40, 'w'), std::string(36, 'p'), std::string(126, 't'), ""},
      {"tree", "", A("дерево\r\nдрево"), A("растение")},
      {"bank", "", std::string(120, 's'), "river"},
      {"pie", "", "", "baked"},
  };
  ImportResult result;
  const StoreCounts counts = AddToVocabulary(table_, entries, true, &result);
  EXPECT_EQ(counts.taken, 4);
  // The cuts are 40 to 35, 36 to 35 and 126 to 125. For "bank", 120 characters plus " (river)"
  // make 128, over the 125 allowed, so the comment is left out and the translation stays whole.
  EXPECT_EQ(counts.cutTexts, 3);
  EXPECT_EQ(counts.commentsLeftOut, 1);
  EXPECT_EQ(counts.leftOut, 0);
  EXPECT_TRUE(messages_.empty());
  ASSERT_EQ(table_.VocabularyCount(), 4);
  EXPECT_EQ(table_.Entry(0).translation, std::string(120, 's'));
  EXPECT_EQ(table_.Entry(1).translation, "baked");
  EXPECT_EQ(table_.Entry(2).translation, A("дерево\r\nдрево (растение)"));
  EXPECT_EQ(table_.Entry(3), (VocabularyEntry{std::string(35, 'w'), std::string(35, 'p'), std::string(125, 't')}));
  // The result follows the order of input: "pie" was given last, though in the sorted table it
  // stands at index 1.
  EXPECT_EQ(result.select, 1);  // the last entry stored: pie
  EXPECT_EQ(table_.HeaderLabel(), "User - 4 wd.");
}

TEST_F(IntoTheVocabulary, TakesUpTo49998EntriesAndCountsTheRestAsLeftOut) {
  std::vector<Entry> entries = Numbered(50001);
  entries.push_back({"zz", "", std::string(200, 'z'), ""});  // left out: its cut is not counted
  const StoreCounts counts = AddToVocabulary(table_, entries, true);
  EXPECT_EQ(table_.VocabularyCount(), VocabularyTable::kMaxEntries);
  EXPECT_EQ(counts.taken, VocabularyTable::kMaxEntries);
  // 50002 entries were offered and 49998 fit. The last word kept is w49997, because numbering
  // starts at 0.
  EXPECT_EQ(counts.leftOut, 4);
  EXPECT_EQ(counts.cutTexts, 0);
  EXPECT_EQ(table_.Word(VocabularyTable::kMaxEntries - 1), "w49997");
  EXPECT_TRUE(messages_.empty());
}

TEST_F(IntoTheVocabulary, AddsToATableOutOfOrderOneByOneAsInsertionDoes) {
  // A file from elsewhere, not in order: each entry lands where the scan puts it.
  std::string bytes;
  for (const char* word : {"m", "b"}) {
    // Starts from zeros so that only the word field is set and the raw bytes appended below are
    // fully defined.
    vocabulary::RecordBytes r{};
    SetFieldText(r, vocabulary::kWord, word);
    bytes.append(reinterpret_cast<const char*>(r.data()), r.size());
  }
  ASSERT_TRUE(table_.LoadBytes(bytes));
  // The reference: a second table with the same bytes takes the same words through single
  // insertions. Comparing the saved bytes then shows any difference in placing or content that a
  // faster path for many entries would make.
  VocabularyTable literal(settings_, dir_.path());
  ASSERT_TRUE(literal.LoadBytes(bytes));
  for (const char* word : {"a", "c", "z", "B"}) literal.AddVocabularyEntry(word, "", "x");
  const StoreCounts counts =
      AddToVocabulary(table_, {{"a", "", "x", ""}, {"c", "", "x", ""}, {"z", "", "x", ""}, {"B", "", "x", ""}}, false);
  EXPECT_EQ(counts.taken, 4);
  EXPECT_EQ(table_.SaveBytes(), literal.SaveBytes());
}

}  // namespace
}  // namespace zelto::exchange
