/*
 * Translates transcriptions between phonetic signs and font keys by searching one table in both
 * directions; SignsToKeys reads whole characters, KeysToSigns single bytes.
 */
#include "core/exchange/PhoneticKeys.h"

#include "core/Utf8.h"

namespace zelto::exchange {

std::string SignsToKeys(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t cp = utf8::Next(utf8, pos);
    char key = 0;
    for (const auto& ks : kKeySigns) {
      if (ks.sign == cp) key = ks.key;
    }
    if (cp == 0x0261) key = 'g';
    if (cp == 0x0279) key = 'r';
    if (key != 0) {
      out += key;
    } else {
      // Copies the source bytes themselves instead of encoding the character again.
      out.append(utf8.substr(start, pos - start));
    }
  }
  return out;
}

std::string KeysToSigns(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() * 2);
  // Going by bytes works because the keys are ASCII, and no byte of a longer UTF-8 character is.
  for (const char c : utf8) {
    char32_t sign = 0;
    for (const auto& ks : kKeySigns) {
      if (ks.key == c) sign = ks.sign;
    }
    if (sign != 0) {
      utf8::Append(out, sign);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace zelto::exchange
