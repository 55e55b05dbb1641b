// The fixed 456-byte record of a word list file, shared by the header
// (record 0) and the entries. Numbers are little-endian; texts are a length
// byte followed by a 128-byte area of Windows-1251 characters.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zelto::record {

static_assert(std::endian::native == std::endian::little,
              "word list records are read and written as little-endian memory images");

constexpr std::size_t kSize = 456;
constexpr std::size_t kTextRoom = 128;
constexpr int kSlotCount = 5;

// Entry record; the header keeps Language2 at 129 and Language1 at 258.
constexpr std::size_t kWord = 0;
constexpr std::size_t kTranslation = 129;
constexpr std::size_t kTranscription = 258;
constexpr std::size_t kHeaderLanguage2 = kTranslation;
constexpr std::size_t kHeaderLanguage1 = kTranscription;
constexpr std::size_t kEntryNumber = 432;
constexpr std::size_t kReservedAtAdd = 434;
constexpr std::size_t kScores = 436;  // five 16-bit scores, slot 0 first
constexpr std::size_t kLevels = 446;
constexpr std::size_t kReserved = 448;  // the header's reserved value
constexpr std::size_t kHeaderEntryCount = kEntryNumber;
// The bytes that clearing a record zeroes besides the three length bytes.
constexpr std::size_t kCountersBegin = 432;
constexpr std::size_t kCountersEnd = 450;

// Dates are not in slot order: slot 4's date comes first.
constexpr std::array<std::size_t, kSlotCount> kDate = {400, 408, 416, 424, 392};

using Bytes = std::array<std::uint8_t, kSize>;

inline std::uint16_t U16(const Bytes& r, std::size_t at) {
  std::uint16_t v;
  std::memcpy(&v, r.data() + at, sizeof v);
  return v;
}
inline void SetU16(Bytes& r, std::size_t at, std::uint16_t v) {
  std::memcpy(r.data() + at, &v, sizeof v);
}
inline double F64(const Bytes& r, std::size_t at) {
  double v;
  std::memcpy(&v, r.data() + at, sizeof v);
  return v;
}
inline void SetF64(Bytes& r, std::size_t at, double v) {
  std::memcpy(r.data() + at, &v, sizeof v);
}

// A length byte above the room counts as the full room: the text never
// reaches into the next field's bytes beyond it.
inline std::string Text(const Bytes& r, std::size_t at) {
  const std::size_t n = std::min<std::size_t>(r[at], kTextRoom);
  return std::string(reinterpret_cast<const char*>(r.data() + at + 1), n);
}
inline void SetText(Bytes& r, std::size_t at, std::string_view text) {
  const std::size_t n = std::min(text.size(), kTextRoom);
  r[at] = static_cast<std::uint8_t>(n);
  std::memcpy(r.data() + at + 1, text.data(), n);
}
inline bool IsEmpty(const Bytes& r) { return r[kWord] == 0; }

inline bool ScoresAreZero(const Bytes& r) {
  std::uint64_t first;
  std::uint16_t last;
  std::memcpy(&first, r.data() + kScores, sizeof first);
  std::memcpy(&last, r.data() + kScores + sizeof first, sizeof last);
  static_assert(sizeof first + sizeof last == 2 * kSlotCount);
  return (first | last) == 0;
}
inline std::uint16_t Score(const Bytes& r, int slot) { return U16(r, kScores + 2 * slot); }
inline void SetScore(Bytes& r, int slot, std::uint16_t v) { SetU16(r, kScores + 2 * slot, v); }
inline int Level(const Bytes& r, int slot) { return (U16(r, kLevels) >> (2 * slot)) & 3; }
inline double Date(const Bytes& r, int slot) { return F64(r, kDate[slot]); }
inline void SetDate(Bytes& r, int slot, double v) { SetF64(r, kDate[slot], v); }

// Empties a record: the three length bytes and the number, score and level
// fields. Dates and other bytes stay as they were.
inline void ClearRecord(Bytes& r) {
  r[kWord] = 0;
  r[kTranslation] = 0;
  r[kTranscription] = 0;
  std::memset(r.data() + kCountersBegin, 0, kCountersEnd - kCountersBegin);
}

}  // namespace zelto::record
