// What the learner does with a frequency list: items, the mask and its file,
// deleting, cutting, translating, adding and saving.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/FileError.h"
#include "core/analyzer/AnalyzerList.h"

namespace zelto::analyzer {
namespace {

using Strings = std::vector<std::string>;

// Adds the entries in the order given, repeated ones too, so that given and expected lists can be
// written in the same form.
FrequencyList ListOf(std::initializer_list<std::pair<const char*, int>> entries) {
  FrequencyList list;
  for (auto [e, c] : entries) list.Add(e, c);
  return list;
}

TEST(AnalyzerItems, FormatsAndEntryTexts) {
  // A created item has five blanks before the ">" and a masked one three; the entry must be found
  // again from either.
  EXPECT_EQ(ItemText("the", 57, ItemStyle::Created), "the     > 57");
  EXPECT_EQ(ItemText("cat", 1, ItemStyle::Masked), "cat   > 1");
  // The entry is what stands before the first ">", trimmed: "a>b > 2" gives "a". A translated item
  // has no ">" and comes back whole.
  for (auto [item, entry] : std::vector<std::pair<std::string, std::string>>{
           {"the     > 57", "the"}, {"in the morning   > 3", "in the morning"},
           {"bank = \xE1\xE5\xF0\xE5\xE3", "bank = \xE1\xE5\xF0\xE5\xE3"}, {"a>b > 2", "a"}, {" x ", "x"}}) {
    EXPECT_EQ(EntryOfItem(item), entry) << item;
  }
}

TEST(AnalyzerItems, AToZIgnoresLetterCase) {
  // Lower-cased, the two cats differ only in their counts, so 1 comes before 3. The Cyrillic item
  // follows the Latin ones, as its bytes are higher.
  EXPECT_EQ(SortedAz({"the     > 2", "Cat     > 1", "apple     > 1", "cat     > 3", "\xC0\xE1     > 1"}),
            (Strings{"apple     > 1", "Cat     > 1", "cat     > 3", "the     > 2", "\xC0\xE1     > 1"}));
  // Items equal but for case: capitals first, whatever their order before.
  EXPECT_EQ(SortedAz({"cat = x", "bee", "Cat = x", "CAT = x", "\xE0\xE1", "\xC0\xE1"}),
            (Strings{"bee", "CAT = x", "Cat = x", "cat = x", "\xC0\xE1", "\xE0\xE1"}));
}

TEST(AnalyzerMask, AddingRemovingAndOrder) {
  Mask mask = Mask::Default();
  EXPECT_EQ(mask.Items(), (Strings{"a", "and", "the"}));
  EXPECT_EQ(mask.AddWord("Paris"), std::optional<std::size_t>(2));  // a, and, paris, the
  // AddWord lower-cases first, so this is "paris" again: a word already held gives no index and is
  // not added twice.
  EXPECT_EQ(mask.AddWord("PARIS"), std::nullopt);
  // Insert keeps the spelling it is given, yet finds the place without regard to case: "Bee" goes
  // between "and" and "paris".
  EXPECT_EQ(mask.Insert("Zebra"), 4u);
  EXPECT_EQ(mask.Insert("Bee"), 2u);
  EXPECT_EQ(mask.Items(), (Strings{"a", "and", "Bee", "paris", "the", "Zebra"}));
  mask.Remove(0);
  // An index past the end is ignored: of six items only the one at 0 is gone.
  mask.Remove(99);
  EXPECT_EQ(mask.size(), 5u);

  // A line "The" from the file is not the word "the": double-clicking "the"
  // adds it, and the two stand capital first whichever came first.
  for (bool fileFirst : {true, false}) {
    Mask cased;
    if (fileFirst) cased.Insert("The");
    // With "The" already there "the" lands behind it at 1; in an empty mask it lands at 0.
    EXPECT_EQ(cased.AddWord("the"), std::optional<std::size_t>(fileFirst ? 1 : 0)) << fileFirst;
    if (!fileFirst) {
      EXPECT_EQ(cased.Insert("The"), 0u);
    }
    EXPECT_EQ(cased.Items(), (Strings{"The", "the"})) << fileFirst;
    // Lower-cased this is "the", which the mask holds by now in both orders.
    EXPECT_EQ(cased.AddWord("THE"), std::nullopt) << fileFirst;
  }
}

TEST(AnalyzerMask, FileReadAsItIsAndWrittenSafely) {
  test::TempDir dir;
  const std::string path = MaskPath(dir.path());
  EXPECT_EQ(path, dir.path() + "/Wordlistmsk.msk");

  // Nothing has been written to the folder yet: a missing file gives the default mask and no error
  // text.
  const LoadedMask missing = LoadMask(path);
  EXPECT_FALSE(missing.fromFile);
  EXPECT_EQ(missing.unreadable, "");
  EXPECT_EQ(missing.mask.Items(), (Strings{"a", "and", "the"}));
  EXPECT_EQ(missing.replaced, 0u);

  // A file that is there but cannot be read is told apart from a missing one.
  dir.WriteFile("folder.msk/keep", "x");
  // A folder bearing the mask's name exists but cannot be read as a file. The learner still gets
  // the default mask, now with the reason filled in.
  const LoadedMask unreadable = LoadMask(dir.path() + "/folder.msk");
  EXPECT_FALSE(unreadable.fromFile);
  EXPECT_NE(unreadable.unreadable, "");
  EXPECT_EQ(unreadable.mask.Items(), (Strings{"a", "and", "the"}));

  dir.WriteFile("Wordlistmsk.msk", "the\r\n The \r\n\xEC\xE8\xF0\r\napple\r\n");  // Windows-1251
  const LoadedMask loaded = LoadMask(path);
  EXPECT_TRUE(loaded.fromFile);
  // Lines keep their blanks and capitals but are sorted on loading; " The " comes first because a
  // blank sorts before any letter.
  EXPECT_EQ(loaded.mask.Items(), (Strings{" The ", "apple", "the", "\xEC\xE8\xF0"}));

  SaveMask(path, loaded.mask);
  // The file was read as Windows-1251 and is written as UTF-8, so the last word takes six bytes
  // instead of three. Loading it again must give the same items.
  EXPECT_EQ(dir.ReadFile("Wordlistmsk.msk"), " The \r\napple\r\nthe\r\n\xD0\xBC\xD0\xB8\xD1\x80\r\n");
  const LoadedMask again = LoadMask(path);
  EXPECT_EQ(again.mask.Items(), loaded.mask.Items());

  dir.WriteFile("utf8.msk", "\xE2\x82\xAC\r\n\xC3\xA9\r\n");  // euro sign, e acute
  const LoadedMask replaced = LoadMask(dir.path() + "/utf8.msk");
  EXPECT_EQ(replaced.replaced, 1u);
  // The code page has the euro sign, at 0x88, but no e acute, which becomes "?" and is counted.
  // "?" sorts before 0x88, so the two change places.
  EXPECT_EQ(replaced.mask.Items(), (Strings{"?", "\x88"}));
  EXPECT_EQ(loaded.replaced, 0u);

  // A mask the learner emptied stays empty: the empty file is no missing one.
  SaveMask(path, Mask());
  EXPECT_EQ(dir.ReadFile("Wordlistmsk.msk"), "");
  const LoadedMask emptied = LoadMask(path);
  // fromFile tells this empty mask from a missing file, for which the three default words would
  // come back.
  EXPECT_TRUE(emptied.fromFile);
  EXPECT_TRUE(emptied.mask.empty());

  // The folder does not exist, so saving must throw, and the message must hold the full path.
  const std::string bad = dir.path() + "/nowhere/Wordlistmsk.msk";
  try {
    SaveMask(bad, loaded.mask);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
  }
}

// Entries are lower-cased for the comparison and mask lines are not. Each mask line takes out at
// most one entry, the first that matches, together with its count.
TEST(AnalyzerMask, ApplyRemovesFirstLowerCasedMatchWithItsCount) {
  struct Case {
    const char* name;
    FrequencyList list;
    Strings mask;
    FrequencyList expected;
  };
  // With the mask "go", "go" the first line removes "Go" and the second "go", so "GO" stays. A
  // line "The" can never equal a lower-cased entry.
  const std::vector<Case> cases = {
      {"default mask", ListOf({{"The", 4}, {"cat", 1}}), {"a", "and", "the"}, ListOf({{"cat", 1}})},
      {"a capital mask line matches nothing", ListOf({{"The", 4}, {"the", 2}}), {"The"},
       ListOf({{"The", 4}, {"the", 2}})},
      {"counts move with their entries", ListOf({{"x", 5}, {"a", 4}, {"y", 3}, {"and", 2}, {"z", 1}}),
       {"and", "a"}, ListOf({{"x", 5}, {"y", 3}, {"z", 1}})},
      {"one entry per mask line, lowest index first", ListOf({{"Go", 3}, {"go", 2}, {"GO", 1}}), {"go", "go"},
       ListOf({{"GO", 1}})},
      {"phrases too", ListOf({{"in the", 3}, {"cat", 1}}), {"in the"}, ListOf({{"cat", 1}})},
  };
  for (const auto& c : cases) {
    Mask mask;
    // Insert and not AddWord, because the cases need capital lines and the same line twice.
    for (const auto& m : c.mask) mask.Insert(m);
    FrequencyList list = c.list;
    ApplyMask(list, mask);
    EXPECT_EQ(list, c.expected) << c.name;
  }
  FrequencyList list = ListOf({{"The", 1}, {"cat", 1}});
  ApplyMask(list, Mask::Default());
  EXPECT_EQ(Items(list, ItemStyle::Masked), Strings{"cat   > 1"});
}

TEST(AnalyzerList, DeleteAndCut) {
  FrequencyList list = ListOf({{"a", 4}, {"b", 3}, {"B", 2}, {"b", 1}});
  // Spelling counts: the first "b", with 3, goes, while "B" and the later "b" stay.
  EXPECT_TRUE(DeleteEntry(list, "b"));
  EXPECT_EQ(list, ListOf({{"a", 4}, {"B", 2}, {"b", 1}}));
  EXPECT_FALSE(DeleteEntry(list, "z"));

  // n is how many entries to keep. 0 cuts nothing, and neither does a number past the end: 9
  // leaves all 3.
  for (auto [n, left] : std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {1, 1}, {2, 2}, {3, 3}, {9, 3}}) {
    FrequencyList cut = list;
    CutAfter(cut, n);
    EXPECT_EQ(cut.size(), left) << n;
    EXPECT_EQ(cut.counts.size(), left) << n;
  }
}

TEST(AnalyzerTranslate, FirstMatchingVocabularyWordWins) {
  // Vocabulary words are compared by their key, without the part in brackets, outer blanks and
  // capitals: "bank (river)" is found for "bank".
  const std::vector<VocabularyWord> river = {{"bank (river)", "\xE1\xE5\xF0\xE5\xE3"}, {"Cat", "\xEA\xEE\xF2"}};
  FrequencyList list = ListOf({{"bank", 2}, {"Cat", 1}, {"dog", 1}});
  EXPECT_EQ(Translate(list, river), 2u);
  EXPECT_EQ(list.entries, (Strings{"bank = \xE1\xE5\xF0\xE5\xE3", "Cat = \xEA\xEE\xF2", "dog"}));
  // Translating changes the entries' texts only; the counts stay in step with them, for "dog"
  // without a translation too.
  EXPECT_EQ(list.counts, (std::vector<std::int32_t>{2, 1, 1}));

  // Both words have the key "bank", so the earlier one gives the translation.
  const std::vector<VocabularyWord> both = {{" Bank ", "\xE1\xE0\xED\xEA"}, {"bank (river)", "\xE1\xE5\xF0\xE5\xE3"}};
  FrequencyList one = ListOf({{"bank", 2}});
  Translate(one, both);
  EXPECT_EQ(one.entries[0], "bank = \xE1\xE0\xED\xEA");
  EXPECT_EQ(TranslatedMessage(12), "12 words were translated");
  EXPECT_EQ(VocabularyKey("  Run (away) fast"), "run");
}

// The words already there and the list's entries may come to 997 together: 7 + 990 passes, 8 + 990
// is refused.
TEST(AnalyzerAdd, RefusalAndWordsToAdd) {
  for (auto [count, entries, refused] : std::vector<std::tuple<std::size_t, int, bool>>{
           {7, 990, false}, {8, 990, true}, {1, 996, false}, {1, 997, true}, {1, 998, true}, {997, 0, false}}) {
    EXPECT_EQ(TooManyWords(count, entries), refused) << count << " + " << entries;
  }
  // Each entry is split at its first "=": the word is trimmed, the translation keeps its blanks
  // and any later "=". "Dog" is left out because "DOG" is already held, whatever the case.
  const FrequencyList list = ListOf({{"bank =  \xE1\xE5\xF0\xE5\xE3", 2}, {"Cat", 1}, {" in the = a=b", 1}, {"Dog", 1}});
  const auto words = WordsToAdd(list, {"DOG", "x"});
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].word, "bank");
  EXPECT_EQ(words[0].translation, "  \xE1\xE5\xF0\xE5\xE3");
  EXPECT_EQ(words[1].word, "Cat");
  EXPECT_EQ(words[1].translation, "");
  EXPECT_EQ(words[2].word, "in the");
  EXPECT_EQ(words[2].translation, " a=b");
}

// The mask, translation and adding move the bar and end at 0; stopped half
// way, they leave the list as it was.
TEST(AnalyzerProgress, MaskTranslateAndAddReportAndStopWithoutChanges) {
  FrequencyList list;
  std::vector<VocabularyWord> vocabulary;
  Mask mask;
  // Every entry has its own translation and mask line, so that all three operations have work to
  // do from the first entry to the last.
  for (int i = 0; i < 40; ++i) {
    const std::string word = "w" + std::to_string(i);
    list.Add(word, 40 - i);
    vocabulary.push_back({word, "t" + std::to_string(i)});
    mask.Insert(word);
  }
  const std::vector<AnsiString> held = {"w1", "x"};
  const struct {
    const char* name;
    std::function<void(FrequencyList&, Progress*)> run;
  } operations[] = {
      {"mask", [&](FrequencyList& l, Progress* p) { ApplyMask(l, mask, p); }},
      {"translate", [&](FrequencyList& l, Progress* p) { Translate(l, vocabulary, p); }},
      {"add", [&](FrequencyList& l, Progress* p) { WordsToAdd(l, held, p); }},
  };
  for (const auto& operation : operations) {
    SCOPED_TRACE(operation.name);
    std::vector<int> shown;
    FrequencyList done = list;
    Progress progress([&shown](int percent) { shown.push_back(percent); });
    operation.run(done, &progress);
    // Also makes the index of the last value but one, used next, a valid one.
    ASSERT_GE(shown.size(), 3u);
    // The value before the closing 0 must be past half, so a bar that hardly moves fails.
    EXPECT_GT(shown[shown.size() - 2], 50);
    EXPECT_EQ(shown.back(), 0);

    // Asked to stop once three quarters are done, when the list has been read.
    std::atomic<bool> stop{false};
    // The callback raises the flag that the same Progress watches. "stop ||" keeps it raised if a
    // lower percentage follows.
    Progress stopping([&stop](int percent) { stop = stop || percent >= 75; }, &stop);
    FrequencyList stopped = list;
    EXPECT_THROW(operation.run(stopped, &stopping), Cancelled);
    // The operation must not have touched the list before the point where it can still be stopped.
    EXPECT_EQ(stopped, list);
  }
}

TEST(AnalyzerSave, NamesAndContent) {
  // ".txt" is added only to a name without an extension.
  EXPECT_EQ(ListFilePath("/home/u/name"), "/home/u/name.txt");
  EXPECT_EQ(ListFilePath("/home/u/list.dat"), "/home/u/list.dat");
  test::TempDir dir;
  const std::string path = dir.path() + "/list.txt";
  SaveList(path, ListOf({{"\xEC\xE8\xF0", 3}, {"bank = x", 1}}));
  // Only the entries are written, without counts, in UTF-8 and with CR LF after each.
  EXPECT_EQ(dir.ReadFile("list.txt"), "\xD0\xBC\xD0\xB8\xD1\x80\r\nbank = x\r\n");
  EXPECT_THROW(SaveList(dir.path() + "/nowhere/list.txt", {}), FileError);
}

}  // namespace
}  // namespace zelto::analyzer
