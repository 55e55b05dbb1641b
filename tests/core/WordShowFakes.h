// A width rule and a generator of chosen draws for the word show tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/exercises/Random.h"
#include "core/wordshow/ShowLayout.h"

namespace zelto::wordshow::test {

// Half a point per letter for the word and a whole point for the
// translation, so that a text measured in the wrong line's font shows.
inline int FakeWidth(TextLine line, const AnsiString& text, int pointSize) {
  const int perPoint = static_cast<int>(text.size()) * pointSize;
  return line == TextLine::Word ? perPoint / 2 : perPoint;
}

// Hands out the given values in turn (each reduced below its bound) and keeps
// every bound asked for.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom(std::initializer_list<std::uint32_t> values = {}) : values_(values) {}
  void Reseed(std::uint64_t) override {}
  std::uint32_t Below(std::uint32_t bound) override {
    bounds.push_back(bound);
    const std::uint32_t value = next_ < values_.size() ? values_[next_++] : 0;
    return value % (bound == 0 ? 1 : bound);
  }

  std::vector<std::uint32_t> bounds;

 private:
  std::vector<std::uint32_t> values_;
  std::size_t next_ = 0;
};

}  // namespace zelto::wordshow::test
