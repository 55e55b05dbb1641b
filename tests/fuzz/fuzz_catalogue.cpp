// Any bytes as the catalogue of word lists (Vocab.lst): every non-empty line
// is a row, the rows stay sorted ignoring case, what the save writes loads
// back as the same rows, and inserting and removing keep the order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFiles.h"
#include "core/Catalogue.h"
#include "core/TextFile.h"
#include "core/Utf8.h"

using zelto::Catalogue;
using zelto::fuzz::Check;

namespace {

void CheckSorted(const Catalogue& catalogue) {
  const auto& rows = catalogue.Rows();
  for (std::size_t i = 1; i < rows.size(); ++i) Check(!Catalogue::LessIgnoringCase(rows[i], rows[i - 1]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zelto::fuzz::ScratchFile file(Catalogue::kFileName);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  auto catalogue = Catalogue::Load(file.Write(bytes));
  Check(catalogue.has_value());
  std::size_t nonEmpty = 0;
  for (const auto& line : zelto::SplitLines(zelto::DecodeText(bytes))) nonEmpty += !line.empty();
  Check(catalogue->size() == nonEmpty);
  for (const auto& row : catalogue->Rows()) Check(!row.empty() && zelto::utf8::IsValid(row));
  CheckSorted(*catalogue);

  // The bytes Save writes, without the safe write's flush to disk.
  const auto reloaded = Catalogue::Load(file.Write(zelto::TextOfLines(catalogue->Rows())));
  Check(reloaded.has_value() && reloaded->Rows() == catalogue->Rows());

  // A row of the input's own first bytes goes in where the order puts it.
  const std::string name = zelto::DecodeText(bytes.substr(0, 12));
  if (!name.empty() && name.find_first_of("\r\n") == std::string::npos) {
    const std::size_t row = catalogue->Insert(name);
    Check(catalogue->Rows()[row] == name && catalogue->Contains(name));
    CheckSorted(*catalogue);
  }
  if (!catalogue->Rows().empty()) {
    catalogue->RemoveAt(data[0] % catalogue->size());
    CheckSorted(*catalogue);
  }
  return 0;
}
