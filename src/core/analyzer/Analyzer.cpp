#include "core/analyzer/Analyzer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>

#include "core/FileError.h"
#include "core/TextFile.h"

namespace zelto::analyzer {

namespace {

constexpr std::uint32_t kUnique = 0xFFFFFFFFu;  // a window that occurs at most once

Progress& Or(Progress* progress, Progress& fallback) { return progress ? *progress : fallback; }

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// The punctuation pass for one character of the joined text.
char Punctuate(char c, char next) {
  switch (c) {
    case '!': case '"': case '(': case ')': case '[': case ']': case ',':
    case '_': case ';': case '?': case '<': case '>': case '=': case '~':
      return ' ';
    case '.': case '/': case ':': case '-':
      return static_cast<unsigned char>(next) < 0x30 ? ' ' : c;
    default:
      return c;
  }
}

std::uint64_t HashBytes(std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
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
// word) -> class of the window.
class PairIndex {
 public:
  explicit PairIndex(std::size_t entries)
      : keys_(TableSizeFor(entries)), values_(keys_.size(), kUnique) {}

  std::uint32_t FindOrAdd(std::uint64_t key, std::uint32_t next) {
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t at = Mix(key) & mask;; at = (at + 1) & mask) {
      if (values_[at] == kUnique) {
        keys_[at] = key;
        values_[at] = next;
        return next;
      }
      if (keys_[at] == key) return values_[at];
    }
  }

  std::uint32_t Find(std::uint64_t key) const {
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t at = Mix(key) & mask;; at = (at + 1) & mask) {
      if (values_[at] == kUnique) return kUnique;
      if (keys_[at] == key) return values_[at];
    }
  }

 private:
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> values_;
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
  if (const auto end = bytes.find('\x1A'); end != std::string_view::npos) bytes = bytes.substr(0, end);
  PreparedText result;
  AnsiString text;
  {
    auto encoded = cp1251::Encode(DecodeText(bytes));
    result.replaced = encoded.replaced;
    text = std::move(encoded.text);
  }
  shown.Show(3, 1);

  // Trimmed non-empty lines, each followed by a blank, runs of blanks as one.
  AnsiString joined;
  joined.reserve(text.size() + 1);
  auto join = [&joined](char c) {
    if (c == ' ' && !joined.empty() && joined.back() == ' ') return;
    joined.push_back(c);
  };
  const std::size_t n = text.size();
  for (std::size_t start = 0; start < n;) {
    std::size_t end = text.find('\r', start);
    if (end == AnsiString::npos) end = n;
    std::size_t b = start, e = end;
    while (b < e && IsBlankOrControl(text[b])) ++b;
    while (e > b && IsBlankOrControl(text[e - 1])) --e;
    if (b < e) {
      for (std::size_t k = b; k < e; ++k) join(static_cast<unsigned char>(text[k]) < 0x20 ? ' ' : text[k]);
      join(' ');
    }
    start = end + 1;
    if (start < n && text[start] == '\n') ++start;
    shown.Tick(3 * std::int64_t(n), std::int64_t(n) + std::int64_t(start));
  }
  AnsiString().swap(text);
  if (joined.empty()) {
    shown.Done();
    return result;
  }
  result.memo = joined.substr(0, kMemoLimit);
  shown.Show(3, 2);

  // Sentinels, the punctuation pass and runs of blanks cut to two.
  AnsiString& out = result.prepared;
  out.reserve(joined.size() + 10);
  auto put = [&out](char c) {
    if (c == ' ' && out.size() >= 2 && out[out.size() - 1] == ' ' && out[out.size() - 2] == ' ') return;
    out.push_back(c);
  };
  for (char c : std::string_view("zzz ")) put(c);
  for (std::size_t k = 0; k < joined.size(); ++k) {
    put(Punctuate(joined[k], k + 1 < joined.size() ? joined[k + 1] : ' '));
    shown.Tick(3 * std::int64_t(joined.size()), 2 * std::int64_t(joined.size()) + std::int64_t(k));
  }
  for (char c : std::string_view(" . zzz")) put(c);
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

WordScan CountWords(const AnsiString& prepared, Progress* progress) {
  Progress none;
  Progress& shown = Or(progress, none);
  WordScan scan;
  scan.lowered = cp1251::ToLower(prepared);
  const std::string_view low = scan.lowered;
  const std::size_t n = prepared.size();
  WordIndex index(scan.words);
  std::vector<std::uint32_t> firstAt;
  std::vector<std::uint8_t> mixedStart;
  std::vector<std::int32_t> counts;
  scan.sequence.reserve(n / 5 + 4);
  scan.textIndex.reserve(n / 5 + 4);
  scan.textWords.reserve(n / 5 + 4);

  for (std::size_t i = 0; i < n;) {
    if (prepared[i] == ' ') {
      // The text is scanned with one blank added at its end.
      if (i + 1 >= n || prepared[i + 1] == ' ') {
        scan.sequence.push_back(WordScan::kBreak);
        scan.textIndex.push_back(static_cast<std::uint32_t>(scan.textWords.size()));
        scan.textWords.push_back(-1);
      }
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < n && !IsBlankOrControl(prepared[j])) ++j;
    if (j == i) {  // a control character, which a prepared text never holds
      ++i;
      continue;
    }
    std::size_t b = i;
    const bool stripped = prepared[b] == '.' || prepared[b] == ',';
    if (stripped) ++b;
    const std::size_t length = j - b;
    std::int32_t slot = -1;
    if (length >= 1 && length <= kMaxTokenLength && static_cast<unsigned char>(prepared[b]) >= 0x41) {
      const std::uint32_t id = index.FindOrAdd(low.substr(b, length));
      if (id == counts.size()) {
        counts.push_back(0);
        firstAt.push_back(static_cast<std::uint32_t>(b));
        mixedStart.push_back(0);
      }
      ++counts[id];
      if (prepared[b] != prepared[firstAt[id]]) mixedStart[id] = 1;
      scan.sequence.push_back(static_cast<std::int32_t>(id));
      scan.textIndex.push_back(static_cast<std::uint32_t>(scan.textWords.size()));
      if (!stripped) slot = static_cast<std::int32_t>(id);
    }
    scan.textWords.push_back(slot);
    i = j;
    shown.Tick(std::int64_t(n), std::int64_t(i));
  }

  for (std::size_t id = 0; id < scan.words.size(); ++id) {
    const std::string_view word = scan.words[id];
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
  const std::size_t T = seq.size(), M = tw.size();

  // Level 1: a word that stands in the text only once starts no repeated window.
  std::vector<std::uint32_t> textCount(scan.words.size(), 0);
  for (std::int32_t w : tw) {
    if (w >= 0) ++textCount[static_cast<std::size_t>(w)];
  }
  auto single = [&](std::size_t p) -> std::uint32_t {
    const std::int32_t w = tw[p];
    return w >= 0 && textCount[static_cast<std::size_t>(w)] >= 2 ? static_cast<std::uint32_t>(w) : kUnique;
  };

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
  // one before; a class seen once becomes kUnique.
  std::vector<std::vector<std::uint32_t>> classes(levels);
  std::vector<std::uint32_t> classCount(levels, 0);
  const std::int64_t work = 2 * std::int64_t(longest - 1) * std::int64_t(M + T);
  std::int64_t done = 0;
  for (int k = 2; k <= longest; ++k) {
    const std::size_t K = static_cast<std::size_t>(k);
    auto shorter = [&](std::size_t p) { return k == 2 ? single(p) : classes[K - 1][p]; };
    std::vector<std::uint32_t>& cls = classes[K];
    cls.assign(M, kUnique);
    std::size_t candidates = 0;
    for (std::size_t p = 0; p + K <= M; ++p) {
      if (shorter(p) != kUnique && single(p + K - 1) != kUnique) ++candidates;
    }
    std::vector<std::uint32_t> seen;
    {
      PairIndex index(candidates);
      for (std::size_t p = 0; p + K <= M; ++p) {
        const std::uint32_t s = shorter(p);
        if (s == kUnique || single(p + K - 1) == kUnique) continue;
        const std::uint32_t c = index.FindOrAdd(PairKey(s, tw[p + K - 1]), static_cast<std::uint32_t>(seen.size()));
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
    for (auto& c : cls) {
      if (c != kUnique) c = renumber[c];
    }
    for (auto& c : oddClass[K]) {
      if (c != kUnique) c = renumber[c];
    }
    done += std::int64_t(M + T) - std::int64_t(candidates);
  }

  // Longest phrases first: every token window in order, counted as whole
  // words in the text, its counted places cut out once it repeats.
  std::vector<std::uint8_t> cut(M, 0);
  std::vector<std::uint32_t> offsets, places, chosen;
  for (int N = longest; N >= kShortestPhrase; --N) {
    const std::size_t K = static_cast<std::size_t>(N);
    const std::vector<std::uint32_t>& cls = classes[K];
    offsets.assign(classCount[K] + 1, 0);
    for (std::uint32_t c : cls) {
      if (c != kUnique) ++offsets[c + 1];
    }
    std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
    places.resize(offsets.back());
    {
      std::vector<std::uint32_t> fill(offsets.begin(), offsets.end() - 1);
      for (std::size_t p = 0; p < M; ++p) {
        if (cls[p] != kUnique) places[fill[cls[p]]++] = static_cast<std::uint32_t>(p);
      }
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
        phrase += scan.words[static_cast<std::size_t>(seq[t])];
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
  WordScan scan = CountWords(prepared, progress);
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

}  // namespace zelto::analyzer
