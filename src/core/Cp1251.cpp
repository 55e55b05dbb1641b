/*
 * Converts between Unicode and single bytes through one table for the upper half, and folds case
 * through two tables built at compile time. Decode maps every byte to a character; Encode walks
 * UTF-8 by characters, and replaces and counts those without a byte. The case functions work on
 * code page bytes, so UTF-8 text has to be converted before it is folded.
 */
#include "core/Cp1251.h"

#include <array>
#include <cstring>

#include "core/Utf8.h"

namespace zelto::cp1251 {

namespace {

// Code points of bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// Upper-case byte / lower-case byte pairs outside ASCII.
constexpr std::array<std::array<std::uint8_t, 2>, 15> kExtraPairs = {{
    {0xA8, 0xB8}, {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C},
    {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC},
    {0xA5, 0xB4}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
}};

struct CaseTables {
  std::array<std::uint8_t, 256> lower{};
  std::array<std::uint8_t, 256> upper{};
};

constexpr CaseTables MakeCaseTables() {
  CaseTables t;
  // Every byte starts as its own partner, so digits, signs and letters without a pair pass through
  // folding unchanged.
  for (int b = 0; b < 256; ++b) {
    t.lower[b] = static_cast<std::uint8_t>(b);
    t.upper[b] = static_cast<std::uint8_t>(b);
  }
  // Each pair changes one entry per table: the upper-case byte stays itself in upper, and the
  // lower-case byte in lower.
  auto pair = [&t](int up, int low) {
    t.lower[up] = static_cast<std::uint8_t>(low);
    t.upper[low] = static_cast<std::uint8_t>(up);
  };
  for (int b = 'A'; b <= 'Z'; ++b) pair(b, b + 32);
  for (int b = 0xC0; b <= 0xDF; ++b) pair(b, b + 32);
  for (const auto& p : kExtraPairs) pair(p[0], p[1]);
  return t;
}

constexpr CaseTables kCase = MakeCaseTables();

}  // namespace

char32_t ToUnicode(std::uint8_t byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{kHigh[byte - 0x80]};
}

int FromUnicode(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  // These letters stand in code point order in bytes 0xC0 to 0xFF, so U+0430 gives 0x20 + 0xC0 =
  // 0xE0 without a search.
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(cp - 0x0410 + 0xC0);
  // Only bytes 0x80 to 0xBF are left to search, the first 0x40 entries.
  for (std::size_t i = 0; i < 0x40; ++i) {
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

std::uint8_t ToLower(std::uint8_t byte) { return kCase.lower[byte]; }
std::uint8_t ToUpper(std::uint8_t byte) { return kCase.upper[byte]; }

AnsiString ToLower(std::string_view text) {
  AnsiString out(text);
  // Where char is signed, a byte such as 0xC0 is negative; without the cast it would index outside
  // the table.
  for (auto& c : out) c = static_cast<char>(kCase.lower[static_cast<std::uint8_t>(c)]);
  return out;
}

AnsiString ToUpper(std::string_view text) {
  AnsiString out(text);
  for (auto& c : out) c = static_cast<char>(kCase.upper[static_cast<std::uint8_t>(c)]);
  return out;
}

std::string Decode(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size() * 2);
  for (char c : ansi) utf8::Append(out, ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

EncodeResult Encode(std::string_view text) {
  EncodeResult result;
  result.text.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (pos + 8 <= text.size()) {  // ASCII eight bytes at a time
      std::uint64_t eight;
      std::memcpy(&eight, text.data() + pos, 8);
      // A clear top bit in all eight bytes means plain ASCII, which is the same in both encodings.
      // One set bit sends the loop through the single-character path below, as does a tail shorter
      // than eight bytes.
      if ((eight & 0x8080808080808080ull) == 0) {
        result.text.append(text.data() + pos, 8);
        pos += 8;
        continue;
      }
    }
    const std::size_t start = pos;
    const char32_t cp = utf8::Next(text, pos);
    // A genuine U+FFFD takes three bytes of UTF-8, so another length marks a malformed sequence.
    // Both end as one counted "?", since the table has no byte for U+FFFD.
    const bool malformed = cp == 0xFFFD && pos - start != 3;
    const int byte = malformed ? -1 : FromUnicode(cp);
    if (byte < 0) {
      result.text.push_back('?');
      ++result.replaced;
    } else {
      result.text.push_back(static_cast<char>(byte));
    }
  }
  return result;
}

}  // namespace zelto::cp1251
