// The form a counted noun takes in each interface language.
#include <gtest/gtest.h>

#include "core/CountForms.h"

namespace zelto {
namespace {

// Runs CountFormOf over one table of counts for both interface languages, 0 being English and 1
// Russian. English takes One for 1 alone. Russian looks at the last two digits first: 11 to 14
// give Many, so 111 is Many although it ends in 1. Otherwise a last digit of 1 gives One, 2 to 4
// give Few and the rest Many, so 101 is One and 50023 is Few.
TEST(CountForms, EnglishOneAndRussianByTheLastDigitsWithElevenToFourteen) {
  const struct {
    std::uint64_t count;
    CountForm english;
    CountForm russian;
  } cases[] = {
      {0, CountForm::Many, CountForm::Many},   {1, CountForm::One, CountForm::One},
      {2, CountForm::Many, CountForm::Few},    {4, CountForm::Many, CountForm::Few},
      {5, CountForm::Many, CountForm::Many},   {10, CountForm::Many, CountForm::Many},
      {11, CountForm::Many, CountForm::Many},  {12, CountForm::Many, CountForm::Many},
      {14, CountForm::Many, CountForm::Many},  {15, CountForm::Many, CountForm::Many},
      {21, CountForm::Many, CountForm::One},   {22, CountForm::Many, CountForm::Few},
      {24, CountForm::Many, CountForm::Few},   {25, CountForm::Many, CountForm::Many},
      {101, CountForm::Many, CountForm::One},  {111, CountForm::Many, CountForm::Many},
      {112, CountForm::Many, CountForm::Many}, {1001, CountForm::Many, CountForm::One},
      {50011, CountForm::Many, CountForm::Many}, {50023, CountForm::Many, CountForm::Few},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountFormOf(c.count, 0), c.english) << c.count;
    EXPECT_EQ(CountFormOf(c.count, 1), c.russian) << c.count;
  }
}

}  // namespace
}  // namespace zelto
