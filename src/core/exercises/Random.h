// The exercises' source of chance. The windows hold one generator, reseed it
// when they are shown and hand it to the session logic, so that tests can fix
// the seed and replay every draw.
#pragma once

#include <array>
#include <cstdint>

namespace zelto {

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  virtual void Reseed(std::uint64_t seed) = 0;
  // A uniform integer in 0 .. bound - 1 (bound 0 is taken as 1).
  virtual std::uint32_t Below(std::uint32_t bound) = 0;

  // A uniform integer in low .. high (high >= low).
  std::uint32_t Between(std::uint32_t low, std::uint32_t high) {
    return low + Below(high - low + 1);
  }
};

// xoshiro256** seeded through SplitMix64: neighbouring seeds (clock ticks)
// give unrelated streams, and the same seed always gives the same draws.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed = 0) { Reseed(seed); }

  void Reseed(std::uint64_t seed) override;
  std::uint32_t Below(std::uint32_t bound) override;

  // The raw 32-bit output.
  std::uint32_t Next32();

 private:
  std::array<std::uint64_t, 4> s_{};
};

// A seed from the wall clock, for the windows' reseed when they are shown.
std::uint64_t SeedFromTime();

}  // namespace zelto
