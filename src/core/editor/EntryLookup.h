// Where the word list editor's entry list goes while the learner types a
// word: to the first entry whose word is not smaller than the typed text.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/Cp1251.h"

namespace zelto {

// The entry (1..count) the list follows for a typed text, or 0 when the list
// is empty. wordOf(n) gives entry n's word. Both sides are lower-cased by the
// code page's case table and compared byte by byte as unsigned bytes, so a
// proper prefix is smaller; a text greater than every word gives the last
// entry. The typed text is taken as given (the caller trims it).
std::uint16_t LookUpEntry(std::string_view typed, std::uint16_t count,
                          const std::function<AnsiString(std::uint16_t)>& wordOf);

// True when a is greater than b comparing their bytes as unsigned values.
bool BytesGreater(std::string_view a, std::string_view b);

}  // namespace zelto
