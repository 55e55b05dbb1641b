/*
 * Works out the expected results for the fast analyzer with plain string operations. PrepareText
 * decodes the bytes, joins the trimmed lines, blanks the punctuation and puts "zzz" at both ends;
 * two blanks in a row then mean a break. CreateWordList takes that text, reads it into tokens and
 * break markers, counts the words, then counts and cuts phrases from eight words down to two, and
 * ranks them all. Words and phrases share one list, so the order in which they are added decides
 * between equal counts.
 */
#include "AnalyzerReference.h"

#include <vector>

#include "core/Cp1251.h"
#include "core/TextFile.h"

namespace zelto::reference {

namespace {

// Takes off every byte up to 0x20. The casts matter where char is signed: Cyrillic bytes would be
// negative there and be trimmed too.
std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
  return s.substr(b, e - b);
}

// Removes one blank of every run of `run` blanks until none is left.
void Shrink(std::string& s, const std::string& run) {
  // The search goes on from the same place after an erase, so a long run shrinks fully: with a run
  // of three, five blanks become two.
  std::size_t p = 0;
  while ((p = s.find(run, p)) != std::string::npos) s.erase(p, 1);
}

std::size_t FindWhole(const std::string& text, const std::string& phrase, std::size_t from) {
  // A hit inside a longer word is passed over by one byte: "or a" is not found in "for all".
  for (std::size_t p; (p = text.find(phrase, from)) != std::string::npos; from = p + 1) {
    const bool left = p == 0 || text[p - 1] == ' ';
    const bool right = p + phrase.size() == text.size() || text[p + phrase.size()] == ' ';
    if (left && right) return p;
  }
  return std::string::npos;
}

}  // namespace

analyzer::PreparedText PrepareText(std::string_view bytes) {
  analyzer::PreparedText result;
  auto encoded = cp1251::Encode(DecodeText(bytes, TextEnd::AtCtrlZ));
  result.replaced = encoded.replaced;
  std::string text = encoded.text;

  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only CR ends a line, and an LF right after it belongs to it. A lone LF stays in the line and
    // becomes a blank below.
    if (text[i] == '\r') {
      lines.push_back(line);
      line.clear();
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);

  std::string joined;
  for (auto& l : lines) {
    l = Trim(l);
    for (char& c : l) {
      if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    if (!l.empty()) joined += l + ' ';
  }
  Shrink(joined, "  ");
  // Taken before punctuation is blanked, so the memo shows the text as read.
  result.memo = joined.substr(0, 60000);
  if (joined.empty()) return result;

  // The four bytes in front are why the loop starts at 4; the tail gives p[k + 1] a byte to read
  // at the last k.
  std::string p = "zzz " + joined + " . zzz";
  const std::string always = "!\"()[],_;?<>=~";
  const std::string beforeLow = "./:-";
  // Goes left to right, so a sign sees its right neighbour unchanged: in "y.-z" the dot goes
  // because of the "-", and the "-" stays because of the "z".
  for (std::size_t k = 4; k < 4 + joined.size(); ++k) {
    if (always.find(p[k]) != std::string::npos) {
      p[k] = ' ';
    } else if (beforeLow.find(p[k]) != std::string::npos && static_cast<unsigned char>(p[k + 1]) < 0x30) {
      p[k] = ' ';
    }
  }
  // Two blanks must survive, as they are the break that phrases may not cross.
  Shrink(p, "   ");
  result.prepared = p;
  return result;
}

analyzer::CreatedList CreateWordList(const std::string& prepared, bool wordsBox, bool phrasesBox) {
  analyzer::CreatedList created;
  if (!wordsBox && !phrasesBox) return created;

  // Tokens.
  std::vector<std::string> tokens, sequence;
  const std::string s = prepared + " ";
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == ' ') {
      // True for the first of two blanks and not for the second, so a break gives one marker.
      if (i + 1 < s.size() && s[i + 1] == ' ') sequence.push_back(" ");
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < s.size() && static_cast<unsigned char>(s[j]) > 0x20) ++j;
    std::string token = s.substr(i, j - i);
    i = j > i ? j : i + 1;
    // The token loses its dot but the text keeps it, so a phrase "use net" is not found where the
    // text has "use .net".
    if (!token.empty() && (token[0] == '.' || token[0] == ',')) token.erase(0, 1);
    // Tokens of 1 to 34 bytes that begin with "A" or higher are kept. A dropped one leaves no
    // marker: "p 1 q" puts p and q side by side here, though not in the text.
    if (token.size() >= 1 && token.size() <= 34 && static_cast<unsigned char>(token[0]) >= 0x41) {
      tokens.push_back(token);
      sequence.push_back(cp1251::ToLower(token));
    }
  }

  // Words: each token against all later ones.
  analyzer::FrequencyList list;
  std::vector<std::string> lowered;
  for (const auto& t : tokens) lowered.push_back(cp1251::ToLower(t));
  std::vector<bool> counted(tokens.size(), false);
  for (std::size_t a = 0; a < tokens.size(); ++a) {
    if (counted[a]) continue;
    int count = 1;
    bool lowerIt = false;
    for (std::size_t b = a + 1; b < tokens.size(); ++b) {
      if (counted[b] || lowered[b] != lowered[a]) continue;
      counted[b] = true;
      ++count;
      // Only the first byte decides: "Paris" and "PARIS" stay "Paris", "Cat" and "cat" become
      // "cat".
      if (tokens[b][0] != tokens[a][0]) lowerIt = true;
    }
    if (lowered[a] != "zzz") list.Add(lowerIt ? lowered[a] : tokens[a], count);
  }
  if (!wordsBox) list = {};

  // Phrases: every start, counted and cut as whole words in the text.
  if (phrasesBox) {
    std::string text = cp1251::ToLower(prepared);
    const long long T = static_cast<long long>(sequence.size());
    for (int N = 8; N >= 2; --N) {
      // With 13 tokens and N = 2 this is 9 and pairs are not looked for; with 14 it is 10 and they
      // are.
      const long long limit = T - N - 2;
      if (limit < 10) continue;
      for (long long i = 0; i < limit; ++i) {
        bool found = false;
        // Moves the outer loop's i on to the next window without a break marker; that may pass
        // limit but not T - N.
        for (; i + N <= T; ++i) {
          bool marker = false;
          for (long long k = i; k < i + N; ++k) marker = marker || sequence[static_cast<std::size_t>(k)] == " ";
          if (!marker) {
            found = true;
            break;
          }
        }
        if (!found) break;
        std::string phrase;
        for (long long k = i; k < i + N; ++k) phrase += (k > i ? " " : "") + sequence[static_cast<std::size_t>(k)];
        // Leftmost cuts leave their blanks, so counting leftmost
        // non-overlapping places in the text as it stands gives the same.
        int count = 0;
        for (std::size_t p = FindWhole(text, phrase, 0); p != std::string::npos;
             p = FindWhole(text, phrase, p + phrase.size())) {
          ++count;
        }
        // Also skips a phrase that has been cut already, since it is no longer in the text.
        if (count < 2) continue;
        // The blanks on both sides stay, so "a x y b" becomes "a  b" and no new phrase forms.
        // Shorter lengths see what is left.
        for (std::size_t p; (p = FindWhole(text, phrase, 0)) != std::string::npos;) text.erase(p, phrase.size());
        list.Add(phrase, count);
      }
    }
  }

  // Ranking by selection: strictly larger replaces the candidate.
  std::vector<bool> placed(list.size(), false);
  analyzer::FrequencyList ranked;
  for (std::size_t place = 0; place < list.size(); ++place) {
    std::size_t best = list.size();
    for (std::size_t k = 0; k < list.size(); ++k) {
      // Of equal counts the lowest index wins: first occurrence first, and words before phrases.
      if (!placed[k] && (best == list.size() || list.counts[k] > list.counts[best])) best = k;
    }
    placed[best] = true;
    ranked.Add(list.entries[best], list.counts[best]);
  }
  // Counts break markers and both sentinels too, whichever box is on.
  created.tokenCount = sequence.size();
  if (ranked.size() > analyzer::kListCapacity) {
    created.leftOut = ranked.size() - analyzer::kListCapacity;
    ranked.entries.resize(analyzer::kListCapacity);
    ranked.counts.resize(analyzer::kListCapacity);
  }
  created.list = ranked;
  return created;
}

}  // namespace zelto::reference
