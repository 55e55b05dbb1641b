// The text analyzer's core: a text file becomes a prepared text, the prepared
// text a frequency list of its words and of the phrases it repeats, ranked by
// count. All texts are Windows-1251 bytes (AnsiString); the window decodes
// them for display. Every operation may run on a worker thread; it touches
// nothing but its arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1251.h"
#include "core/analyzer/AnalyzerProgress.h"

namespace zelto::analyzer {

inline constexpr std::size_t kMemoLimit = 60000;     // characters the memo shows
inline constexpr std::size_t kListCapacity = 50001;  // entries of a frequency list
inline constexpr int kMaxTokenLength = 34;
inline constexpr int kLongestPhrase = 8;
inline constexpr int kShortestPhrase = 2;
inline constexpr std::string_view kLongTextWarning = "The process may take some time, please wait...";

struct PreparedText {
  AnsiString memo;            // the joined lines, cut to kMemoLimit characters
  AnsiString prepared;        // "zzz " + text + " . zzz" after the punctuation pass;
                              // empty when no line holds anything but blanks
  std::size_t replaced = 0;   // characters the code page has no byte for, read as "?"
};

// A text file's bytes, decoded as every text file is (DecodeText), made
// ready for counting. Lines end at CR or CR LF; a lone LF stays and becomes
// a blank; a 0x1A character ends the text.
PreparedText PrepareText(std::string_view fileBytes, Progress* progress = nullptr);

// The same from a file. Throws FileError naming the file and the reason.
PreparedText LoadText(const std::string& path, Progress* progress = nullptr);

// The symbols counter's length after which creating a list warns with
// kLongTextWarning first.
inline bool NeedsLongTextWarning(const AnsiString& prepared) { return prepared.size() > kMemoLimit; }

// Entries and their counts, always the same length.
struct FrequencyList {
  std::vector<AnsiString> entries;
  std::vector<std::int32_t> counts;

  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void Add(AnsiString entry, std::int32_t count) {
    entries.push_back(std::move(entry));
    counts.push_back(count);
  }
  void Erase(std::size_t index);
  bool operator==(const FrequencyList&) const = default;
};

// The tokens of a prepared text (TokenSequence) and their distinct words.
struct WordScan {
  static constexpr std::int32_t kBreak = -1;  // a punctuation break in the sequence

  struct Span {
    std::uint32_t at = 0;
    std::uint32_t length = 0;
  };

  AnsiString lowered;                  // the prepared text lower-cased
  std::vector<std::int32_t> sequence;  // word index of each token, or kBreak
  std::vector<Span> words;             // per distinct word: where lowered spells it
  FrequencyList list;                  // the words in order of first occurrence, "zzz" left out
  // Per entry of sequence: its slot in textWords, for the phrase search.
  std::vector<std::uint32_t> textIndex;
  // The text as whole words: one slot per blank-separated word (the word
  // index, or -1 when the word is no token as written) and a -1 slot at
  // every punctuation break.
  std::vector<std::int32_t> textWords;
  std::size_t TokenCount() const { return sequence.size(); }
  std::string_view Word(std::size_t index) const {
    return std::string_view(lowered).substr(words[index].at, words[index].length);
  }
};

// Splits the prepared text into tokens and counts the distinct words.
// textIndex and textWords are filled only for a phrase search.
WordScan CountWords(const AnsiString& prepared, Progress* progress = nullptr, bool forPhrases = true);

// The phrases of two to eight tokens that occur at least twice as whole
// words, longest first, in the order they are found.
FrequencyList CountPhrases(const WordScan& scan, Progress* progress = nullptr);

// Counts descending; equal counts keep their order.
void RankByCount(FrequencyList& list, Progress* progress = nullptr);

struct CreatedList {
  FrequencyList list;           // ranked, at most kListCapacity entries
  std::size_t tokenCount = 0;   // the words-total counter
  std::size_t leftOut = 0;      // ranked entries beyond kListCapacity, dropped
};

// "Create word list": words and/or phrases, ranked and capped. With neither
// box nothing is made (the window does not call it then).
CreatedList CreateWordList(const AnsiString& prepared, bool words, bool phrases,
                           Progress* progress = nullptr);

// Messages of the command-line tool for what the rules above do not say:
// characters read as "?" and entries beyond the list's capacity (the window
// has its own, in both interface languages).
std::string ReplacedMessage(std::size_t replaced);
std::string LeftOutMessage(std::size_t leftOut);

}  // namespace zelto::analyzer
