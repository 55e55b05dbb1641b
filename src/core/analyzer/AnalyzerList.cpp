/*
 * Turns a finished frequency list into what the user sees and keeps: rows with counts, a list
 * thinned by a mask, entries with translations, and words for the active list. Matching ignores
 * case by lower-casing both sides in the code page, mostly through hash lookups. A translation is
 * written into the entry itself after " = ", where SplitEntry later divides it. ApplyMask
 * therefore has to run before Translate, since "the = x" no longer equals the mask line "the".
 */
#include "core/analyzer/AnalyzerList.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "core/TextFile.h"

namespace zelto::analyzer {

namespace {

// The casts matter: where char is signed, Cyrillic bytes from 0x80 up would be negative, pass the
// <= 0x20 test and be trimmed away as blanks.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) text.remove_suffix(1);
  return text;
}

}  // namespace

AnsiString ItemText(std::string_view entry, std::int32_t count, ItemStyle style) {
  AnsiString item(entry);
  item += style == ItemStyle::Created ? "     > " : "   > ";
  item += std::to_string(count);
  return item;
}

std::vector<AnsiString> Items(const FrequencyList& list, ItemStyle style) {
  std::vector<AnsiString> items;
  items.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) items.push_back(ItemText(list.entries[i], list.counts[i], style));
  return items;
}

// Undoes ItemText for either style, because the padding before '>' is trimmed: "cat     > 3" gives
// "cat". Without a '>' find returns npos and the whole item is taken.
AnsiString EntryOfItem(std::string_view item) {
  return AnsiString(Trim(item.substr(0, item.find('>'))));
}

// Compares lower-cased bytes first, then length, then the raw bytes, so only identical strings
// tie. "The" and "the" are equal until the last step, where 'T' (0x54) puts "The" first.
bool ListOrderLess(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = cp1251::ToLower(static_cast<std::uint8_t>(a[i]));
    const auto y = cp1251::ToLower(static_cast<std::uint8_t>(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::vector<AnsiString> SortedAz(std::vector<AnsiString> items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const AnsiString& a, const AnsiString& b) { return ListOrderLess(a, b); });
  return items;
}

// The match is exact, case included, and only the first equal entry goes.
bool DeleteEntry(FrequencyList& list, std::string_view text) {
  const auto it = std::find(list.entries.begin(), list.entries.end(), text);
  if (it == list.entries.end()) return false;
  list.Erase(static_cast<std::size_t>(it - list.entries.begin()));
  return true;
}

void CutAfter(FrequencyList& list, std::size_t n) {
  // Zero means no cut, not an empty list.
  if (n == 0 || n >= list.size()) return;
  list.entries.resize(n);
  list.counts.resize(n);
}

Mask Mask::Default() {
  Mask mask;
  for (const char* word : {"a", "and", "the"}) mask.Insert(word);
  return mask;
}

// The binary search relies on items_ already being in ListOrderLess order, so additions have to
// come through here. A duplicate is accepted and lands after its equal; the returned index is the
// new line's row.
std::size_t Mask::Insert(AnsiString line) {
  const auto at = std::upper_bound(items_.begin(), items_.end(), line,
                                   [](const AnsiString& a, const AnsiString& b) { return ListOrderLess(a, b); });
  const auto inserted = items_.insert(at, std::move(line));
  return static_cast<std::size_t>(inserted - items_.begin());
}

// Stores the word lower-cased, the form ApplyMask looks up, and returns nullopt without a change
// when that exact line is already there.
std::optional<std::size_t> Mask::AddWord(std::string_view entry) {
  AnsiString word = cp1251::ToLower(entry);
  if (std::find(items_.begin(), items_.end(), word) != items_.end()) return std::nullopt;
  return Insert(std::move(word));
}

void Mask::Remove(std::size_t index) {
  if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string MaskPath(const std::string& baseDir) { return baseDir + "/" + std::string(kMaskFileName); }

LoadedMask LoadMask(const std::string& path) {
  LoadedMask loaded;
  // Cleared so that an error left by an earlier call is not reported as the reason for this one.
  errno = 0;
  const auto bytes = ReadFileBytes(path);
  if (!bytes) {
    const int error = errno;
    loaded.mask = Mask::Default();
    // A file that does not exist is the normal first case and gives the default mask silently;
    // other failures give it too, but with a reason in unreadable.
    if (error != ENOENT) loaded.unreadable = error != 0 ? std::strerror(error) : "not a readable text file";
    return loaded;
  }
  loaded.fromFile = true;
  auto text = DecodeToCodePage(*bytes);
  loaded.replaced = text.replaced;
  // Lines are inserted as they stand and sorted on the way in; duplicates stay, and each counts in
  // ApplyMask.
  for (auto& line : SplitLines(text.text)) loaded.mask.Insert(std::move(line));
  return loaded;
}

void SaveMask(const std::string& path, const Mask& mask) {
  std::vector<std::string> lines;
  lines.reserve(mask.size());
  for (const auto& item : mask.Items()) lines.push_back(cp1251::Decode(item));
  WriteTextLines(path, lines);
}

// Each mask line removes at most one entry, the earliest one left with that lower-cased text. With
// entries "The" and "the", one line "the" removes index 0 and a second such line removes index 1.
void ApplyMask(FrequencyList& list, const Mask& mask, Progress* progress) {
  Progress none;
  Progress& shown = progress ? *progress : none;
  // The bar follows the entries indexed, then the mask lines looked up.
  const auto work = static_cast<std::int64_t>(list.size() + mask.size());
  std::int64_t done = 0;
  // Entries by lower-cased text, lowest index first.
  std::unordered_map<AnsiString, std::deque<std::size_t>> byText;
  byText.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    shown.Show(work, done++);
    byText[cp1251::ToLower(list.entries[i])].push_back(i);
  }
  std::vector<std::uint8_t> removed(list.size(), 0);
  for (std::size_t m = 0; m < mask.size(); ++m) {
    shown.Show(work, done++);
    const auto it = byText.find(mask.Items()[m]);
    if (it == byText.end() || it->second.empty()) continue;
    // Only marked here: erasing at once would shift the indexes still held in byText.
    removed[it->second.front()] = 1;
    it->second.pop_front();
  }
  // The list changes only after the last chance to stop.
  FrequencyList kept;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!removed[i]) kept.Add(std::move(list.entries[i]), list.counts[i]);
  }
  list = std::move(kept);
  shown.Done();
}

// Drops a remark in brackets before trimming, so "Run (fast)" gives "run"; a word that starts with
// '(' gives an empty key.
AnsiString VocabularyKey(std::string_view word) {
  return AnsiString(Trim(cp1251::ToLower(word.substr(0, word.find('(')))));
}

std::size_t Translate(FrequencyList& list, const std::vector<VocabularyWord>& vocabulary, Progress* progress) {
  Progress none;
  Progress& shown = progress ? *progress : none;
  // The bar follows the vocabulary words indexed, then the entries looked up.
  const auto work = static_cast<std::int64_t>(vocabulary.size() + list.size());
  std::int64_t done = 0;
  std::unordered_map<AnsiString, std::size_t> first;
  first.reserve(vocabulary.size());
  for (std::size_t v = 0; v < vocabulary.size(); ++v) {
    shown.Show(work, done++);
    // try_emplace keeps the first vocabulary word for a key, so later duplicates never supply the
    // translation.
    first.try_emplace(VocabularyKey(vocabulary[v].word), v);
  }
  // The matches first, so that a stop leaves the list as it was.
  std::vector<std::pair<std::size_t, std::size_t>> matches;  // entry, vocabulary word
  for (std::size_t i = 0; i < list.size(); ++i) {
    shown.Show(work, done++);
    const auto it = first.find(cp1251::ToLower(list.entries[i]));
    if (it != first.end()) matches.emplace_back(i, it->second);
  }
  for (const auto& [entry, word] : matches) list.entries[entry] += " = " + vocabulary[word].translation;
  shown.Done();
  return matches.size();
}

std::string TranslatedMessage(std::size_t translated) {
  return std::to_string(translated) + " words were translated";
}

// The limit is on the sum: with 98 words present, 900 entries are too many and 899 are not. Signed
// arithmetic keeps the bound negative, not huge, once entryCount passes 998.
bool TooManyWords(std::size_t listCount, int entryCount) {
  return static_cast<long long>(listCount) >= 998LL - entryCount;
}

// Splits at the first '='. The word is trimmed, but the translation keeps its bytes as they are,
// including the blank that Translate puts after '='.
WordToAdd SplitEntry(std::string_view entry) {
  const auto equals = entry.find('=');
  if (equals == std::string_view::npos) return {AnsiString(Trim(entry)), {}};
  return {AnsiString(Trim(entry.substr(0, equals))), AnsiString(entry.substr(equals + 1))};
}

// Leaves out entries whose word, without its translation, is already in the active list in any
// case. The known set is not extended along the way, so duplicates within the list itself all come
// through.
std::vector<WordToAdd> WordsToAdd(const FrequencyList& list, const std::vector<AnsiString>& activeWords,
                                  Progress* progress) {
  Progress none;
  Progress& shown = progress ? *progress : none;
  // The bar follows the active list's words, then the entries.
  const auto work = static_cast<std::int64_t>(activeWords.size() + list.size());
  std::int64_t done = 0;
  std::unordered_set<AnsiString> known;
  for (const auto& word : activeWords) {
    shown.Show(work, done++);
    known.insert(cp1251::ToLower(word));
  }
  std::vector<WordToAdd> words;
  for (std::size_t i = 0; i < list.size(); ++i) {
    shown.Show(work, done++);
    WordToAdd add = SplitEntry(list.entries[i]);
    if (known.count(cp1251::ToLower(add.word)) == 0) words.push_back(std::move(add));
  }
  shown.Done();
  return words;
}

std::string ListFilePath(std::string chosen) {
  if (chosen.find('.') == std::string::npos) chosen += ".txt";
  return chosen;
}

// Writes the entries in list order, translations included; the counts are not saved.
void SaveList(const std::string& path, const FrequencyList& list) {
  std::vector<std::string> lines;
  lines.reserve(list.size());
  for (const auto& entry : list.entries) lines.push_back(cp1251::Decode(entry));
  WriteTextLines(path, lines);
}

}  // namespace zelto::analyzer
