// zelto-tool analyze FILE [--phrases] [--no-words] [--mask MASKFILE] [--counters]
//
// Loads a text as the analyzer's "Load text" does, creates its list (and
// applies the mask read from MASKFILE as the analyzer reads it at start-up)
// and prints the list's items, UTF-8, one per line; with --counters first the
// symbols, words-total and list counters. Messages go to stderr.
#include "Verbs.h"

#include <iostream>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "core/FileError.h"
#include "core/analyzer/Analyzer.h"
#include "core/analyzer/AnalyzerList.h"

namespace zelto::tool {

int Analyze(const Args& args) {
  namespace an = zelto::analyzer;
  if (args.empty()) return VerbUsage("analyze");
  bool words = true, phrases = false, counters = false;
  std::string maskPath;
  bool withMask = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--phrases") {
      phrases = true;
    } else if (args[i] == "--no-words") {
      words = false;
    } else if (args[i] == "--counters") {
      counters = true;
    } else if (args[i] == "--mask" && i + 1 < args.size()) {
      withMask = true;
      maskPath = args[++i];
    } else {
      return VerbUsage("analyze");
    }
  }

  an::PreparedText text;
  try {
    text = an::LoadText(args[0]);
  } catch (const zelto::FileError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  if (text.replaced > 0) std::cerr << an::ReplacedMessage(text.replaced) << '\n';

  an::CreatedList created;
  std::vector<std::string> items;
  if (words || phrases) {
    if (an::NeedsLongTextWarning(text.prepared)) std::cerr << an::kLongTextWarning << '\n';
    created = an::CreateWordList(text.prepared, words, phrases);
    if (created.leftOut > 0) std::cerr << an::LeftOutMessage(created.leftOut) << '\n';
    auto style = an::ItemStyle::Created;
    if (withMask && !created.list.empty()) {
      const an::LoadedMask mask = an::LoadMask(maskPath);
      if (mask.replaced > 0) std::cerr << an::ReplacedMessage(mask.replaced) << '\n';
      an::ApplyMask(created.list, mask.mask);
      style = an::ItemStyle::Masked;
    }
    items = an::Items(created.list, style);
  }

  if (counters) {
    std::cout << text.prepared.size() << '\n' << created.tokenCount << '\n' << created.list.size() << '\n';
  }
  for (const auto& item : items) std::cout << zelto::cp1251::Decode(item) << '\n';
  return 0;
}

}  // namespace zelto::tool
