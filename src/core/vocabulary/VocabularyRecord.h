// The fixed 203-byte record of a vocabulary file (.voc and its .bak): three
// texts, each a length byte followed by a fixed room of Windows-1251 bytes.
// The file is these records back to back, nothing else.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zelto::vocabulary {

constexpr std::size_t kRecordSize = 203;

struct Field {
  std::size_t at;    // the length byte; the text follows it
  std::size_t room;  // bytes of text the field can hold
};
constexpr Field kWord{0, 36};
constexpr Field kTranscription{37, 36};
constexpr Field kTranslation{74, 128};
static_assert(kTranslation.at + 1 + kTranslation.room == kRecordSize);

using RecordBytes = std::array<std::uint8_t, kRecordSize>;

// A length byte above the room counts as the full room.
inline std::size_t FieldLength(const RecordBytes& r, Field f) {
  return std::min<std::size_t>(r[f.at], f.room);
}
inline std::string_view FieldText(const RecordBytes& r, Field f) {
  return {reinterpret_cast<const char*>(r.data() + f.at + 1), FieldLength(r, f)};
}
// Stores a text cut to the room; the bytes after it become zeros, so a file
// holds nothing but its texts.
inline void SetFieldText(RecordBytes& r, Field f, std::string_view text) {
  const std::size_t n = std::min(text.size(), f.room);
  r[f.at] = static_cast<std::uint8_t>(n);
  if (n > 0) std::memcpy(r.data() + f.at + 1, text.data(), n);
  std::memset(r.data() + f.at + 1 + n, 0, f.room - n);
}

// A record as it will be written again: lengths within their rooms, zeros
// after every text. True when that changed anything.
inline bool NormaliseRecord(RecordBytes& r) {
  bool changed = false;
  for (const Field f : {kWord, kTranscription, kTranslation}) {
    const std::size_t n = FieldLength(r, f);
    if (r[f.at] != n) changed = true;
    r[f.at] = static_cast<std::uint8_t>(n);
    std::uint8_t* tail = r.data() + f.at + 1 + n;
    const std::size_t tailSize = f.room - n;
    if (std::any_of(tail, tail + tailSize, [](std::uint8_t b) { return b != 0; })) {
      changed = true;
      std::memset(tail, 0, tailSize);
    }
  }
  return changed;
}

}  // namespace zelto::vocabulary
