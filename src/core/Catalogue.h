// The catalogue of word lists (Data/Vocab.lst): one list name per line, each
// naming the file name.gls in Data/. The rows stay sorted ignoring case; a
// name may stand in it more than once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileError.h"

namespace zelto {

class Catalogue {
 public:
  static constexpr const char* kFileName = "Vocab.lst";
  static constexpr const char* kListExtension = ".gls";

  Catalogue() = default;

  // The rows of a catalogue file, sorted ignoring case; empty lines are no
  // rows. Empty optional when the file cannot be read.
  static std::optional<Catalogue> Load(const std::string& path);

  // Whether a name can be a list of the catalogue (a plain file name with
  // the list extension).
  static bool IsListName(std::string_view name);

  // Ordering of rows: code point by code point, ignoring case (Cyrillic
  // included); rows equal but for case keep their order.
  static bool LessIgnoringCase(std::string_view a, std::string_view b);

  const std::vector<std::string>& Rows() const { return rows_; }
  std::size_t size() const { return rows_.size(); }

  // Puts the name after every row that sorts before or equal to it, ignoring
  // case, and returns its row.
  std::size_t Insert(std::string name);
  // Removes a row; a row past the end is ignored.
  void RemoveAt(std::size_t row);
  // Whether a row equals the name exactly (with case).
  bool Contains(std::string_view name) const;

  // Writes every row, in order, through the safe write. Throws FileError.
  void Save(const std::string& path) const;

 private:
  std::vector<std::string> rows_;
};

// The lists a folder offers beside the catalogue: from the file names given,
// those that end exactly in ".gls" and whose name is a list name, less the
// extension, leaving out every name the catalogue holds (with case). Sorted
// ignoring case.
std::vector<std::string> AvailableLists(const std::vector<std::string>& fileNames, const Catalogue& catalogue);

}  // namespace zelto
