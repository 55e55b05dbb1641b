#include "core/editor/EntryLookup.h"

#include <algorithm>

namespace zelto {

bool BytesGreater(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

std::uint16_t LookUpEntry(std::string_view typed, std::uint16_t count,
                          const std::function<AnsiString(std::uint16_t)>& wordOf) {
  if (count == 0) return 0;
  const AnsiString text = cp1251::ToLower(typed);
  std::uint16_t position = 1;
  // Every entry is compared, not only up to the first larger one: the list
  // is kept in order, but the rule must hold for any order it was given.
  for (std::uint16_t n = 1; n <= count; ++n) {
    if (BytesGreater(text, cp1251::ToLower(wordOf(n)))) position = static_cast<std::uint16_t>(n + 1);
  }
  return std::min(position, count);
}

}  // namespace zelto
