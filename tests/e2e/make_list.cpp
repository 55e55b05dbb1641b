// zelto-e2e-list: writes a small word list file for the end-to-end tests and
// the screenshots, every date today.
//
//   zelto-e2e-list FILE ENTRY...
//
// An ENTRY is WORD|TRANSCRIPTION|TRANSLATION, optionally followed by
// |S0,S1,S2,S3,S4, the scores of the five exercise slots (a learnt score
// gets level 1). Texts are UTF-8 here and Windows-1251 in the file.
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Cp1251.h"
#include "GlsBuilder.h"
#include "core/SafeWrite.h"
#include "core/store/Record.h"

namespace {

int Usage() {
  std::cerr << "usage: zelto-e2e-list FILE WORD|TRANSCRIPTION|TRANSLATION[|S0,S1,S2,S3,S4]...\n";
  return 2;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const double today = zelto::SystemClock().Now();
  zelto::test::GlsBuilder list("English", "Russian");
  for (int i = 2; i < argc; ++i) {
    const auto fields = Split(argv[i], '|');
    if (fields.size() != 3 && fields.size() != 4) return Usage();
    auto& record = list.Entry(zelto::cp1251::Encode(fields[0]).text, zelto::cp1251::Encode(fields[1]).text,
                              zelto::cp1251::Encode(fields[2]).text, today);
    if (fields.size() == 4) {
      const auto scores = Split(fields[3], ',');
      if (scores.size() != zelto::record::kSlotCount) return Usage();
      for (int slot = 0; slot < zelto::record::kSlotCount; ++slot) {
        const int score = std::atoi(scores[slot].c_str());
        if (score < 0 || score > 3) return Usage();
        zelto::test::GlsBuilder::SetProgress(record, slot, static_cast<std::uint16_t>(score), score >= 3 ? 1 : 0,
                                             today);
      }
    }
  }
  try {
    zelto::WriteFileSafely(argv[1], list.Bytes());
  } catch (const zelto::FileError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
