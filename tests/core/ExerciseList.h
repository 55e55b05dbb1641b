// Word lists in memory for the exercise tests, and generators that show or
// count what the exercises draw.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/Clock.h"
#include "core/exercises/Random.h"
#include "core/store/VocClassUnit.h"

namespace zelto::test {

class ExerciseList {
 public:
  ExerciseList();

  // Adds entries "w001".."wNNN" with translations "t001".. and
  // transcriptions "s001"..; entry i is "w" + i.
  void AddNumbered(int count);
  std::uint16_t Add(std::string word, std::string transcription = "", std::string translation = "");
  // Sets one slot's score, keeping the others.
  void SetScore(std::uint16_t entry, int slot, std::uint16_t score);
  // Marks entries learnt (score 3) in a slot.
  void Learn(int slot, std::initializer_list<std::uint16_t> entries);
  std::uint16_t Score(std::uint16_t entry, int slot) const;

  static std::string Numbered(char prefix, int i);  // 'w', 7 -> "w007"

  FixedClock clock{46000.25};
  TVoc list{clock};
};

// A seeded generator that keeps every draw it hands out.
class RecordingRandom final : public RandomSource {
 public:
  explicit RecordingRandom(std::uint64_t seed = 1) : inner_(seed) {}
  void Reseed(std::uint64_t seed) override { inner_.Reseed(seed); }
  std::uint32_t Below(std::uint32_t bound) override {
    const std::uint32_t value = inner_.Below(bound);
    draws.emplace_back(bound, value);
    return value;
  }

  std::vector<std::pair<std::uint32_t, std::uint32_t>> draws;  // (bound, value)

 private:
  SeededRandom inner_;
};

// Pearson's statistic of counts against equal expectations.
double ChiSquare(const std::vector<int>& counts);

}  // namespace zelto::test
