/*
 * Decodes, checks and encodes UTF-8 one code point at a time. Next does all the decoding and moves
 * pos forward on every call, so the loops built on it end. Malformed input yields U+FFFD with a
 * step of one byte, and that step is how callers tell it from a U+FFFD really in the text.
 */
#include "core/Utf8.h"

#include <cstdint>
#include <cstring>

namespace zelto::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence introduced by lead, or 0 when lead cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong forms, so Next needs no overlong test for two bytes.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// Needs pos < text.size(), as the lead byte is read without a check.
char32_t Next(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  const int len = SequenceLength(lead);
  if (len == 1) {
    ++pos;
    return lead;
  }
  if (len == 0 || pos + len > text.size()) {
    ++pos;
    return kReplacement;
  }
  // Keeps the lead's payload bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
  char32_t cp = lead & (0xFF >> (len + 1));
  for (int i = 1; i < len; ++i) {
    const auto c = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(c)) {
      // One byte only, so the byte that broke the sequence can still start a character.
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  if (overlong || surrogate || cp > 0x10FFFF) {
    ++pos;
    return kReplacement;
  }
  pos += len;
  return cp;
}

bool IsValid(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Long texts are mostly ASCII: eight bytes at a time while they are.
    if (pos + 8 <= bytes.size()) {
      std::uint64_t eight;
      std::memcpy(&eight, bytes.data() + pos, 8);
      // The mask is the same in every byte, so byte order does not matter.
      if ((eight & 0x8080808080808080ull) == 0) {
        pos += 8;
        continue;
      }
    }
    const std::size_t start = pos;
    const char32_t cp = Next(bytes, pos);
    // A genuine U+FFFD takes three bytes; a replacement for bad input takes one.
    if (cp == kReplacement && pos - start != 3) return false;
  }
  return true;
}

// Expects a code point Next would accept; the shortest form is chosen, so 0x416 gives D0 96.
void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// A malformed byte counts as one character.
std::size_t Length(std::string_view text) {
  std::size_t pos = 0, count = 0;
  while (pos < text.size()) {
    Next(text, pos);
    ++count;
  }
  return count;
}

std::string Printable(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t start = pos;
    const char32_t cp = Next(bytes, pos);
    // A stray FF becomes the four characters \xFF, while a genuine U+FFFD is copied unchanged.
    if (cp == kReplacement && pos - start != 3) {
      const auto byte = static_cast<unsigned char>(bytes[start]);
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out.append(bytes.substr(start, pos - start));
    }
  }
  return out;
}

}  // namespace zelto::utf8
