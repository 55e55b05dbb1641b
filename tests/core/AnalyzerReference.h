// The analyzer's rules done the slow, obvious way: strings edited in place,
// every token compared with every later one, every phrase searched for in
// the whole text. The fast code must give the same, item for item. Quadratic:
// keep inputs to about 100 KB.
#pragma once

#include <string>
#include <string_view>

#include "core/analyzer/Analyzer.h"

namespace zelto::reference {

analyzer::PreparedText PrepareText(std::string_view fileBytes);
analyzer::CreatedList CreateWordList(const std::string& prepared, bool words, bool phrases);

}  // namespace zelto::reference
