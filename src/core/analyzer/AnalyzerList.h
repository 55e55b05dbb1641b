// What the learner does with a frequency list: its items as the list shows
// them, the mask of unwanted words and its file, cutting, translation through
// the vocabulary, the words to add to the active word list, saving as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1251.h"
#include "core/analyzer/Analyzer.h"

namespace zelto::analyzer {

inline constexpr std::string_view kTooManyWords = "Too many words in the list.";
inline constexpr std::string_view kMaskFileName = "Wordlistmsk.msk";

enum class ItemStyle {
  Created,  // entry + "     > " + count
  Masked,   // entry + "   > " + count, after the mask was applied
};

AnsiString ItemText(std::string_view entry, std::int32_t count, ItemStyle style);
std::vector<AnsiString> Items(const FrequencyList& list, ItemStyle style);

// The entry of an item: the text before its first ">", trimmed.
AnsiString EntryOfItem(std::string_view item);

// Order of a sorted list box: letter case ignored (bytes compared after
// lower-casing), ties by the bytes themselves.
bool ListOrderLess(std::string_view a, std::string_view b);
// The items in the A -> Z view.
std::vector<AnsiString> SortedAz(std::vector<AnsiString> items);

// Removes the first entry equal to text, with its count. False when none is.
bool DeleteEntry(FrequencyList& list, std::string_view text);

// Keeps the first n entries (nothing happens when n is 0 or not below the
// list's size).
void CutAfter(FrequencyList& list, std::size_t n);

// The mask: entries kept in list order.
class Mask {
 public:
  Mask() = default;
  static Mask Default();  // "a", "and", "the"

  const std::vector<AnsiString>& Items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  // Inserts a line where the order puts it (duplicates allowed, as loaded);
  // returns its index.
  std::size_t Insert(AnsiString line);
  // The double-click in add mode: the entry lower-cased, unless the mask
  // already holds exactly that. Returns the index to select.
  std::optional<std::size_t> AddWord(std::string_view entry);
  void Remove(std::size_t index);

 private:
  std::vector<AnsiString> items_;
};

struct LoadedMask {
  Mask mask;
  bool fromFile = false;      // false: the file could not be read, the default mask
  // Why a mask file that is there could not be read; empty when it was read
  // or is not there. Such a file is the learner's and is never written over.
  std::string unreadable;
  std::size_t replaced = 0;   // characters read as "?"
};

// The mask file's path in the program folder.
std::string MaskPath(const std::string& baseDir);
// The mask file read as every text file is; a missing or unreadable file
// gives the default mask.
LoadedMask LoadMask(const std::string& path);
// Writes one line per entry, UTF-8 with CR LF. Throws FileError.
void SaveMask(const std::string& path, const Mask& mask);

// Removes, for each mask entry in order, the first entry whose lower-cased
// text equals it exactly. Stopped through progress, it leaves the list as it
// was; so do Translate and WordsToAdd.
void ApplyMask(FrequencyList& list, const Mask& mask, Progress* progress = nullptr);

// A vocabulary entry as translation needs it, in the vocabulary's order.
struct VocabularyWord {
  AnsiString word;
  AnsiString translation;
};

// A vocabulary word as compared with list entries: lower-cased, cut before
// its first "(", trimmed.
AnsiString VocabularyKey(std::string_view word);

// Replaces each entry with a match by entry + " = " + translation (the first
// matching vocabulary word wins). Returns the number translated.
std::size_t Translate(FrequencyList& list, const std::vector<VocabularyWord>& vocabulary,
                      Progress* progress = nullptr);
// The hint after translating, e.g. "12 words were translated".
std::string TranslatedMessage(std::size_t translated);

// "Add to exercise" refuses a list of listCount entries beside an active
// word list of entryCount entries.
bool TooManyWords(std::size_t listCount, int entryCount);

struct WordToAdd {
  AnsiString word;         // trimmed
  AnsiString translation;  // as it stands after the first "="; empty without one
};
WordToAdd SplitEntry(std::string_view entry);

// The entries to add, in list order, leaving out those whose lower-cased word
// is among the active list's words (compared lower-cased, taken before
// anything is added).
std::vector<WordToAdd> WordsToAdd(const FrequencyList& list, const std::vector<AnsiString>& activeWords,
                                  Progress* progress = nullptr);

// The path a list is saved to: ".txt" appended when the chosen path holds no ".".
std::string ListFilePath(std::string chosen);
// Writes the entries one per line, UTF-8 with CR LF. Throws FileError.
void SaveList(const std::string& path, const FrequencyList& list);

}  // namespace zelto::analyzer
