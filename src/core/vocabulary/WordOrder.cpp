/*
 * Orders words by mapping each Windows-1251 byte through a 256-entry table and comparing the
 * mapped bytes. WordOrder maps both words as it walks them, while OrderKey maps a whole word once,
 * so that CompareBytes on two keys gives the same sign. Trim and CutWord only narrow a view of the
 * caller's text, which must outlive the result.
 */
#include "core/vocabulary/WordOrder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zelto {

namespace vocabulary {

namespace {

std::array<std::uint8_t, 256> MakeOrderBytes() {
  std::array<std::uint8_t, 256> table{};
  for (int b = 0; b < 256; ++b) {
    std::uint8_t lower = cp1251::ToLower(static_cast<std::uint8_t>(b));
    // Latin letters go back up after the lower-casing, so 'a' and 'A' both end as 0x41 and "_"
    // (0x5F) stays above 'Z' (0x5A).
    if (lower >= 'a' && lower <= 'z') lower = static_cast<std::uint8_t>(lower - ('a' - 'A'));
    table[static_cast<std::size_t>(b)] = lower;
  }
  return table;
}

const std::array<std::uint8_t, 256>& OrderBytes() {
  // Built at the first call, so other static initialisers can compare words too.
  static const auto table = MakeOrderBytes();
  return table;
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace

std::uint8_t OrderByte(std::uint8_t byte) { return OrderBytes()[byte]; }

AnsiString OrderKey(std::string_view word) {
  const auto& table = OrderBytes();
  AnsiString key(word);
  for (auto& c : key) c = static_cast<char>(table[static_cast<std::uint8_t>(c)]);
  return key;
}

int CompareBytes(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  if (n > 0) {
    const int c = std::memcmp(a.data(), b.data(), n);
    if (c != 0) return c;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string_view CutWord(std::string_view word) {
  // Without a "(" find gives npos, which min cuts to the word's size; a word that starts with "("
  // comes out empty.
  return Trim(word.substr(0, std::min(word.find('('), word.size())));
}

}  // namespace vocabulary

int WordOrder(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = vocabulary::OrderByte(static_cast<std::uint8_t>(a[i]));
    const auto y = vocabulary::OrderByte(static_cast<std::uint8_t>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace zelto
