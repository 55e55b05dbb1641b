// Importing word=translation text into the vocabulary, and the table held
// against the literal step-by-step algorithms on generated tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "LiteralVocabulary.h"
#include "VocabularyFixture.h"
#include "core/Cp1251.h"
#include "core/TextFile.h"
#include "core/Utf8.h"
#include "core/vocabulary/WordOrder.h"

namespace zelto {
namespace {

using test::LiteralVocabulary;
using test::VocabularyFixture;
using test::VocFile;
using Texts = std::vector<std::string>;

class VocabularyImport : public VocabularyFixture {
 protected:
  ImportResult Import(const std::string& text, bool intoNew) {
    // A new file each time: truncating one the file system has not written
    // out yet makes it write it out first, which makes long runs slow.
    std::filesystem::remove(dir_.Data("in.txd"));
    dir_.WriteFile("Data/in.txd", text);
    return table_.ImportVocabularyText(dir_.Data("in.txd"), intoNew);
  }
};

TEST_F(VocabularyImport, TakesWordEqualsTranslationLinesInEitherEncodingAndAnyLineEnd) {
  const std::string utf8 =
      "cat=кошка=кот\r\n=x\r\nno equals\n\tdog=x\r x=y\r  pig = свинья \nüber=Straße\n";
  // The same lines in Windows-1251, without the line the code page cannot hold.
  const std::string ansi =
      "cat=\xEA\xEE\xF8\xEA\xE0=\xEA\xEE\xF2\r\n=x\r\nno equals\n\tdog=x\r x=y\r  pig = \xF1\xE2\xE8\xED\xFC\xFF \n";
  const auto fromUtf8 = Import(utf8, true);
  EXPECT_TRUE(fromUtf8.read);
  EXPECT_EQ(fromUtf8.accepted, 4);
  EXPECT_EQ(fromUtf8.replacedCharacters, 2u);
  EXPECT_EQ(Words(), (Texts{"?ber", "cat", "pig", "x"}));
  EXPECT_EQ(table_.Entry(1), (VocabularyEntry{"cat", "", "\xEA\xEE\xF8\xEA\xE0=\xEA\xEE\xF2"}));
  EXPECT_EQ(table_.Entry(0).translation, "Stra?e");
  const auto first = table_.SaveBytes();

  const auto fromAnsi = Import(ansi, true);
  EXPECT_EQ(fromAnsi.replacedCharacters, 0u);
  EXPECT_EQ(Words(), (Texts{"cat", "pig", "x"}));
  EXPECT_EQ(table_.SaveBytes(), first.substr(203));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(VocabularyImport, AddsToTheActiveTableOrReplacesItAndSelectsTheLastLine) {
  settings_.Set(Settings::kVocabularyPath, dir_.Data("Travel.voc"));
  Add({"apple", "dog"});
  table_.VocabularyModified = false;
  auto r = Import("Dog=Hund\nbee=Biene\n", false);
  EXPECT_EQ(Words(), (Texts{"apple", "bee", "Dog"}));
  EXPECT_EQ(table_.Translation(2), "Hund");
  EXPECT_EQ(r.select, 1);
  EXPECT_EQ(table_.VocabularyIndex, 1);
  EXPECT_TRUE(table_.VocabularyModified);
  EXPECT_EQ(table_.VocabularyName, "Travel");
  EXPECT_EQ(table_.HeaderLabel(), "Travel - 3 wd.");

  r = Import("zebra=Zebra\nant=Ameise\n", true);
  EXPECT_EQ(Words(), (Texts{"ant", "zebra"}));
  EXPECT_EQ(r.select, 0);
  EXPECT_EQ(r.topLine, -1);
}

// A line that starts with a control character is skipped, whether the lines
// go in all at once (a table in order) or one by one (a table out of order).
TEST_F(VocabularyImport, ALineStartingWithAControlCharacterIsSkipped) {
  for (const bool inOrder : {true, false}) {
    SCOPED_TRACE(inOrder ? "table in order" : "table out of order");
    ASSERT_TRUE(LoadFile("Mine.voc", inOrder ? VocFile({"ant", "zebra"}) : VocFile({"zebra", "ant"})));
    Import("\tdog=x\n\x01" "eel=y\n fox=z\n", false);
    EXPECT_EQ(Words(), inOrder ? (Texts{"ant", "fox", "zebra"}) : (Texts{"fox", "zebra", "ant"}));
  }
}

TEST_F(VocabularyImport, TooLongLinesAreReportedOneByOne) {
  const std::string text = "ok=1\n" + std::string(36, 'w') + "=x\nfine=" + std::string(126, 't') + "\n" +
                           std::string(35, 'w') + "=" + std::string(125, 't') + "\n";
  const auto r = Import(text, true);
  EXPECT_EQ(r.accepted, 2);
  EXPECT_EQ(r.tooLong, 2);
  EXPECT_EQ(messages_, (Texts{"Сократите длину фразы!", "Сократите длину фразы!"}));
  EXPECT_EQ(Words(), (Texts{"ok", std::string(35, 'w')}));
}

TEST_F(VocabularyImport, AFileThatCannotBeReadStopsAfterTheClearing) {
  Add({"kept"});
  auto r = table_.ImportVocabularyText(dir_.Data("missing.txd"), false);
  EXPECT_FALSE(r.read);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find(dir_.Data("missing.txd") + ": No such file"), std::string::npos);
  EXPECT_EQ(Words(), Texts{"kept"});

  r = table_.ImportVocabularyText(dir_.Data("missing.txd"), true);
  EXPECT_FALSE(r.read);
  EXPECT_EQ(table_.VocabularyCount(), 0);
  EXPECT_TRUE(table_.VocabularyModified);
}

TEST_F(VocabularyImport, StopsSilentlyAt49998Entries) {
  std::string file;
  char word[16];
  for (int i = 0; i < 49990; ++i) {
    std::snprintf(word, sizeof word, "m%06d", i);
    file += test::VocRecord(word);
  }
  ASSERT_TRUE(LoadFile("Big.voc", file));
  std::string text;
  for (int i = 0; i < 20; ++i) text += "n" + std::to_string(100 + i) + "=x\n";
  text += std::string(40, 'w') + "=too long but never reached\nm000001=not replaced either\n";
  const auto r = Import(text, false);
  EXPECT_EQ(r.accepted, 8);
  EXPECT_EQ(table_.VocabularyCount(), 49998);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(table_.Word(49997), "n107");
  EXPECT_EQ(table_.Translation(1), "");
  EXPECT_EQ(table_.AddVocabularyEntry("m000001", "", "still not").outcome, AddOutcome::Ignored);
}

// ---------------------------------------------------------------------------
// Generated tables against the literal algorithms

// Words that meet every corner of the ordering. A quarter are a few random
// characters: case pairs, blanks and "(" (so cut words fall out of order),
// signs that sort after the letters, Cyrillic, and now and then an empty
// word. The others are built from a few stems, so that many words share
// a cut word: phrases ("bank account"), notes right after a letter or after
// a blank ("bank(city)", "bank (river)"), words that start with "(" or an
// apostrophe.
std::string RandomWord(std::mt19937& rng, bool allowEmpty) {
  auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  if (pick(4) == 0) {
    static const std::string alphabet = "aAbB  ((1[_~`'\xE0\xC0\xB8\xA8)";
    std::string word;
    const std::size_t n = allowEmpty ? pick(7) : 1 + pick(6);
    for (std::size_t i = 0; i < n; ++i) word += alphabet[pick(alphabet.size())];
    return word;
  }
  static const char* const stems[] = {"a", "ab", "b", "ba", "bank", "Bank", "c", "'s", "\xE0\xE1"};
  static const char* const notes[] = {"(", "(city)", "(money)", " (river)", "(x", " (", "()"};
  std::string word;
  if (pick(8) == 0) word += pick(2) == 0 ? "(" : "'";
  word += stems[pick(std::size(stems))];
  if (pick(3) == 0) word += std::string(" ") + stems[pick(std::size(stems))];
  if (pick(3) != 0) word += notes[pick(std::size(notes))];
  return word;
}

void ExpectSameTable(const VocabularyTable& fast, const LiteralVocabulary& literal) {
  ASSERT_EQ(fast.VocabularyCount(), literal.count);
  for (int i = 0; i < literal.count; ++i) {
    ASSERT_EQ(fast.Word(i), literal.Word(i)) << "row " << i;
    ASSERT_EQ(fast.Transcription(i), literal.Transcription(i)) << "row " << i;
    ASSERT_EQ(fast.Translation(i), literal.Translation(i)) << "row " << i;
  }
}

// The bytes of a file as another program may have written it: any order,
// duplicates, empty words; or in strict order as this program writes it.
std::string RandomFile(std::mt19937& rng, bool inOrder) {
  std::vector<std::string> words;
  const int records = std::uniform_int_distribution<int>(1, 40)(rng);
  for (int i = 0; i < records; ++i) words.push_back(RandomWord(rng, !inOrder));
  if (inOrder) {
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return WordOrder(a, b) < 0; });
    words.erase(std::unique(words.begin(), words.end(),
                            [](const auto& a, const auto& b) { return WordOrder(a, b) == 0; }),
                words.end());
  }
  return VocFile(words);
}

// Random runs of insertions, deletions, imports, loads and lookups, each
// followed by the whole table and a lookup held against the literal scans.
// One table serves every run, as one window's table serves every vocabulary
// it opens.
TEST_F(VocabularyImport, EveryOperationGivesTheLiteralResult) {
  LiteralVocabulary literal;
  for (int seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(static_cast<unsigned>(seed));
    auto chance = [&rng](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };

    const std::string file = RandomFile(rng, seed % 2 == 1);
    ASSERT_TRUE(table_.LoadBytes(file));
    ASSERT_TRUE(literal.Load(file));
    ExpectSameTable(table_, literal);

    for (int step = 0; step < 200; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
      if (kind < 45) {
        const std::string word = (chance(20) ? " " : "") + RandomWord(rng, true);
        const std::string translation = "t" + std::to_string(step);
        const auto r = table_.AddVocabularyEntry(word, "p", translation);
        literal.Add(word, "p", translation);
        if (r.index >= 0) {
          EXPECT_EQ(table_.VocabularyIndex, literal.index);
        }
      } else if (kind < 75) {
        const int selected = std::uniform_int_distribution<int>(-1, literal.count)(rng);
        const auto r = table_.DeleteVocabularyEntry(selected);
        literal.Delete(selected);
        EXPECT_EQ(r.select, r.removed ? literal.selected : -1);
        EXPECT_EQ(table_.VocabularyIndex, literal.index);
      } else if (kind < 93) {
        const std::string key = (chance(20) ? "  " : "") + RandomWord(rng, true);
        const auto r = table_.LookUpVocabulary(key);
        const int expected = literal.LookUp(key);
        EXPECT_EQ(r.done ? r.position : -1, expected) << "key '" << key << "'";
      } else if (kind < 97) {
        // Import: Windows-1251 text (the lone 0xC0 keeps it from being UTF-8).
        // Such a text is read line by line, and a line of random bytes can be
        // valid UTF-8 by itself ("\xE0\xB8\xA8"): the file holds such a line in UTF-8.
        std::string text = "\xC0\r\n";
        std::vector<std::string> lines;
        const int count = std::uniform_int_distribution<int>(0, 30)(rng);
        for (int i = 0; i < count; ++i) {
          std::string line = RandomWord(rng, true) + (chance(90) ? "=" : "") + "x" + std::to_string(i);
          if (chance(5)) line = std::string(36, 'L') + line;
          lines.push_back(line);
          const bool readAsUtf8 = utf8::IsValid(line) && cp1251::Decode(line) != line;
          text += (readAsUtf8 ? cp1251::Decode(line) : line) + (chance(50) ? "\r\n" : "\n");
        }
        const bool intoNew = chance(30);
        const int before = literal.messages;
        messages_.clear();
        const auto r = Import(text, intoNew);
        literal.Import(lines, intoNew);
        EXPECT_EQ(static_cast<int>(messages_.size()), literal.messages - before);
        EXPECT_EQ(r.tooLong, literal.messages - before);
        if (r.accepted > 0) {
          EXPECT_EQ(table_.VocabularyIndex, literal.index);
        }
      } else {
        // Another file, in order or not; now and then one that does not
        // load and leaves the placeholder table.
        const std::string bytes = chance(10) ? std::string(300, 'x') : RandomFile(rng, chance(50));
        std::filesystem::remove(dir_.Data("other.voc"));
        dir_.WriteFile("Data/other.voc", bytes);
        settings_.Set(Settings::kVocabularyPath, dir_.Data("other.voc"));
        EXPECT_EQ(table_.LoadVocabularyWithoutBackup(), literal.Load(bytes));
      }
      ExpectSameTable(table_, literal);
      // Whatever the operation, the lookup sees the table as it now is: a
      // key made up, or a row's word, or the start of one.
      std::string key = RandomWord(rng, true);
      if (literal.count > 0 && chance(50)) {
        key = literal.Word(std::uniform_int_distribution<int>(0, literal.count - 1)(rng));
        key.resize(std::uniform_int_distribution<std::size_t>(0, key.size())(rng));
      }
      const auto r = table_.LookUpVocabulary(key);
      EXPECT_EQ(r.done ? r.position : -1, literal.LookUp(key)) << "key '" << key << "'";
      if (HasFailure()) return;
    }
    EXPECT_EQ(table_.SaveBytes().size(), std::max(literal.count, 1) * 203u);
  }
}

}  // namespace
}  // namespace zelto
