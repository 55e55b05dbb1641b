// The ordering of vocabulary words and the cut word that lookup compares.
// Both work on Windows-1251 bytes.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Cp1251.h"

namespace zelto {

// Compares two words: both lower-cased in the code page, then byte by byte,
// where a lower-case Latin letter counts as its capital (0x41-0x5A) and the
// unsigned values decide; a word that is a prefix of the other comes first.
// So "[" .. "`" and "{" .. "~" sort after the Latin letters, Cyrillic after
// Latin, and words that differ only in case are the same word. Negative,
// zero or positive.
int WordOrder(std::string_view a, std::string_view b);

namespace vocabulary {

// The byte a character counts as in WordOrder. Comparing the mapped bytes
// of two words with plain unsigned byte order gives WordOrder.
std::uint8_t OrderByte(std::uint8_t byte);
AnsiString OrderKey(std::string_view word);

// Unsigned byte order of two texts, a proper prefix first.
int CompareBytes(std::string_view a, std::string_view b);

// Without leading and trailing blanks and control characters.
std::string_view Trim(std::string_view text);

// The part of a word that lookup compares: everything before its first "("
// (the note), trimmed. 'bank (river)' -> 'bank'.
std::string_view CutWord(std::string_view word);

}  // namespace vocabulary
}  // namespace zelto
