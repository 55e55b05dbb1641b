// Learning progress: ageing at load, the level rule, reset and the counts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "GlsBuilder.h"
#include "TempDir.h"
#include "core/store/Progress.h"
#include "core/store/VocClassUnit.h"

namespace zelto {
namespace {

using test::GlsBuilder;
using test::TempDir;

// Checks how stored scores fade with time and how score changes move levels, dates and counts. The
// ageing tests write a .gls file, load it into a TVoc with a fixed clock and read the aged scores
// back; the stored dates stay as they were, so a later load ages again. The other tests call the
// level rule directly, or change scores on a small list. Day numbers are doubles whose fraction is
// the time of day; entries count from 1, slots from 0.
constexpr double kToday = 46000.0;

struct AgeingCase {
  int level;
  std::uint16_t score;
  double daysAgo;
  std::uint16_t expected;
};

struct TimesOfDay {
  double date, now;
};

// Every boundary of the decay table, checked through a real load, once with
// the slot's date late in its day and "now" early, once the other way round:
// only calendar days count, never the raw difference of the two moments.
TEST(Ageing, SubtractsByLevelAndDaysAtLoad) {
  // At level 0, score 5 loses 1 from day 4 and 3 from day 10, and score 9 loses 6 at day 31.
  // Levels 1 and 2 start losing later, at days 10 and 31, and level 3 keeps its score even after
  // 5000 days. A loss larger than the score stops at 0, and a date 20 days ahead takes nothing
  // off.
  const std::vector<AgeingCase> cases = {
      {0, 5, 0, 5},   {0, 5, 3, 5},   {0, 5, 4, 4},    {0, 5, 9, 4},    {0, 5, 10, 2},
      {0, 5, 30, 2},  {0, 5, 31, 0},  {0, 9, 31, 3},   {1, 4, 9, 4},    {1, 4, 10, 3},
      {1, 4, 30, 3},  {1, 4, 31, 1},  {1, 4, 90, 1},   {1, 4, 91, 0},   {2, 7, 30, 7},
      {2, 7, 31, 6},  {2, 7, 90, 6},  {2, 7, 91, 4},   {2, 7, 300, 4},  {2, 7, 301, 1},
      {3, 5, 5000, 5}, {0, 5, -20, 5}, {0, 1, 400, 0},
  };
  for (const TimesOfDay times : {TimesOfDay{0.9, 0.1}, TimesOfDay{0.1, 0.9}}) {
    TempDir dir;
    GlsBuilder file;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      auto& r = file.Entry("w" + std::to_string(100 + i));
      // For 4 days with the date at .9 and now at .1, the moments lie 3.2 days apart, yet 4 days
      // must count and 5 becomes 4. For 3 days the other way round they lie 3.8 apart, and 5 must
      // stay.
      const double date = kToday - cases[i].daysAgo + times.date;
      for (int slot = 0; slot < 5; ++slot) {
        GlsBuilder::SetProgress(r, slot, cases[i].score, cases[i].level, date);
      }
    }
    dir.WriteFile("Data/Ageing.gls", file.Bytes());

    FixedClock clock(kToday + times.now);
    TVoc voc(clock);
    voc.BaseDir = dir.path();
    voc.ListName = "Ageing";
    ASSERT_TRUE(voc.LoadFromFile());
    // Ageing changes the scores in memory without marking the list as modified.
    EXPECT_EQ(voc.Modified, 0);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const auto& c = cases[i];
      const auto scores = voc.GetScores(static_cast<std::uint16_t>(i + 1));
      for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(scores[slot], c.expected) << "level " << c.level << " score " << c.score << " days "
                                            << c.daysAgo << " slot " << slot << " date at "
                                            << times.date << " now at " << times.now;
      }
      EXPECT_DOUBLE_EQ(voc.GetDate(static_cast<std::uint16_t>(i + 1), 4),
                       kToday - c.daysAgo + times.date);
    }
  }
}

TEST(Ageing, DatesWithoutADayNumberDoNotDecay) {
  TempDir dir;
  GlsBuilder file;
  // The loop order fixes the entry numbers checked below. Unlike the other three, -1e300 is
  // finite, so it ages as a very old date.
  for (double date : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity(), -1e300}) {
    auto& r = file.Entry("w" + std::to_string(file.Bytes().size()));
    GlsBuilder::SetProgress(r, 2, 5, 0, date);
  }
  dir.WriteFile("Data/Odd.gls", file.Bytes());
  FixedClock clock(kToday);
  TVoc voc(clock);
  voc.BaseDir = dir.path();
  voc.ListName = "Odd";
  ASSERT_TRUE(voc.LoadFromFile());
  EXPECT_EQ(voc.GetScores(1)[2], 5);  // NaN
  EXPECT_EQ(voc.GetScores(2)[2], 5);  // +inf
  EXPECT_EQ(voc.GetScores(3)[2], 5);  // -inf
  EXPECT_EQ(voc.GetScores(4)[2], 0);  // a real date long ago
}

TEST(Ageing, AgeingAgainAfterSaveSubtractsAgain) {
  TempDir dir;
  GlsBuilder file;
  GlsBuilder::SetProgress(file.Entry("w"), 0, 5, 0, kToday - 10);
  dir.WriteFile("Data/Twice.gls", file.Bytes());
  FixedClock clock(kToday);
  TVoc voc(clock);
  voc.BaseDir = dir.path();
  voc.ListName = "Twice";
  ASSERT_TRUE(voc.LoadFromFile());
  EXPECT_EQ(voc.GetScores(1)[0], 2);
  // The file now holds score 2 with its old date, so the second load counts the same 10 days,
  // takes 3 off again and stops at 0.
  voc.SaveToFile();
  ASSERT_TRUE(voc.LoadFromFile());
  EXPECT_EQ(voc.GetScores(1)[0], 0);
}

struct LevelCase {
  int level;
  std::uint16_t oldScore, newScore;
  int expectedLevel;
};

TEST(SetScores, RaisesTheLevelOnlyOnTheStepToThree) {
  // A jump from 2 to 4, a stay at 3 or a fall from 4 to 3 raises nothing; a drop to 0 does not
  // lower the level, and level 3 is the ceiling.
  const std::vector<LevelCase> cases = {
      {0, 2, 3, 1}, {1, 0, 3, 2}, {2, 2, 3, 3}, {3, 2, 3, 3}, {0, 3, 3, 0},
      {0, 2, 4, 0}, {0, 4, 3, 0}, {1, 1, 2, 1}, {2, 3, 0, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(progress::LevelAfter(c.level, c.oldScore, c.newScore), c.expectedLevel)
        << c.level << ": " << c.oldScore << " -> " << c.newScore;
  }
}

class SetScoresOnList : public ::testing::Test {
 protected:
  SetScoresOnList() : clock_(kToday), voc_(clock_) {
    std::string w = "word", t, tr;
    voc_.AddEntry(0, w, t, tr);
    voc_.Modified = 0;
  }
  // Declared before voc_, which is constructed from it and stamps dates with the time last given
  // to Set.
  FixedClock clock_;
  TVoc voc_;
};

TEST_F(SetScoresOnList, StampsOnlyTheChangedSlotsAndKeepsLevelsPerSlot) {
  voc_.SetScores(1, {0, 0, 2, 0, 0});
  clock_.Set(kToday + 1.5);
  voc_.SetScores(1, {0, 0, 3, 0, 1});
  EXPECT_EQ(voc_.GetLevel(1, 2), 1);
  EXPECT_EQ(voc_.GetLevel(1, 4), 0);
  EXPECT_DOUBLE_EQ(voc_.GetDate(1, 2), kToday + 1.5);
  EXPECT_DOUBLE_EQ(voc_.GetDate(1, 4), kToday + 1.5);
  EXPECT_DOUBLE_EQ(voc_.GetDate(1, 0), kToday);
  // Comparing the whole packed word also proves that no other slot gained a level: slot 2's level
  // 1 sits at bit 4.
  EXPECT_EQ(record::U16(voc_.Record(1), record::kLevels), 1 << 4);
}

// Each slot's level rule reads that slot's own level: a list whose slots
// stand at different levels, every slot stepping from 2 to 3.
TEST(SetScores, EachSlotRisesFromItsOwnLevel) {
  const std::array<int, 5> before = {2, 0, 3, 1, 0};
  const std::array<int, 5> after = {3, 1, 3, 2, 1};
  TempDir dir;
  GlsBuilder file;
  auto& r = file.Entry("w");
  // Dated today, so the load takes nothing off and each slot still holds the 2 that the step to 3
  // needs.
  for (int slot = 0; slot < 5; ++slot) GlsBuilder::SetProgress(r, slot, 2, before[slot], kToday);
  dir.WriteFile("Data/Levels.gls", file.Bytes());
  FixedClock clock(kToday);
  TVoc voc(clock);
  voc.BaseDir = dir.path();
  voc.ListName = "Levels";
  ASSERT_TRUE(voc.LoadFromFile());
  voc.SetScores(1, {3, 3, 3, 3, 3});
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(voc.GetLevel(1, slot), after[slot]) << "slot " << slot;
}

TEST_F(SetScoresOnList, UnchangedScoresStampNothingButMarkModified) {
  clock_.Set(kToday + 3);
  voc_.SetScores(1, {0, 0, 0, 0, 0});
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(voc_.GetDate(1, k), kToday);
  EXPECT_EQ(voc_.Modified, 1);
}

TEST_F(SetScoresOnList, LearntCountCountsScoresAboveTwo) {
  voc_.SetScores(1, {3, 2, 0, 0, 7});
  EXPECT_EQ(voc_.LearntCount, (std::array<std::uint16_t, 5>{1, 0, 0, 0, 1}));
}

TEST_F(SetScoresOnList, ResetProgressClearsEverythingButKeepsTheCounts) {
  voc_.SetScores(1, {3, 3, 3, 3, 3});
  // SetScores has marked the list, so the flag is cleared to show at the end that the reset leaves
  // it alone.
  voc_.Modified = 0;
  clock_.Set(kToday + 7.25);
  voc_.ResetProgress();
  EXPECT_EQ(voc_.GetScores(1), (Scores{0, 0, 0, 0, 0}));
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(voc_.GetLevel(1, k), 0);
    EXPECT_DOUBLE_EQ(voc_.GetDate(1, k), kToday + 7.25);
    EXPECT_DOUBLE_EQ(voc_.GetDate(0, k), kToday + 7.25);
    // The reset also stamps records 0 and 1000, outside the list's single entry.
    EXPECT_DOUBLE_EQ(voc_.GetDate(1000, k), kToday + 7.25);
  }
  EXPECT_EQ(voc_.LearntCount, (std::array<std::uint16_t, 5>{1, 1, 1, 1, 1}));
  EXPECT_EQ(voc_.Modified, 0);
}

}  // namespace
}  // namespace zelto
