/*
 * Copies through the first bracket byte: "run (ran)" gives "run (", empty stays empty.
 */
#include "core/SpeechCut.h"

namespace zelto {

std::string SpeechCut(std::string_view text) {
  const std::size_t bracket = text.find('(');
  if (bracket == std::string_view::npos) return std::string(text);
  return std::string(text.substr(0, bracket + 1));
}

}  // namespace zelto
