// The fast analyzer against the slow, literal one (AnalyzerReference), item
// for item: generated texts aimed at the corners, and real texts when the
// machine has them.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AnalyzerReference.h"
#include "core/analyzer/Analyzer.h"

namespace zelto::analyzer {
namespace {

// The box settings to compare: All runs words with phrases, words alone and phrases alone; Both
// runs just the first, to spare time on long texts.
enum class Boxes { All, Both };

// Quadratic in the text's length: keep texts short.
void ExpectSameAsReference(const std::string& bytes, const std::string& label, Boxes boxes = Boxes::All) {
  // Each analyzer prepares the bytes itself and later lists its own result. As the prepared texts
  // are asserted equal first, a difference further down comes from the listing.
  const PreparedText fast = PrepareText(bytes);
  const PreparedText slow = reference::PrepareText(bytes);
  // A failed ASSERT leaves only this helper, not the test that called it, so callers look at
  // HasFatalFailure before going on.
  ASSERT_EQ(fast.prepared, slow.prepared) << label;
  ASSERT_EQ(fast.memo, slow.memo) << label;
  ASSERT_EQ(fast.replaced, slow.replaced) << label;
  for (auto [words, phrases] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
    // Relies on the pair with both boxes on standing first in the list above: that one is
    // compared, then the loop ends.
    if (boxes == Boxes::Both && !(words && phrases)) break;
    const CreatedList a = CreateWordList(fast.prepared, words, phrases);
    const CreatedList b = reference::CreateWordList(slow.prepared, words, phrases);
    const std::string what = label + (words ? " words" : "") + (phrases ? " phrases" : "");
    ASSERT_EQ(a.tokenCount, b.tokenCount) << what;
    // Must come before the item loop, which uses the fast list's size to index both lists.
    ASSERT_EQ(a.list.size(), b.list.size()) << what;
    for (std::size_t i = 0; i < a.list.size(); ++i) {
      ASSERT_EQ(a.list.entries[i], b.list.entries[i]) << what << " item " << i;
      ASSERT_EQ(a.list.counts[i], b.list.counts[i]) << what << " item " << i;
    }
  }
}

// Pieces that stress one rule each; the phrases repeat, overlap and meet
// breaks, dropped words and dotted words.
struct Pieces {
  std::vector<std::string> words;
  std::vector<std::string> phrases;
  std::vector<std::string> gaps;
};

Pieces MakePieces(bool utf8) {
  Pieces p;
  // Spellings that differ in the first or a later letter, signs at either end, and lengths around
  // the limit of 34: 34 L's are kept and 35 dropped, and the dot before 35 o's is taken off first,
  // which still leaves one too many.
  p.words = {"the", "The", "THE", "cat", "Cat", "cAT", "in", "In", "morning", "for", "all", "or", "a", "A",
             "an", "x", "y", "z", ".net", "e.g.", "zzz", "ZZZ", "Zzz", "3.14", "100%", "well-known", "km/h",
             "12:30", "it's", "@home", "#tag", "^up", "{x}", ",lead", "..dots", "end.", "(round)", "[sq]",
             "q\"uote", "a-", "-b", "/s", "x.5", "y.-z", "v1.0", "w/0", std::string(34, 'L'), std::string(35, 'L'),
             std::string(33, 'm') + "M", "," + std::string(34, 'n'), "." + std::string(35, 'o')};
  if (utf8) {
    // Some literals are split because a hex escape takes in every hex digit after it: "\xAC5"
    // would be one escape.
    for (const char* w : {"\xD0\x9C\xD0\xB8\xD1\x80", "\xD0\xBC\xD0\xB8\xD1\x80", "\xD0\x9C\xD0\x98\xD0\xA0",
                          "\xD1\x91\xD0\xB6", "\xD0\x81\xD0\xB6", "caf\xC3\xA9", "\xE2\x82\xAC" "5",
                          "\xF0\x9F\x98\x80" "x"}) {
      p.words.push_back(w);
    }
  } else {
    // The first five words again as single Windows-1251 bytes, then words with 0x98, to which that
    // code page gives no character.
    for (const char* w : {"\xCC\xE8\xF0", "\xEC\xE8\xF0", "\xCC\xC8\xD0", "\xB8\xE6", "\xA8\xE6", "\x98x",
                          "\x98X", "x\x98", "\xC0\xE1\xE2\x98"}) {
      p.words.push_back(w);
    }
  }
  // "a a a" and "x y x y x" overlap themselves, the nine-word line is longer than the longest
  // phrase looked for, which is 8, and "p 1 q" has a dropped word between two that are kept.
  p.phrases = {"in the morning", "for all", "or a", "a a a", "x y x y x", "the cat saw the cat",
               "one two three four five six seven eight nine", "Big Deal", "big deal", "use .net",
               "p 1 q", "p q", "e.g. this", "zzz the", "the zzz"};
  // The single blank stands four times and so is drawn four times as often as any other gap, which
  // lets phrases form. Gaps such as "-" or "." can join two pieces into one token.
  p.gaps = {" ", " ", " ", " ", "  ", ". ", ", ", "! ", " - ", "-", "/", ":", ".", "\r\n", "\n", "\r",
            "\t", " (", ") ", "...", " .", "; ", "\x01", " \r\n \r\n", "\"", " = ", "? "};
  return p;
}

std::string Generate(std::mt19937& rng, const Pieces& p, int pieces) {
  auto pick = [&rng](const std::vector<std::string>& from) -> const std::string& {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
  };
  std::string text;
  for (int i = 0; i < pieces; ++i) {
    // One piece in four is a whole phrase, so that repeats turn up often enough to be counted and
    // cut.
    text += std::uniform_int_distribution<int>(0, 3)(rng) == 0 ? pick(p.phrases) : pick(p.words);
    text += pick(p.gaps);
  }
  return text;
}

TEST(AnalyzerDifferential, GeneratedTextsGiveTheSameLists) {
  const Pieces single = MakePieces(false), unicode = MakePieces(true);
  // A fixed seed gives the same texts at every run with the same standard library, so a failing
  // round can be repeated by its number.
  std::mt19937 rng(20240611);
  for (int round = 0; round < 36; ++round) {
    // From 20 pieces in round 0 to 895 in round 35; the short texts also reach the lengths at
    // which no phrases are looked for.
    const int pieces = 20 + round * 25;
    const std::string text = Generate(rng, round % 2 ? unicode : single, pieces);
    ExpectSameAsReference(text, "round " + std::to_string(round));
    if (HasFatalFailure()) return;
  }
}

TEST(AnalyzerDifferential, RealTextsGiveTheSameLists) {
  int found = 0;
  for (const char* path : {"/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/Apache-2.0",
                           "/usr/share/common-licenses/MPL-2.0", "/usr/share/common-licenses/Artistic"}) {
    // Binary mode keeps the line ends as they are in the file; a text that is not there is passed
    // over.
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The reference takes quadratic time, so only the first 12,000 bytes are compared.
    std::string text = bytes.str().substr(0, 12000);
    ++found;
    ExpectSameAsReference(text, path, Boxes::Both);
    // The same with Windows line ends, so that lines are lines.
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ExpectSameAsReference(crlf, std::string(path) + " CR LF", Boxes::Both);
    if (HasFatalFailure()) return;
  }
  // Reported as skipped, so that a run that compared nothing does not count as a pass.
  if (found == 0) GTEST_SKIP() << "no texts on this machine";
}

}  // namespace
}  // namespace zelto::analyzer
