// The frequency list from a text: preparation, tokens, spellings, phrases,
// ranking, the counters, the cap, progress and cancelling.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "AnalyzerReference.h"
#include "TempDir.h"
#include "core/FileError.h"
#include "core/analyzer/Analyzer.h"
#include "core/analyzer/AnalyzerList.h"

namespace zelto::analyzer {
namespace {

// Takes the text through preparation and listing to the items as shown, with five blanks before
// the ">". Phrases are off unless asked for.
std::vector<std::string> ListOf(std::string_view text, bool words = true, bool phrases = false) {
  const auto created = CreateWordList(PrepareText(text).prepared, words, phrases);
  return Items(created.list, ItemStyle::Created);
}

using Lines = std::vector<std::string>;

TEST(AnalyzerWords, ListsAsTheRulesSay) {
  struct Case {
    const char* name;
    std::string text;
    Lines items;
  };
  // Worked by bytes: a token must begin at "A" (0x41) or above, so "12:30" and "@at" go and "^hat"
  // stays. Any of ./:- is blanked before a byte below "0" (0x30): "v.0" stays whole, while in
  // "u:/" both signs go and "u" is left. In "e.g." only the last dot has a blank after it, so
  // "e.g" remains.
  const std::vector<Case> cases = {
      {"equal counts keep first-occurrence order", "The cat saw the cat.",
       {"the     > 2", "cat     > 2", "saw     > 1"}},
      {"same first letter keeps the first spelling", "Paris and PARIS", {"Paris     > 2", "and     > 1"}},
      {"another first letter lower-cases", "Cat and cat", {"cat     > 2", "and     > 1"}},
      {"a later capital also lower-cases", "cAT and Cat", {"cat     > 2", "and     > 1"}},
      {"numbers dropped, e.g kept", "3.14 and 100% e.g.", {"and     > 1", "e.g     > 1"}},
      {"a leading dot is dropped, a comma is a blank", ".net and ,x", {"net     > 1", "and     > 1", "x     > 1"}},
      {"signs inside words stay", "km/h 12:30 well-known a-b- c/", {"km/h     > 1", "well-known     > 1",
                                                                    "a-b     > 1", "c     > 1"}},
      {"a sign before a digit stays, one before a sign goes", "x.5 y.-z", {"x.5     > 1", "y     > 1"}},
      {"\"0\" is the first character that keeps a sign", "v.0 w-0 u:/", {"v.0     > 1", "w-0     > 1", "u     > 1"}},
      {"punctuation blanked", "a!b\"c(d)e[f]g,h_i;j?k<l>m=n~o",
       {"a     > 1", "b     > 1", "c     > 1", "d     > 1", "e     > 1", "f     > 1", "g     > 1", "h     > 1",
        "i     > 1", "j     > 1", "k     > 1", "l     > 1", "m     > 1", "n     > 1", "o     > 1"}},
      {"other signs stay in the token", "it's a#b {x}", {"it's     > 1", "a#b     > 1", "{x}     > 1"}},
      {"sentinel never listed", "zzz ZZZ Zzz word", {"word     > 1"}},
      {"34 characters kept, 35 dropped",
       std::string(34, 'k') + " " + std::string(35, 'l'), {std::string(34, 'k') + "     > 1"}},
      {"tokens before A dropped", "@at 9nine ^hat", {"^hat     > 1"}},
      {"Cyrillic in UTF-8 lower-cased by the code page", "\xD0\x9C\xD0\xB8\xD1\x80 \xD0\xBC\xD0\xB8\xD1\x80",
       {"\xEC\xE8\xF0     > 2"}},
      {"0x98 is a letter for the rules", "\x98x \x98x", {"\x98x     > 2"}},
  };
  // Whole lists are compared, so the order of equal counts is checked in each case as well.
  for (const auto& c : cases) EXPECT_EQ(ListOf(c.text), c.items) << c.name;
}

TEST(AnalyzerPrepare, LinesBlanksAndSentinels) {
  using namespace std::string_literals;
  // memo is the joined text with its punctuation, prepared the one that the tokens are read from;
  // each case checks both.
  struct Case {
    const char* name;
    std::string bytes;
    std::string memo;
    std::string prepared;
  };
  // In "end. Next, (one)" the dot and its blank make two blanks; the comma, blank and bracket make
  // three, which are cut to two. The closing bracket and the blanks after it shrink likewise. The
  // UTF-16 cases need the s suffix, as a plain literal would end at its first zero byte, and
  // "\x02" is set apart from "c" because "c" is a hex digit.
  const std::vector<Case> cases = {
      {"lines trimmed and joined", "  one \r\n\r\n two\r", "one two ", "zzz one two  . zzz"},
      {"a lone CR ends a line", "a\rb", "a b ", "zzz a b  . zzz"},
      {"a lone LF is a blank", "a\nb\r\nc", "a b c ", "zzz a b c  . zzz"},
      {"controls become blanks", "a\tb\x01\x02" "c", "a b c ", "zzz a b c  . zzz"},
      {"0x1A ends the text", "kept\x1A" "lost\r\nlost", "kept ", "zzz kept  . zzz"},
      {"the first of two 0x1A ends it", "kept\x1A" "lost\x1A" "lost too", "kept ", "zzz kept  . zzz"},
      {"a break is two blanks", "end. Next, (one)", "end. Next, (one) ", "zzz end  Next  one  . zzz"},
      {"punctuation before the text's end", "stop.", "stop. ", "zzz stop  . zzz"},
      {"punctuation at the start", "(x", "(x ", "zzz  x  . zzz"},
      {"UTF-8 byte order mark skipped", "\xEF\xBB\xBFhi", "hi ", "zzz hi  . zzz"},
      {"a Windows-1251 line among UTF-8 lines", "\xD0\x9A\xD0\xB0\r\n\xCA\xE0\r\n", "\xCA\xE0 \xCA\xE0 ",
       "zzz \xCA\xE0 \xCA\xE0  . zzz"},
      // "К" is 1A 04 in UTF-16 little-endian: only the character 0x1A ends the text.
      {"UTF-16 little-endian", "\xFF\xFE" "\x1A\x04 \0x\0\x1A\0y\0"s, "\xCA x ", "zzz \xCA x  . zzz"},
      {"UTF-16 big-endian", "\xFE\xFF" "\x04\x1A\0 \0x\0\r\0\n\0\x1A\0y"s, "\xCA x ", "zzz \xCA x  . zzz"},
  };
  for (const auto& c : cases) {
    const auto p = PrepareText(c.bytes);
    EXPECT_EQ(p.memo, c.memo) << c.name;
    EXPECT_EQ(p.prepared, c.prepared) << c.name;
  }
}

TEST(AnalyzerPrepare, EmptyTextGivesZeroCounters) {
  // An empty text, one of blanks and line ends, and one that ends at its first byte: nothing is
  // left of any of them, so not even the sentinels are put in.
  for (std::string text : {"", "   \r\n\t\r\n", "\x1A" "words after the end"}) {
    const auto p = PrepareText(text);
    EXPECT_EQ(p.prepared, "") << text;
    // An empty prepared text must be accepted with both boxes on and count no tokens.
    const auto created = CreateWordList(p.prepared, true, true);
    EXPECT_EQ(created.tokenCount, 0u);
    EXPECT_TRUE(created.list.empty());
  }
}

TEST(AnalyzerPrepare, ReplacedCharactersAndLongTexts) {
  const auto p = PrepareText("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80");  // e-acute, euro, an emoji
  // The e acute and the emoji are replaced, while the euro sign has a place in the code page, at
  // 0x88. The emoji takes four bytes but counts once and gives one "?".
  EXPECT_EQ(p.replaced, 2u);
  EXPECT_EQ(p.memo, "caf? \x88 ? ");
  // The command-line tool's message, singular for one.
  EXPECT_EQ(ReplacedMessage(1), "1 character of the text cannot be shown in the list's code page and was read as \"?\".");
  EXPECT_EQ(ReplacedMessage(2).substr(0, 13), "2 characters ");
  EXPECT_NE(ReplacedMessage(2).find(" were read"), std::string::npos);

  // Words of five letters with single blanks between them, 70,000 bytes in all: more than the memo
  // holds, and long enough for the warning.
  std::string line(70000, 'w');
  for (std::size_t i = 5; i < line.size(); i += 6) line[i] = ' ';
  const auto longText = PrepareText(line);
  EXPECT_EQ(longText.memo.size(), kMemoLimit);
  EXPECT_TRUE(NeedsLongTextWarning(longText.prepared));
  // The first 1,000 bytes of the same line must not bring the warning.
  EXPECT_FALSE(NeedsLongTextWarning(PrepareText(line.substr(0, 1000)).prepared));
}

TEST(AnalyzerPrepare, UnreadableFileNamesTheFile) {
  test::TempDir dir;
  const std::string path = dir.path() + "/missing.txt";
  try {
    // Must throw; the message has to name the path, so that the learner can tell which file it
    // was.
    LoadText(path);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

TEST(AnalyzerCounters, TokensIncludeBreaksAndSentinels) {
  // zzz, a, b, break, 3 dropped, c, break, zzz
  const auto p = PrepareText("a b. 3 c");
  EXPECT_EQ(p.prepared.size(), std::string("zzz a b  3 c  . zzz").size());
  // The count is the length of the token run and not of the list, so the words box and the phrases
  // box give the same 7.
  EXPECT_EQ(CreateWordList(p.prepared, true, false).tokenCount, 7u);
  EXPECT_EQ(CreateWordList(p.prepared, false, true).tokenCount, 7u);
  // With both boxes off nothing is counted, though the prepared text has tokens.
  const auto none = CreateWordList(p.prepared, false, false);
  EXPECT_EQ(none.tokenCount, 0u);
  EXPECT_TRUE(none.list.empty());
}

// Enough distinct words that phrase lengths up to 8 are looked for.
std::string Filler(int n) {
  std::string out;
  // Three-letter words "waa", "wba", "wca" and so on, the second letter moving fastest. They are
  // distinct up to n = 676; after that the third character runs past "z".
  for (int i = 0; i < n; ++i) out += "w" + std::string(1, char('a' + i % 26)) + std::string(1, char('a' + i / 26)) + " ";
  return out;
}

TEST(AnalyzerPhrases, FoundCountedAndCut) {
  struct Case {
    const char* name;
    std::string text;
    Lines items;
  };
  // Some traces: "a a a. a a" holds "a a" once in each part, since places may not overlap, which
  // makes 2. In "x y z. x y z. x y. x y" the two long phrases are cut first, so "x y" counts 2 and
  // not 4. "p 1 q. p 2 q. p q" puts p beside q three times among the tokens, but the text has "p
  // q" once, and one place is no phrase.
  const std::vector<Case> cases = {
      {"a repeated phrase, no single words", Filler(12) + "in the morning. In the morning, in the morning",
       {"in the morning     > 3"}},
      {"longer phrases cut first, shorter parts counted where left",
       Filler(12) + "x y z. x y z. x y. x y", {"x y z     > 2", "x y     > 2"}},
      {"not inside longer words", Filler(12) + "or a. for all. for all", {"for all     > 2"}},
      {"overlapping places count once", Filler(12) + "a a a. a a", {"a a     > 2"}},
      {"not across a punctuation break", Filler(12) + "p, q. p, q. r s. r s", {"r s     > 2"}},
      {"not across a dropped word", Filler(12) + "p 1 q. p 2 q. p q", {}},
      {"a dropped word inside the token run still finds the text's pairs",
       Filler(12) + "p 1 q. p q. p q", {"p q     > 2"}},
      {"the dotted form is another word", Filler(12) + "use .net. use .net", {}},
      {"mixed case is one phrase", Filler(12) + "Big Deal. big deal. BIG DEAL", {"big deal     > 3"}},
  };
  // Words are off, so an empty expected list means that no phrase at all was found.
  for (const auto& c : cases) EXPECT_EQ(ListOf(c.text, false, true), c.items) << c.name;
}

TEST(AnalyzerPhrases, LengthNeedsTwelveMoreTokens) {
  // 2 sentinels, 1 break marker and 10 words: 13 entries, so pairs need
  // 13 - 2 - 2 = 9 >= 10: nothing. One more word makes it 10.
  const std::string text = "x y q x y r s t u v";
  // "x y" is there twice, yet the list stays empty: the text is too short, not without repeats.
  EXPECT_EQ(ListOf(text, false, true), Lines{});
  EXPECT_EQ(ListOf(text + " w", false, true), Lines{"x y     > 2"});
  // Every token counts, repeated words or not: two distinct words are enough.
  EXPECT_EQ(ListOf("x y x y x y x y x y x y", false, true), Lines{"x y x     > 3"});
}

TEST(AnalyzerPhrases, WordsBeforePhrasesOnEqualCounts) {
  // "red", "sky" and "red sky" all count 2. Words enter the list before phrases, so the phrase
  // comes third.
  EXPECT_EQ(ListOf(Filler(12) + "red sky. red sky", true, true)[0], "red     > 2");
  const auto items = ListOf(Filler(12) + "red sky. red sky", true, true);
  EXPECT_EQ(items[2], "red sky     > 2");
}

TEST(AnalyzerRank, CountsDescendingLowestIndexFirst) {
  FrequencyList list;
  for (auto [e, c] : std::vector<std::pair<const char*, int>>{{"a", 1}, {"b", 3}, {"c", 1}, {"d", 3}, {"e", 2}}) {
    list.Add(e, c);
  }
  // Must be stable: b and d, both 3, keep their order, and so do a and c.
  RankByCount(list);
  EXPECT_EQ(list.entries, (std::vector<std::string>{"b", "d", "e", "a", "c"}));
  EXPECT_EQ(list.counts, (std::vector<std::int32_t>{3, 3, 2, 1, 1}));
}

TEST(AnalyzerCap, KeepsTheHighestRankedAndSaysHowManyWereLeftOut) {
  std::string text;
  // Writes i in base 26, lowest digit first, after a "w": 0 gives "w", 1 "wb", 2 "wc". The highest
  // digit is never "a", so no two numbers give the same word and there are 50,010 entries.
  for (int i = 0; i < 50010; ++i) {
    std::string w = "w";
    for (int v = i; v > 0; v /= 26) w += char('a' + v % 26);
    text += w + " ";
  }
  // Adds no entries, only a second count for two that would otherwise rank second and third.
  text += "wb wc";  // both twice
  const auto created = CreateWordList(PrepareText(text).prepared, true, false);
  ASSERT_EQ(created.list.size(), kListCapacity);
  // 50,010 entries less the 50,001 that the list holds leave 9, the number in the message below.
  EXPECT_EQ(created.leftOut, 50010u - kListCapacity);
  EXPECT_EQ(Items(created.list, ItemStyle::Created)[0], "wb     > 2");
  EXPECT_EQ(Items(created.list, ItemStyle::Created)[1], "wc     > 2");
  // Word 0, seen once, was first in the text and now follows the two that were seen twice.
  EXPECT_EQ(created.list.entries[2], "w");
  EXPECT_EQ(created.list.entries.back(), "wczvc");  // word 50,000: the first two moved up
  EXPECT_EQ(LeftOutMessage(9), "The list holds at most 50001 words and phrases: the 9 ranked lowest were left out.");
  EXPECT_EQ(LeftOutMessage(1), "The list holds at most 50001 words and phrases: the 1 ranked lowest was left out.");
}

TEST(AnalyzerProgress, PercentAsTheBarShowsIt) {
  EXPECT_EQ(ProgressPercent(200, 1), 1);    // 0.5 rounds up
  // The maximum is the first argument: 1 of 3 is 33.3 and goes down, 2 of 3 is 66.7 and goes up.
  EXPECT_EQ(ProgressPercent(3, 1), 33);
  EXPECT_EQ(ProgressPercent(3, 2), 67);
  EXPECT_EQ(ProgressPercent(10, 25), 100);  // past the maximum
  EXPECT_EQ(ProgressPercent(0, 40), 40);    // no maximum counts as 100
  EXPECT_EQ(ProgressPercent(0, 400), 100);
}

TEST(AnalyzerProgress, ReportsRiseThenReturnToZeroAndCancelStops) {
  std::string text;
  // The same 600 words eight times over, 4,800 in all, so there are long phrases to count and cut
  // while progress is reported.
  for (int i = 0; i < 8; ++i) text += Filler(600);
  std::vector<int> shown;
  Progress progress([&shown](int p) { shown.push_back(p); });
  // One Progress serves both calls, as in a full run, and the last value after the second must be
  // 0.
  const auto prepared = PrepareText(text, &progress).prepared;
  CreateWordList(prepared, true, true, &progress);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 0);
  for (int p : shown) EXPECT_TRUE(p >= 0 && p <= 100) << p;

  // Raised before the call, so the listing has to stop with Cancelled and may not return a partial
  // list.
  std::atomic<bool> cancel{true};
  Progress stopped([](int) {}, &cancel);
  EXPECT_THROW(CreateWordList(prepared, true, true, &stopped), Cancelled);
}

}  // namespace
}  // namespace zelto::analyzer
