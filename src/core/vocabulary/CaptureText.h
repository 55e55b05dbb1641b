// The text a word capture puts into the vocabulary's lookup field, made from
// whatever the other program handed over (Windows-1251 bytes).
#pragma once

#include <string_view>

#include "core/Cp1251.h"

namespace zelto::vocabulary {

// Walks the text up to its first "(": every byte below "A" (controls, the
// blank, digits, punctuation) becomes a blank, every other byte stays as it
// is (letters, "[\]^_`{|}~", bytes from 0x80 up). A text of one byte or none
// gives an empty text.
AnsiString CleanCapturedText(std::string_view text);

// The cleaned text without its leading and trailing blanks: what the lookup
// receives.
AnsiString CapturedLookupText(std::string_view text);

}  // namespace zelto::vocabulary
