// Windows-1251, the single-byte code page of every text held in word list and
// vocabulary records. The core keeps such texts as byte strings (AnsiString) so
// that lengths, cuts, case folding and ordering work on bytes exactly as the
// files lay them out; Unicode text is UTF-8 in std::string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelto {

// A text in Windows-1251 bytes. Only a naming aid: it is a plain std::string.
using AnsiString = std::string;

namespace cp1251 {

// The Unicode code point of a byte. Bytes below 0x80 are ASCII; 0x98, the one
// unassigned byte, decodes to U+0098 so that every byte round-trips.
char32_t ToUnicode(std::uint8_t byte);

// The byte of a code point, or -1 when the code page has none.
int FromUnicode(char32_t cp);

// Case tables with Windows' pairs for this code page (ASCII, Cyrillic and the
// extra letters of Serbian, Macedonian, Ukrainian and Belarusian).
std::uint8_t ToLower(std::uint8_t byte);
std::uint8_t ToUpper(std::uint8_t byte);
AnsiString ToLower(std::string_view text);
AnsiString ToUpper(std::string_view text);

// UTF-8 of a Windows-1251 text.
std::string Decode(std::string_view ansi);

struct EncodeResult {
  AnsiString text;
  std::size_t replaced = 0;  // characters with no byte in the code page, written as "?"
};

// Windows-1251 of a UTF-8 text. Characters the code page cannot hold, and
// malformed UTF-8 sequences, become "?" and are counted.
EncodeResult Encode(std::string_view utf8);

}  // namespace cp1251
}  // namespace zelto
