// The vocabulary's algorithms exactly as they are told, step by step: a
// fixed array of 50,001 records, an insertion that scans from the start and
// moves every later record, a lookup that scans the whole table. Slow on
// purpose; the tests and benchmarks hold the program's table against it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::test {

// Lower-case both, then where the bytes differ a..z count as A..Z.
int LiteralWordOrder(std::string_view a, std::string_view b);

class LiteralVocabulary {
 public:
  static constexpr int kSlots = 50001;
  using Record = std::array<std::uint8_t, 203>;

  LiteralVocabulary();

  int count = 0;
  int index = 0;                      // VocabularyIndex
  int messages = 0;                   // too-long messages shown
  int selected = -1;                  // the list's selection after the last operation

  // The table from file bytes; false (placeholder table a, b, c) when the
  // size is not a whole, non-zero number of records up to 50,001.
  bool Load(std::string_view bytes);
  void Add(std::string_view word, std::string_view transcription, std::string_view translation);
  void Delete(int selectedIndex);
  // The selected row, or -1 when the lookup does nothing.
  int LookUp(std::string_view text);
  // Lines already in the code page.
  void Import(const std::vector<std::string>& lines, bool intoNew);

  std::string Word(int i) const;
  std::string Transcription(int i) const;
  std::string Translation(int i) const;

 private:
  std::vector<Record> slots_;
};

}  // namespace zelto::test
