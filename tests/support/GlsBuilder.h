// Builds word list files record by record, for tests that need a file the
// program did not write (damaged, oversized, with chosen dates).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/store/Record.h"

namespace zelto::test {

class GlsBuilder {
 public:
  GlsBuilder(std::string_view language1 = "En", std::string_view language2 = "Ru");

  // Appends an entry record; returns it for further changes.
  record::Bytes& Entry(std::string_view word, std::string_view transcription = "",
                       std::string_view translation = "", double date = 0.0);
  // Appends an empty record (a gap in a damaged file).
  record::Bytes& EmptyRecord();
  record::Bytes& Header() { return records_[0]; }

  static void SetProgress(record::Bytes& r, int slot, std::uint16_t score, int level, double date);

  std::string Bytes() const;

 private:
  std::vector<record::Bytes> records_;
};

}  // namespace zelto::test
