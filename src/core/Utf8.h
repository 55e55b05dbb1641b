// Small UTF-8 helpers for the core (no Qt below the window layer).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelto::utf8 {

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates,
// nothing above U+10FFFF).
bool IsValid(std::string_view bytes);

// Decodes one code point starting at pos and advances pos. A malformed
// sequence yields U+FFFD and advances by one byte.
char32_t Next(std::string_view text, std::size_t& pos);

void Append(std::string& out, char32_t cp);

// Number of code points (malformed bytes count one each).
std::size_t Length(std::string_view text);

// The bytes as text a person can read back exactly: well-formed sequences as
// they are, every byte outside them as \xHH (a folder name in another code
// page shows which bytes it holds).
std::string Printable(std::string_view bytes);

}  // namespace zelto::utf8
