/*
 * Blanks out bytes below "A" in one pass, then trims the ends.
 */
#include "core/vocabulary/CaptureText.h"

#include "core/vocabulary/WordOrder.h"

namespace zelto::vocabulary {

AnsiString CleanCapturedText(std::string_view text) {
  AnsiString cleaned;
  if (text.size() <= 1) return cleaned;
  cleaned.reserve(text.size());
  for (char c : text) {
    if (c == '(') break;
    // Without the unsigned cast, a signed char would blank Cyrillic letters too.
    cleaned += static_cast<unsigned char>(c) < 'A' ? ' ' : c;
  }
  return cleaned;
}

AnsiString CapturedLookupText(std::string_view text) {
  return AnsiString(Trim(CleanCapturedText(text)));
}

}  // namespace zelto::vocabulary
