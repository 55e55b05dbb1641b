#include "core/exercises/Random.h"

#include <chrono>

namespace zelto {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void SeededRandom::Reseed(std::uint64_t seed) {
  for (auto& word : s_) word = SplitMix64(seed);
}

std::uint32_t SeededRandom::Next32() {
  const std::uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = RotateLeft(s_[3], 45);
  return static_cast<std::uint32_t>(result >> 32);  // the high bits are the strongest
}

std::uint32_t SeededRandom::Below(std::uint32_t bound) {
  if (bound <= 1) return 0;
  // Only the largest multiple of bound below 2^32 is accepted, so every
  // remainder is equally likely; a plain modulo would favour small values.
  const std::uint64_t span = std::uint64_t{1} << 32;
  const std::uint64_t limit = span - span % bound;
  for (;;) {
    const std::uint32_t x = Next32();
    if (x < limit) return x % bound;
  }
}

std::uint64_t SeedFromTime() {
  return static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace zelto
