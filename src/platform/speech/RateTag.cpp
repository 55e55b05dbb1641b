/*
 * Walks a control text from backslash to backslash and keeps the number of the last rate tag made
 * up wholly of digits.
 */
#include "platform/speech/RateTag.h"

#include <cctype>
#include <climits>

namespace zelto {

namespace {

bool StartsWithTagName(std::string_view text) {
  constexpr std::string_view kName = "spd=";
  if (text.size() < kName.size()) return false;
  for (std::size_t i = 0; i < kName.size(); ++i) {
    // tolower is undefined for negative values, which a plain char may hold in UTF-8 text.
    if (std::tolower(static_cast<unsigned char>(text[i])) != kName[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<int> RateFromControl(std::string_view control) {
  std::optional<int> rate;
  std::size_t at = 0;
  // In "\Spd=150\" the name starts at 1 and close is 7, so at moves to 8, the closing backslash
  // itself.
  while ((at = control.find('\\', at)) != std::string_view::npos) {
    const std::string_view rest = control.substr(at + 1);
    const std::size_t close = rest.find('\\');
    if (close == std::string_view::npos) break;
    const std::string_view tag = rest.substr(0, close);
    if (StartsWithTagName(tag) && tag.size() > 4) {
      long long value = 0;
      bool digits = true;
      for (char c : tag.substr(4)) {
        if (c < '0' || c > '9') {
          digits = false;
          break;
        }
        value = value * 10 + (c - '0');
        // Capping at every digit keeps the next multiplication within long long, however long the
        // number.
        if (value > INT_MAX) value = INT_MAX;
      }
      if (digits) rate = static_cast<int>(value);
    }
    // The closing backslash may open the next tag ("\Spd=1\\Vol=2\" has two).
    at += 1 + close;
  }
  return rate;
}

}  // namespace zelto
