// A word list file's bytes as a load takes them: which files load at all,
// and which of their records become the entries. The active list's load and
// every reader that only looks at a list (the progress figures) share these
// rules, so they always see the same entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/store/Record.h"

namespace zelto::listbytes {

constexpr std::size_t kMaxRecords = 1001;  // the header and records 1..1000
constexpr std::size_t kMaxEntries = 999;
// One byte short of a 1002nd record is the largest file that can load.
constexpr std::size_t kMaxBytes = (kMaxRecords + 1) * record::kSize - 1;

// At least the header and at most 1001 whole records; a trailing part of a
// record does not count.
inline bool Loadable(std::string_view bytes) {
  const std::size_t whole = bytes.size() / record::kSize;
  return whole >= 1 && whole <= kMaxRecords;
}

inline const std::uint8_t* RecordAt(std::string_view bytes, std::size_t index) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data()) + index * record::kSize;
}

// Calls each(record bytes) for every entry of loadable bytes, in file order:
// records 1..999 whose word is not empty. An empty record between entries (a
// damaged file) is passed over, so no entry after it is lost; the file's
// record 1000 is never an entry.
template <class Each>
void ForEachEntry(std::string_view bytes, Each&& each) {
  const std::size_t whole = bytes.size() / record::kSize;
  for (std::size_t i = 1; i < whole && i <= kMaxEntries; ++i) {
    const std::uint8_t* source = RecordAt(bytes, i);
    if (source[record::kWord] != 0) each(source);
  }
}

}  // namespace zelto::listbytes
