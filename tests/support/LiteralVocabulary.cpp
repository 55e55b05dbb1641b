/*
 * Keeps a word table in raw records whose first count slots are the live rows. An empty word marks
 * a free slot, and Add's scan depends on finding one after the last row. Import feeds its lines
 * through Add, so both share the same trimming, limits and replacement of equal words. The
 * operations leave their outcome in selected and index for a test to compare.
 */
#include "LiteralVocabulary.h"

#include <cstring>

#include "core/Cp1251.h"

namespace zelto::test {

namespace {

// Each field is a length byte followed by its room: 0 + 1 + 36 = 37, 37 + 1 + 36 = 74, and 74 + 1
// + 128 fills the 203 bytes.
constexpr std::size_t kWordAt = 0, kTranscriptionAt = 37, kTranslationAt = 74;
constexpr std::size_t kWordRoom = 36, kTranscriptionRoom = 36, kTranslationRoom = 128;

// The length byte may come straight from a loaded file, so it is held to the field's room: 200 in
// a word field yields 36 characters, not part of the transcription.
std::string Text(const LiteralVocabulary::Record& r, std::size_t at, std::size_t room) {
  std::size_t n = r[at];
  if (n > room) n = room;
  return std::string(reinterpret_cast<const char*>(&r[at + 1]), n);
}

// Checks no length; the caller must have made sure that the text fits its field.
void SetText(LiteralVocabulary::Record& r, std::size_t at, const std::string& text) {
  r[at] = static_cast<std::uint8_t>(text.size());
  std::memcpy(&r[at + 1], text.data(), text.size());
}

// Strips spaces and control characters at both ends. The cast to unsigned keeps letters above 127
// from counting as negative and being stripped.
std::string Trim(std::string_view s) {
  std::string t(s);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.pop_back();
  std::size_t b = 0;
  while (b < t.size() && static_cast<unsigned char>(t[b]) <= ' ') ++b;
  return t.substr(b);
}

// Drops a remark in parentheses for lookups: "run (verb)" becomes "run".
std::string Cut(const std::string& word) {
  const auto paren = word.find('(');
  return Trim(paren == std::string::npos ? word : word.substr(0, paren));
}

}  // namespace

int LiteralWordOrder(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    int x = cp1251::ToLower(static_cast<std::uint8_t>(a[i]));
    int y = cp1251::ToLower(static_cast<std::uint8_t>(b[i]));
    if (x == y) continue;
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    return x < y ? -1 : 1;
  }
  // All shared positions matched, so the shorter word comes first: "car" before "card".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

LiteralVocabulary::LiteralVocabulary() : slots_(kSlots) {}

std::string LiteralVocabulary::Word(int i) const { return Text(slots_[i], kWordAt, kWordRoom); }
std::string LiteralVocabulary::Transcription(int i) const {
  return Text(slots_[i], kTranscriptionAt, kTranscriptionRoom);
}
std::string LiteralVocabulary::Translation(int i) const {
  return Text(slots_[i], kTranslationAt, kTranslationRoom);
}

bool LiteralVocabulary::Load(std::string_view bytes) {
  for (auto& s : slots_) s[kWordAt] = 0;
  count = 0;
  if (bytes.empty() || bytes.size() % 203 != 0 || bytes.size() / 203 > kSlots) {
    static const char* const words[] = {"a", "b", "c"};
    static const char* const translations[] = {"first letter of alphabet", "second letter of alphabet",
                                                "third letter of alphabet"};
    count = 3;
    for (int i = 0; i < 3; ++i) {
      slots_[i] = Record{};
      SetText(slots_[i], kWordAt, words[i]);
      SetText(slots_[i], kTranslationAt, translations[i]);
    }
    selected = 0;
    return false;
  }
  for (std::size_t i = 0; i * 203 < bytes.size(); ++i) {
    std::memcpy(slots_[i].data(), bytes.data() + i * 203, 203);
    ++count;
  }
  selected = 0;
  return true;
}

void LiteralVocabulary::Add(std::string_view wordIn, std::string_view transcriptionIn,
                            std::string_view translationIn) {
  // Tested before the search, so a full table refuses even a replacement. The limit also leaves
  // empty slots to end the scan below.
  if (count >= 49998) return;
  const std::string word = Trim(wordIn), transcription = Trim(transcriptionIn),
                    translation = Trim(translationIn);
  if (word.empty()) return;
  if (word.size() >= 36 || transcription.size() >= 36 || translation.size() >= 126) {
    ++messages;
    return;
  }
  int i = 0;
  while (!Word(i).empty() && LiteralWordOrder(Word(i), word) < 0) ++i;
  index = i;
  // An equal word, case aside, is overwritten in place and count stays. Otherwise the rows from i
  // on move up, last first so that none is overwritten before it is copied: with 3 rows and i = 1,
  // row 2 goes to 3, then row 1 to 2.
  if (LiteralWordOrder(Word(i), word) != 0) {
    ++count;
    for (int j = count - 2; j >= i; --j) slots_[j + 1] = slots_[j];
  }
  slots_[i] = Record{};
  SetText(slots_[i], kWordAt, word);
  SetText(slots_[i], kTranscriptionAt, transcription);
  SetText(slots_[i], kTranslationAt, translation);
  selected = i;
}

void LiteralVocabulary::Delete(int selectedIndex) {
  if (count == 0) return;
  index = selectedIndex;
  if (index < 0 || index >= count) return;
  for (int j = index + 1; j < count; ++j) slots_[j - 1] = slots_[j];
  --count;
  // The last row has been copied down, so its old slot must be emptied to remain the end mark.
  slots_[count][kWordAt] = 0;
  selected = -1;
  if (count == 0) return;
  // Deleting the last row selects the new last one; otherwise the row that moved up into the gap
  // is selected.
  if (index == count) index = count - 1;
  selected = index;
}

int LiteralVocabulary::LookUp(std::string_view text) {
  if (count < 2) return -1;
  const std::string key = Trim(text);
  int position = 0;
  // No early exit: rows are ordered by full word but compared by cut word, so the last row below
  // the key decides.
  for (int i = 0; i < count; ++i) {
    if (LiteralWordOrder(key, Cut(Word(i))) > 0) position = i + 1;
  }
  if (position >= count) position = count - 1;
  // A key without an exact match steps back a row, except from row 0 or 1. With cat, dog, fox,
  // "dot" first gets 2 and ends at dog, while "cow" gets 1 and stays at dog.
  if (position > 1 && LiteralWordOrder(key, Cut(Word(position))) != 0) position = position - 1;
  selected = position;
  return position;
}

void LiteralVocabulary::Import(const std::vector<std::string>& lines, bool intoNew) {
  if (intoNew) {
    for (auto& s : slots_) s[kWordAt] = 0;
    count = 0;
  }
  for (const auto& line : lines) {
    if (!(std::string_view(line) > std::string_view(" "))) continue;
    // The first equals sign divides the line: "a=b=c" gives the word "a" and the translation
    // "b=c".
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    Add(line.substr(0, equals), "", line.substr(equals + 1));
  }
}

}  // namespace zelto::test
