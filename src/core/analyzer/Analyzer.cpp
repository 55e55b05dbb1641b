#include "core/analyzer/Analyzer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "core/CountForms.h"
#include "core/FileError.h"
#include "core/TextFile.h"

namespace zelto::analyzer {

namespace {

constexpr std::uint32_t kUnique = 0xFFFFFFFFu;  // a window that occurs at most once

Progress& Or(Progress* progress, Progress& fallback) { return progress ? *progress : fallback; }

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// The punctuation pass: 1 = always a blank, 2 = a blank when the next
// character is below "0", 0 = kept.
constexpr std::array<std::uint8_t, 256> kPunctuation = [] {
  std::array<std::uint8_t, 256> kind{};
  for (unsigned char c : std::string_view("!\"()[],_;?<>=~")) kind[c] = 1;
  for (unsigned char c : std::string_view("./:-")) kind[c] = 2;
  return kind;
}();

std::uint64_t HashBytes(std::string_view text) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
  const char* p = text.data();
  std::size_t n = text.size();
  for (; n >= 8; n -= 8, p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  }
  if (n > 0) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, n);
    h = (h ^ word) * 0xc4ceb9fe1a85ec53ull;
  }
  return h ^ (h >> 29);
}

std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  return x ^ (x >> 33);
}

std::size_t TableSizeFor(std::size_t entries) {
  std::size_t size = 16;
  while (size < entries * 2) size *= 2;
  return size;
}

// Distinct lower-cased words by text, numbered in order of first sight.
class WordIndex {
 public:
  explicit WordIndex(std::vector<std::string_view>& words) : words_(words), slots_(1024, 0) {}

  // The word's number; a new word is appended to words.
  std::uint32_t FindOrAdd(std::string_view key) {
    const std::uint64_t hash = HashBytes(key);
    std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const std::uint32_t slot = slots_[at];
      if (slot == 0) {
        const auto id = static_cast<std::uint32_t>(words_.size());
        words_.push_back(key);
        hashes_.push_back(hash);
        slots_[at] = id + 1;
        if (words_.size() * 2 > slots_.size()) Grow();
        return id;
      }
      if (hashes_[slot - 1] == hash && words_[slot - 1] == key) return slot - 1;
    }
  }

 private:
  void Grow() {
    std::vector<std::uint32_t> slots(slots_.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::uint32_t id = 0; id < words_.size(); ++id) {
      std::size_t at = hashes_[id] & mask;
      while (slots[at] != 0) at = (at + 1) & mask;
      slots[at] = id + 1;
    }
    slots_.swap(slots);
  }

  std::vector<std::string_view>& words_;
  std::vector<std::uint64_t> hashes_;
  std::vector<std::uint32_t> slots_;
};

// Windows of one length by content: (class of the window one shorter, last
// word) -> class of the window. Key and value share a slot, so that a probe
// touches one cache line.
class PairIndex {
 public:
  // Starts small: far fewer windows differ than there are.
  explicit PairIndex(std::size_t windows) : slots_(TableSizeFor(windows / 8)) {}

  std::uint32_t FindOrAdd(std::uint64_t key, std::uint32_t next) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Mix(key) & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.value == kUnique) {
        slot.key = key;
        slot.value = next;
        if (++size_ * 2 > slots_.size()) Grow();
        return next;
      }
      if (slot.key == key) return slot.value;
    }
  }

  std::uint32_t Find(std::uint64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Mix(key) & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.value == kUnique) return kUnique;
      if (slot.key == key) return slot.value;
    }
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t value = kUnique;
  };

  void Grow() {
    std::vector<Slot> slots(slots_.size() * 2);
    const std::size_t mask = slots.size() - 1;
    for (const Slot& slot : slots_) {
      if (slot.value == kUnique) continue;
      std::size_t at = Mix(slot.key) & mask;
      while (slots[at].value != kUnique) at = (at + 1) & mask;
      slots[at] = slot;
    }
    slots_.swap(slots);
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

std::uint64_t PairKey(std::uint32_t shorter, std::int32_t word) {
  return (std::uint64_t{shorter} << 32) | static_cast<std::uint32_t>(word);
}

}  // namespace

void FrequencyList::Erase(std::size_t index) {
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
  counts.erase(counts.begin() + static_cast<std::ptrdiff_t>(index));
}

PreparedText PrepareText(std::string_view bytes, Progress* progress) {
  Progress none;
  Progress& shown = Or(progress, none);
  PreparedText result;
  auto decoded = DecodeToCodePage(bytes, TextEnd::AtCtrlZ);
  result.replaced = decoded.replaced;
  const AnsiString text = std::move(decoded.text);
  shown.Show(2, 1);

  // One pass over the lines does what the rules do in turn: trim each line,
  // join the lines with one blank after each, make every run of blanks and
  // control characters one blank (the memo text), then the punctuation pass,
  // with runs of blanks cut to two. The punctuation pass looks at the next
  // character of the joined text; a blank, a control character or a line's
  // end there are all below "0", so the raw text's next character tells.
  const std::size_t n = text.size();
  const char* const from = text.data();
  AnsiString memo(std::min(n + 1, kMemoLimit), '\0');
  char* memoAt = memo.data();
  char* const memoEnd = memoAt + memo.size();
  AnsiString& out = result.prepared;
  out.assign(n + 16, '\0');  // the joined text is at most one byte longer than the text
  char* const outStart = out.data();
  std::memcpy(outStart, "zzz ", 4);
  char* put = outStart + 4;
  int blanks = 1;  // blanks at the end of the output
  bool any = false;
  for (std::size_t start = 0, reported = 0; start < n;) {
    std::size_t end = text.find('\r', start);
    if (end == AnsiString::npos) end = n;
    std::size_t b = start, e = end;
    while (b < e && IsBlankOrControl(from[b])) ++b;
    while (e > b && IsBlankOrControl(from[e - 1])) --e;
    if (b < e) {
      any = true;
      bool afterBlank = false;
      for (std::size_t k = b; k <= e; ++k) {
        // k == e is the blank that follows every line.
        const auto c = static_cast<unsigned char>(k < e ? from[k] : ' ');
        const bool joinedBlank = c <= 0x20;
        if (joinedBlank && afterBlank) continue;
        afterBlank = joinedBlank;
        if (memoAt != memoEnd) *memoAt++ = joinedBlank ? ' ' : static_cast<char>(c);
        const auto next = static_cast<unsigned char>(k + 1 < e ? from[k + 1] : ' ');
        const unsigned kind = kPunctuation[c];
        const bool blank = joinedBlank || kind == 1 || (kind == 2 && next < 0x30);
        blanks = blank ? blanks + 1 : 0;
        *put = blank ? ' ' : static_cast<char>(c);
        put += blanks <= 2;
      }
    }
    start = end + 1;
    if (start < n && from[start] == '\n') ++start;
    if (start - reported > (1u << 16)) {
      reported = start;
      shown.Show(2 * std::int64_t(n), std::int64_t(n) + std::int64_t(start));
    }
  }
  if (!any) {
    out.clear();
    shown.Done();
    return result;
  }
  for (char c : std::string_view(" . zzz")) {
    blanks = c == ' ' ? blanks + 1 : 0;
    *put = c;
    put += blanks <= 2;
  }
  out.resize(static_cast<std::size_t>(put - outStart));
  memo.resize(static_cast<std::size_t>(memoAt - memo.data()));
  result.memo = std::move(memo);
  shown.Done();
  return result;
}

PreparedText LoadText(const std::string& path, Progress* progress) {
  errno = 0;
  auto bytes = ReadFileBytes(path, std::size_t{1} << 30);
  if (!bytes) {
    const int error = errno;
    throw FileError(path, "Cannot read file " + path + ": " +
                              (error != 0 ? std::strerror(error) : "not a readable file"));
  }
  return PrepareText(*bytes, progress);
}

WordScan CountWords(const AnsiString& prepared, Progress* progress, bool forPhrases) {
  Progress none;
  Progress& shown = Or(progress, none);
  WordScan scan;
  scan.lowered = cp1251::ToLower(prepared);
  const std::string_view low = scan.lowered;
  const char* const text = prepared.data();
  const std::size_t n = prepared.size();
  std::vector<std::string_view> words;  // views into scan.lowered, which stays put here
  WordIndex index(words);
  std::vector<std::uint32_t> firstAt;
  std::vector<char> firstByte;  // of the first occurrence, kept close at hand
  std::vector<std::uint8_t> mixedStart;
  std::vector<std::int32_t> counts;
  std::vector<std::int32_t> sequence, textWords;
  std::vector<std::uint32_t> textIndex;
  sequence.reserve(n / 5 + 4);
  if (forPhrases) {
    textIndex.reserve(n / 5 + 4);
    textWords.reserve(n / 5 + 4);
  }

  std::size_t sinceShown = 0;
  for (std::size_t i = 0; i < n;) {
    if (text[i] == ' ') {
      // The text is scanned with one blank added at its end.
      if (i + 1 >= n || text[i + 1] == ' ') {
        sequence.push_back(WordScan::kBreak);
        if (forPhrases) {
          textIndex.push_back(static_cast<std::uint32_t>(textWords.size()));
          textWords.push_back(-1);
        }
      }
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < n && !IsBlankOrControl(text[j])) ++j;
    if (j == i) {  // a control character, which a prepared text never holds
      ++i;
      continue;
    }
    std::size_t b = i;
    const bool stripped = text[b] == '.' || text[b] == ',';
    if (stripped) ++b;
    const std::size_t length = j - b;
    std::int32_t slot = -1;
    if (length >= 1 && length <= kMaxTokenLength && static_cast<unsigned char>(text[b]) >= 0x41) {
      const std::uint32_t id = index.FindOrAdd(low.substr(b, length));
      if (id == counts.size()) {
        counts.push_back(0);
        firstAt.push_back(static_cast<std::uint32_t>(b));
        firstByte.push_back(text[b]);
        mixedStart.push_back(0);
      }
      ++counts[id];
      mixedStart[id] |= text[b] != firstByte[id];
      sequence.push_back(static_cast<std::int32_t>(id));
      if (forPhrases) textIndex.push_back(static_cast<std::uint32_t>(textWords.size()));
      if (!stripped) slot = static_cast<std::int32_t>(id);
    }
    if (forPhrases) textWords.push_back(slot);
    i = j;
    if (++sinceShown == 4096) {
      sinceShown = 0;
      shown.Show(std::int64_t(n), std::int64_t(i));
    }
  }
  scan.sequence = std::move(sequence);
  scan.textIndex = std::move(textIndex);
  scan.textWords = std::move(textWords);

  scan.words.reserve(words.size());
  for (std::size_t id = 0; id < words.size(); ++id) {
    const std::string_view word = words[id];
    scan.words.push_back({static_cast<std::uint32_t>(word.data() - low.data()),
                          static_cast<std::uint32_t>(word.size())});
    if (word == "zzz") continue;
    scan.list.Add(mixedStart[id] ? AnsiString(word) : prepared.substr(firstAt[id], word.size()), counts[id]);
  }
  shown.Done();
  return scan;
}

FrequencyList CountPhrases(const WordScan& scan, Progress* progress) {
  Progress none;
  Progress& shown = Or(progress, none);
  FrequencyList phrases;
  const auto& seq = scan.sequence;
  const auto& tw = scan.textWords;
  const std::int64_t tokens = static_cast<std::int64_t>(seq.size());
  // Phrases of N words are looked for when tokens - N - 2 >= 10.
  const int longest = static_cast<int>(std::min<std::int64_t>(kLongestPhrase, tokens - 12));
  if (longest < kShortestPhrase) return phrases;
  if (scan.textIndex.size() != seq.size()) throw std::logic_error("CountPhrases: the scan was made for words only");
  const std::size_t T = seq.size(), M = tw.size();

  // Level 1: a word that stands in the text only once starts no repeated window.
  std::vector<std::uint32_t> textCount(scan.words.size(), 0);
  for (std::int32_t w : tw) {
    if (w >= 0) ++textCount[static_cast<std::size_t>(w)];
  }
  std::vector<std::uint32_t> singles(M, kUnique);
  std::size_t repeated = 0;  // windows of the last length that repeat
  for (std::size_t p = 0; p < M; ++p) {
    const std::int32_t w = tw[p];
    if (w >= 0 && textCount[static_cast<std::size_t>(w)] >= 2) {
      singles[p] = static_cast<std::uint32_t>(w);
      ++repeated;
    }
  }
  auto single = [&singles](std::size_t p) { return singles[p]; };

  // run[j]: tokens from j on before a break (up to 8); direct[j]: tokens
  // from j on that also stand side by side in the text as written, so that
  // their windows are windows of the text.
  std::vector<std::uint8_t> run(T + 1, 0), direct(T + 1, 0);
  for (std::size_t j = T; j-- > 0;) {
    if (seq[j] == WordScan::kBreak) continue;
    run[j] = static_cast<std::uint8_t>(std::min(kLongestPhrase, 1 + run[j + 1]));
    if (tw[scan.textIndex[j]] != seq[j]) continue;
    const bool linked = j + 1 < T && direct[j + 1] > 0 && scan.textIndex[j + 1] == scan.textIndex[j] + 1;
    direct[j] = static_cast<std::uint8_t>(linked ? std::min(kLongestPhrase, 1 + direct[j + 1]) : 1);
  }
  // Token windows that are not text windows (a dropped word or a ".word"
  // inside) find their class by content.
  std::vector<std::uint32_t> odd;
  for (std::size_t j = 0; j < T; ++j) {
    if (run[j] >= kShortestPhrase && direct[j] < std::min<int>(run[j], longest)) {
      odd.push_back(static_cast<std::uint32_t>(j));
    }
  }
  const std::size_t levels = static_cast<std::size_t>(longest) + 1;
  std::vector<std::vector<std::uint32_t>> oddClass(levels, std::vector<std::uint32_t>(odd.size(), kUnique));
  for (std::size_t o = 0; o < odd.size(); ++o) {
    const std::int32_t w = seq[odd[o]];
    oddClass[1][o] = textCount[static_cast<std::size_t>(w)] >= 2 ? static_cast<std::uint32_t>(w) : kUnique;
  }

  // Classes of the text's windows of 2..longest words, one length from the
  // one before; a class seen once becomes kUnique. live[k] lists, in text
  // order, the places whose window of k words repeats: only those can start
  // a repeated window one word longer.
  std::vector<std::vector<std::uint32_t>> classes(levels), live(levels);
  std::vector<std::uint32_t> classCount(levels, 0);
  for (std::size_t p = 0; p < M; ++p) {
    if (singles[p] != kUnique) live[1].push_back(static_cast<std::uint32_t>(p));
  }
  const std::int64_t work = 2 * std::int64_t(longest - 1) * std::int64_t(M + T);
  std::int64_t done = 0;
  for (int k = 2; k <= longest; ++k) {
    const std::size_t K = static_cast<std::size_t>(k);
    auto shorter = [&](std::size_t p) { return k == 2 ? single(p) : classes[K - 1][p]; };
    std::vector<std::uint32_t>& cls = classes[K];
    cls.assign(M, kUnique);
    std::vector<std::uint32_t> seen;
    {
      PairIndex index(repeated);
      for (const std::uint32_t p : live[K - 1]) {
        if (p + K > M || single(p + K - 1) == kUnique) continue;
        const std::uint32_t c =
            index.FindOrAdd(PairKey(shorter(p), tw[p + K - 1]), static_cast<std::uint32_t>(seen.size()));
        if (c == seen.size()) seen.push_back(0);
        ++seen[c];
        cls[p] = c;
        shown.Tick(work, ++done);
      }
      for (std::size_t o = 0; o < odd.size(); ++o) {
        const std::size_t j = odd[o];
        if (run[j] < k || direct[j] >= k) continue;
        std::uint32_t s = kUnique;
        if (direct[j] >= k - 1) {
          s = k == 2 ? single(scan.textIndex[j]) : classes[K - 1][scan.textIndex[j]];
        } else {
          s = oddClass[K - 1][o];
        }
        if (s != kUnique) oddClass[K][o] = index.Find(PairKey(s, seq[j + K - 1]));
      }
    }
    std::vector<std::uint32_t> renumber(seen.size(), kUnique);
    std::uint32_t next = 0;
    for (std::size_t c = 0; c < seen.size(); ++c) {
      if (seen[c] >= 2) renumber[c] = next++;
    }
    classCount[K] = next;
    for (const std::uint32_t p : live[K - 1]) {
      std::uint32_t& c = cls[p];
      if (c == kUnique) continue;
      c = renumber[c];
      if (c != kUnique) live[K].push_back(p);
    }
    repeated = live[K].size();
    for (auto& c : oddClass[K]) {
      if (c != kUnique) c = renumber[c];
    }
  }

  // Longest phrases first: every token window in order, counted as whole
  // words in the text, its counted places cut out once it repeats.
  std::vector<std::uint8_t> cut(M, 0);
  std::vector<std::uint32_t> offsets, places, chosen;
  for (int N = longest; N >= kShortestPhrase; --N) {
    const std::size_t K = static_cast<std::size_t>(N);
    const std::vector<std::uint32_t>& cls = classes[K];
    // The places of each class in text order.
    offsets.assign(classCount[K] + 1, 0);
    const std::vector<std::uint32_t>* repeatedAt = &live[K];
    for (const std::uint32_t p : *repeatedAt) ++offsets[cls[p] + 1];
    std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
    places.resize(offsets.back());
    {
      std::vector<std::uint32_t> fill(offsets.begin(), offsets.end() - 1);
      for (const std::uint32_t p : *repeatedAt) places[fill[cls[p]]++] = p;
    }
    std::vector<std::uint8_t> counted(classCount[K], 0);
    const std::int64_t limit = tokens - N - 2;
    for (std::size_t i = 0; std::int64_t(i) < limit; ++i) {
      while (i + K <= T && run[i] < N) ++i;
      if (i + K > T) break;
      shown.Tick(work + limit, work + std::int64_t(i));
      std::uint32_t c = kUnique;
      if (direct[i] >= N) {
        c = cls[scan.textIndex[i]];
      } else {
        const auto o = std::lower_bound(odd.begin(), odd.end(), static_cast<std::uint32_t>(i)) - odd.begin();
        c = oddClass[K][static_cast<std::size_t>(o)];
      }
      if (c == kUnique || counted[c]) continue;
      counted[c] = 1;
      chosen.clear();
      std::size_t clear = 0;
      for (std::uint32_t at = offsets[c]; at < offsets[c + 1]; ++at) {
        const std::size_t p = places[at];
        if (p < clear) continue;
        if (std::find(cut.begin() + std::ptrdiff_t(p), cut.begin() + std::ptrdiff_t(p + K), 1) !=
            cut.begin() + std::ptrdiff_t(p + K)) {
          continue;
        }
        chosen.push_back(static_cast<std::uint32_t>(p));
        clear = p + K;
      }
      if (chosen.size() < 2) continue;
      for (std::uint32_t p : chosen) std::fill_n(cut.begin() + p, K, 1);
      AnsiString phrase;
      for (std::size_t t = i; t < i + K; ++t) {
        if (t > i) phrase += ' ';
        phrase += scan.Word(static_cast<std::size_t>(seq[t]));
      }
      phrases.Add(std::move(phrase), static_cast<std::int32_t>(chosen.size()));
    }
    std::vector<std::uint32_t>().swap(classes[K]);
  }
  shown.Done();
  return phrases;
}

void RankByCount(FrequencyList& list, Progress* progress) {
  Progress none;
  Progress& shown = Or(progress, none);
  std::vector<std::uint32_t> order(list.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&list](std::uint32_t a, std::uint32_t b) { return list.counts[a] > list.counts[b]; });
  shown.Show(2, 1);
  FrequencyList ranked;
  ranked.entries.reserve(list.size());
  ranked.counts.reserve(list.size());
  for (std::uint32_t i : order) ranked.Add(std::move(list.entries[i]), list.counts[i]);
  list = std::move(ranked);
  shown.Done();
}

CreatedList CreateWordList(const AnsiString& prepared, bool words, bool phrases, Progress* progress) {
  CreatedList created;
  if (!words && !phrases) return created;
  WordScan scan = CountWords(prepared, progress, phrases);
  created.tokenCount = scan.TokenCount();
  if (words) created.list = std::move(scan.list);
  if (phrases) {
    FrequencyList found = CountPhrases(scan, progress);
    for (std::size_t i = 0; i < found.size(); ++i) created.list.Add(std::move(found.entries[i]), found.counts[i]);
  }
  RankByCount(created.list, progress);
  if (created.list.size() > kListCapacity) {
    created.leftOut = created.list.size() - kListCapacity;
    created.list.entries.resize(kListCapacity);
    created.list.counts.resize(kListCapacity);
  }
  return created;
}

std::string ReplacedMessage(std::size_t replaced) {
  const bool one = CountFormOf(replaced, 0) == CountForm::One;
  return std::to_string(replaced) + (one ? " character" : " characters") +
         " of the text cannot be shown in the list's code page and " + (one ? "was" : "were") + " read as \"?\".";
}

std::string LeftOutMessage(std::size_t leftOut) {
  const bool one = CountFormOf(leftOut, 0) == CountForm::One;
  return "The list holds at most " + std::to_string(kListCapacity) + " words and phrases: the " +
         std::to_string(leftOut) + " ranked lowest " + (one ? "was" : "were") + " left out.";
}

}  // namespace zelto::analyzer
