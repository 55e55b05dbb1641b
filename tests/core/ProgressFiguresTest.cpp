// Progress figures: what a load on a given day sees of a list, and the
// forecast of the days on which learnt entries fall back, checked against
// real loads with the clock moved to each day.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GlsBuilder.h"
#include "TempDir.h"
#include "core/Clock.h"
#include "core/store/ProgressFigures.h"
#include "core/store/VocClassUnit.h"

namespace zelto {
namespace {

using progress::FiguresOfBytes;
using progress::kForecastDays;
using test::GlsBuilder;
using test::TempDir;

constexpr double kToday = 46000.0;

struct Progress {
  int level;
  std::uint16_t score;
  double daysAgo;  // whole days; negative for a date in the future
};

// Every step of every level's row of the table, placed so that the day it is
// taken falls on the load's day, just before it, on the first days of the
// forecast, on its last day and just after it; every score from 0 (new) to
// 9 (which even the largest loss leaves learnt). Level 3 takes level 0's
// dates and never decays.
std::vector<Progress> EveryStepOfTheTable() {
  const int steps[3][3] = {{3, 9, 30}, {9, 30, 90}, {30, 90, 300}};
  std::vector<Progress> all;
  for (int level = 0; level <= 3; ++level) {
    for (int step : steps[level == 3 ? 0 : level]) {
      for (int fallsAfter : {-1, 0, 1, 2, 29, 30, 31}) {
        for (std::uint16_t score = 0; score <= 9; ++score) {
          all.push_back({level, score, static_cast<double>(step + 1 - fallsAfter)});
        }
      }
    }
  }
  return all;
}

// A list whose slots take the cases in turn, each slot of an entry a
// different case (the date fields are not in slot order), the dates early
// or late in their day.
std::string ListOf(const std::vector<Progress>& cases) {
  GlsBuilder file;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    auto& r = file.Entry("w" + std::to_string(10000 + i));
    const double timeOfDay = i % 2 ? 0.97 : 0.03;
    for (int k = 0; k < 5; ++k) {
      const auto& c = cases[(i + 211 * static_cast<std::size_t>(k)) % cases.size()];
      GlsBuilder::SetProgress(r, k, c.score, c.level, kToday - c.daysAgo + timeOfDay);
    }
  }
  return file.Bytes();
}

struct LoadedOn {
  std::uint16_t entryCount = 0;
  std::vector<Scores> scores;           // entries 1..EntryCount
  std::vector<std::array<int, 5>> levels;
};

LoadedOn LoadOn(const std::string& bytes, double now) {
  FixedClock clock(now);
  TVoc voc(clock);
  LoadedOn loaded;
  if (!voc.LoadFromBytes(bytes)) return loaded;
  loaded.entryCount = voc.EntryCount;
  for (std::uint16_t i = 1; i <= voc.EntryCount; ++i) {
    loaded.scores.push_back(voc.GetScores(i));
    std::array<int, 5> levels{};
    for (int k = 0; k < 5; ++k) levels[static_cast<std::size_t>(k)] = voc.GetLevel(i, k);
    loaded.levels.push_back(levels);
  }
  return loaded;
}

// What the figures must be, from real loads: the slot counts from the load
// on the day, and for each later day n the entries learnt at that load that
// a load on day n finds unlearnt while the loads of every day before found
// them learnt.
progress::ListFigures ExpectedFromLoads(const std::string& bytes, double now) {
  progress::ListFigures expected;
  const LoadedOn first = LoadOn(bytes, now);
  expected.entryCount = first.entryCount;
  std::vector<std::array<bool, 5>> stillLearnt(first.entryCount);
  for (std::size_t i = 0; i < first.entryCount; ++i) {
    for (std::size_t k = 0; k < 5; ++k) {
      auto& slot = expected.bySlot[k];
      const auto score = first.scores[i][k];
      ++slot.levels[static_cast<std::size_t>(first.levels[i][k])];
      if (score > 2) ++slot.learnt;
      else if (score > 0) ++slot.inProgress;
      else ++slot.fresh;
      stillLearnt[i][k] = score > 2;
    }
  }
  // A later load at the other end of its day: only calendar days count.
  for (int n = 1; n <= kForecastDays + 1; ++n) {
    const double later = std::floor(now) + n + (n % 2 ? 0.99 : 0.01);
    const LoadedOn loaded = LoadOn(bytes, later);
    for (std::size_t i = 0; i < first.entryCount; ++i) {
      for (std::size_t k = 0; k < 5; ++k) {
        if (!stillLearnt[i][k] || loaded.scores[i][k] > 2) continue;
        stillLearnt[i][k] = false;
        // Day 31 is past the forecast: its fallers are counted nowhere.
        if (n <= kForecastDays) ++expected.falling[static_cast<std::size_t>(n - 1)][k];
      }
    }
  }
  return expected;
}

void ExpectSameFigures(const progress::ListFigures& actual, const progress::ListFigures& expected) {
  EXPECT_EQ(actual.entryCount, expected.entryCount);
  for (std::size_t k = 0; k < 5; ++k) {
    const auto& a = actual.bySlot[k];
    const auto& e = expected.bySlot[k];
    EXPECT_EQ(a.learnt, e.learnt) << "slot " << k;
    EXPECT_EQ(a.inProgress, e.inProgress) << "slot " << k;
    EXPECT_EQ(a.fresh, e.fresh) << "slot " << k;
    EXPECT_EQ(a.levels, e.levels) << "slot " << k;
  }
  for (std::size_t n = 0; n < actual.falling.size(); ++n) {
    EXPECT_EQ(actual.falling[n], expected.falling[n]) << "day " << n + 1;
  }
}

TEST(ProgressFigures, ForecastFollowsTheLoadOnEveryDayForEveryStepOfTheTable) {
  const auto cases = EveryStepOfTheTable();
  ASSERT_LE(cases.size(), 999u);
  const std::string bytes = ListOf(cases);
  for (double timeOfDay : {0.01, 0.99}) {
    SCOPED_TRACE("now at " + std::to_string(timeOfDay));
    const auto figures = FiguresOfBytes(bytes, kToday + timeOfDay);
    ASSERT_TRUE(figures);
    const auto expected = ExpectedFromLoads(bytes, kToday + timeOfDay);
    ExpectSameFigures(*figures, expected);
    // The cases reach every day of the forecast's edges.
    int falling = 0;
    for (const auto& day : expected.falling) for (int c : day) falling += c;
    EXPECT_GT(falling, 0);
    for (std::size_t n : {0u, 1u, 28u, 29u}) {
      int onDay = 0;
      for (int c : expected.falling[n]) onDay += c;
      EXPECT_GT(onDay, 0) << "no case falls on day " << n + 1;
    }
  }
}

// The table read by hand: one slot each, the day on which it first loads
// unlearnt (0: not within the 30 days).
struct FallCase {
  int level;
  std::uint16_t score;
  double date;  // as stored
  int fallsOn;
  const char* why;
};

TEST(ProgressFigures, LearntSlotsFallOnTheDayAfterTheirStep) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<FallCase> cases = {
      {0, 3, kToday, 4, "level 0 loses 1 after 3 days"},
      {0, 4, kToday + 0.9, 10, "3 after 3 days, 1 after 9"},
      {0, 6, kToday - 20, 11, "6 - 3 = 3 now, 0 after 30 days"},
      {0, 9, kToday - 40, 0, "9 - 6 stays learnt"},
      {1, 3, kToday - 0.5, 9, "yesterday's date: level 1 loses 1 after 9 days"},
      {1, 5, kToday, 31, "the fall on day 31 is past the forecast"},
      {2, 3, kToday - 5, 26, "level 2 loses 1 after 30 days"},
      {3, 3, kToday - 5000, 0, "level 3 never decays"},
      {0, 3, kToday + 5, 9, "a future date decays once its day is 4 days past"},
      {0, 3, nan, 0, "a date without a day never decays"},
      {0, 2, kToday, 0, "in progress, not learnt: not forecast"},
  };
  for (const auto& c : cases) {
    GlsBuilder file;
    GlsBuilder::SetProgress(file.Entry("w"), 2, c.score, c.level, c.date);
    const auto figures = FiguresOfBytes(file.Bytes(), kToday + 0.5);
    ASSERT_TRUE(figures);
    for (int n = 1; n <= kForecastDays; ++n) {
      EXPECT_EQ(figures->falling[static_cast<std::size_t>(n - 1)][2], n == c.fallsOn ? 1 : 0)
          << c.why << ", day " << n;
    }
  }
}

// Damaged and odd files: the figures count exactly the entries a load keeps,
// and refuse exactly what a load refuses.
TEST(ProgressFigures, CountTheEntriesALoadKeeps) {
  auto learntEverywhere = [](GlsBuilder& file, const char* word) {
    auto& r = file.Entry(word);
    for (int k = 0; k < 5; ++k) GlsBuilder::SetProgress(r, k, 4, 1, kToday);
  };
  GlsBuilder gap;
  learntEverywhere(gap, "a");
  gap.EmptyRecord();
  learntEverywhere(gap, "b");
  GlsBuilder full;  // 1000 entry records: the file's record 1000 is never an entry
  for (int i = 0; i < 1000; ++i) learntEverywhere(full, ("w" + std::to_string(1000 + i)).c_str());
  GlsBuilder tooMany = full;  // 1002 records
  tooMany.EmptyRecord();
  GlsBuilder three;
  for (const char* w : {"a", "b", "c"}) learntEverywhere(three, w);

  struct FileCase {
    const char* what;
    std::string bytes;
    std::optional<int> entries;
  };
  const std::vector<FileCase> files = {
      {"header only", GlsBuilder().Bytes(), 0},
      {"a gap between entries", gap.Bytes(), 2},
      {"a trailing part of a record", three.Bytes() + std::string(100, 'x'), 3},
      {"1001 records", full.Bytes(), 999},
      {"1002 records", tooMany.Bytes(), std::nullopt},
      {"empty", std::string(), std::nullopt},
      {"shorter than a record", std::string(455, '\0'), std::nullopt},
  };
  for (const auto& f : files) {
    const auto figures = FiguresOfBytes(f.bytes, kToday);
    ASSERT_EQ(figures.has_value(), f.entries.has_value()) << f.what;
    FixedClock clock(kToday);
    TVoc voc(clock);
    ASSERT_EQ(voc.LoadFromBytes(f.bytes), f.entries.has_value()) << f.what;
    if (!figures) continue;
    EXPECT_EQ(figures->entryCount, *f.entries) << f.what;
    EXPECT_EQ(figures->entryCount, voc.EntryCount) << f.what;
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(figures->bySlot[k].learnt, voc.LearntCount[k]) << f.what;
  }
}

TEST(ProgressFigures, CatalogueReadsEachListAndNamesTheUnreadable) {
  TempDir dir;
  GlsBuilder two;
  GlsBuilder::SetProgress(two.Entry("a"), 0, 3, 1, kToday);
  GlsBuilder::SetProgress(two.Entry("b"), 0, 3, 1, kToday);
  GlsBuilder::SetProgress(two.Entry("b2"), 4, 5, 0, kToday);
  dir.WriteFile("Data/Verbs.gls", two.Bytes());
  GlsBuilder one;
  GlsBuilder::SetProgress(one.Entry("c"), 0, 3, 1, kToday);
  dir.WriteFile("Data/Nouns.gls", one.Bytes());
  dir.WriteFile("Data/Broken.gls", "");
  dir.WriteFile("Outside.gls", one.Bytes());

  const auto rows = progress::FiguresOfCatalogue(dir.path(), {"Verbs", "Missing", "Nouns", "Broken", "../Outside"},
                                                 kToday);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].name, "Verbs");
  ASSERT_TRUE(rows[0].figures);
  EXPECT_EQ(rows[0].figures->entryCount, 3);
  EXPECT_FALSE(rows[1].figures);
  ASSERT_TRUE(rows[2].figures);
  EXPECT_FALSE(rows[3].figures);
  EXPECT_FALSE(rows[4].figures) << "a row that is not a plain file name is never read";

  const auto totals = progress::TotalsOf(rows);
  EXPECT_EQ(totals.lists, 2);
  EXPECT_EQ(totals.unreadable, 3);
  EXPECT_EQ(totals.entries, 4);
  EXPECT_EQ(totals.learnt, (progress::SlotCounts{3, 0, 0, 0, 1}));
}

TEST(ProgressFigures, PercentagesOfOneBarAddUpToAHundred) {
  struct ShareCase {
    std::array<int, 3> counts, percents;
  };
  const std::vector<ShareCase> cases = {
      {{1, 1, 1}, {34, 33, 33}}, {{0, 0, 0}, {0, 0, 0}},   {{2, 1, 0}, {67, 33, 0}},
      {{1, 0, 0}, {100, 0, 0}},  {{1, 1, 4}, {17, 17, 66}}, {{998, 1, 0}, {100, 0, 0}},
      {{0, 1, 998}, {0, 0, 100}}, {{1, 5, 993}, {0, 1, 99}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(progress::PercentShares(c.counts), c.percents)
        << c.counts[0] << " " << c.counts[1] << " " << c.counts[2];
  }
  EXPECT_EQ(progress::PercentOf(1, 3), 33);
  EXPECT_EQ(progress::PercentOf(2, 3), 67);
  EXPECT_EQ(progress::PercentOf(1, 200), 1);  // a half rounds up
  EXPECT_EQ(progress::PercentOf(5, 0), 0);
}

}  // namespace
}  // namespace zelto
