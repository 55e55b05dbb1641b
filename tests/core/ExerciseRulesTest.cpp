// Rules the four exercises share: the generator, the walk over open entries,
// the scoring step, counters, the progress picture and text sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ExerciseList.h"
#include "core/exercises/Random.h"
#include "core/exercises/SessionRules.h"

namespace zelto {
namespace {

using test::ChiSquare;
using test::ExerciseList;

// ---- Generator -----------------------------------------------------------------

TEST(SeededRandomTest, SameSeedReplaysAndNeighbouringSeedsDiffer) {
  // b starts from another seed on purpose: only the Reseed to 43 may decide what it draws later.
  SeededRandom a(42), b(7);
  std::vector<std::uint32_t> first, again, other;
  for (int i = 0; i < 20; ++i) first.push_back(a.Below(1000));
  // Twenty draws have already been taken from a, so the replay works only if Reseed drops all
  // earlier state.
  a.Reseed(42);
  b.Reseed(43);
  for (int i = 0; i < 20; ++i) {
    again.push_back(a.Below(1000));
    other.push_back(b.Below(1000));
  }
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST(SeededRandomTest, DrawsStayInRange) {
  struct Case {
    std::uint32_t low, high;
  };
  SeededRandom random(5);
  // Both ends belong to the range, so {1, 1} can give only 1. The last case spans 0xFFFFFFFF
  // values, the largest count that still fits in 32 bits.
  for (const Case c : {Case{1, 1}, Case{0, 6}, Case{1, 999}, Case{0, 0xFFFFFFFEu}}) {
    for (int i = 0; i < 2000; ++i) {
      const auto v = random.Between(c.low, c.high);
      ASSERT_GE(v, c.low);
      ASSERT_LE(v, c.high);
    }
  }
  // A bound of 0 leaves no valid value to draw; the result is 0 by rule, with no division by the
  // bound.
  EXPECT_EQ(random.Below(0), 0u);
  EXPECT_EQ(random.Below(1), 0u);
}

TEST(SeededRandomTest, LargeBoundHasNoModuloBias) {
  // With 3e9 values a plain modulo of 32 random bits would give the lower
  // 1.29e9 values twice the chance: about 65 % of draws would fall below
  // 1.5e9 instead of 50 %.
  SeededRandom random(2024);
  constexpr int kDraws = 40000;
  int below = 0;
  for (int i = 0; i < kDraws; ++i) below += random.Below(3000000000u) < 1500000000u;
  // The share of 40000 fair draws has a standard deviation of 0.0025, so the tolerance is six
  // deviations wide, yet far too narrow for a biased 65 %. The fixed seed makes the result
  // repeatable.
  EXPECT_NEAR(static_cast<double>(below) / kDraws, 0.5, 0.015);
}

TEST(SeededRandomTest, FirstDrawAfterReseedIsUniformOverSeeds) {
  // The windows reseed at every show, so the first draws after consecutive
  // seeds must spread evenly too.
  for (const std::uint32_t bound : {7u, 10u}) {
    // With 7000 seeds each value is expected 1000 times for bound 7 and 700 times for bound 10.
    std::vector<int> counts(bound);
    SeededRandom random;
    for (std::uint64_t seed = 1; seed <= 7000; ++seed) {
      random.Reseed(seed);
      ++counts[random.Below(bound)];
    }
    EXPECT_LT(ChiSquare(counts), 30.0) << "bound " << bound;  // df 6 and 9, p < 0.001
  }
}

// ---- The walk over open entries -----------------------------------------------

TEST(NextOpenEntryTest, AlphabeticalWalkSkipsLearntEntriesAndWraps) {
  // The search starts one after walkPosition, wraps to entry 1 and tries the starting entry last.
  // From 5 with 1, 2 and 6 learnt it passes 6, 1 and 2 and stops at 3. If it left out its own
  // start, a single open entry could never come again.
  struct Case {
    const char* name;
    std::initializer_list<std::uint16_t> learnt;
    std::uint16_t walkPosition;
    std::uint16_t expected;
  };
  const Case cases[] = {
      {"from the beginning", {}, 0, 1},
      {"from the beginning past learnt ones", {1, 2}, 0, 3},
      {"next after the last one asked", {}, 3, 4},
      {"skips learnt entries", {4, 5}, 3, 6},
      {"wraps after the last entry", {}, 6, 1},
      {"wraps and skips", {1, 2, 6}, 5, 3},
      {"comes back to the only open entry", {1, 2, 3, 5, 6}, 4, 4},
  };
  for (const Case& c : cases) {
    ExerciseList data;
    data.AddNumbered(6);
    data.Learn(slot::kFlashCard, c.learnt);
    SessionState session;
    session.OrderMode = WalkOrder::Alphabetical;
    session.WalkPosition = c.walkPosition;
    // The call needs a generator in either order, but the alphabetical results must not depend on
    // its draws.
    SeededRandom random(1);
    ASSERT_TRUE(NextOpenEntry(data.list, slot::kFlashCard, session, random)) << c.name;
    EXPECT_EQ(session.CurrentEntry, c.expected) << c.name;
    // The position becomes the entry just chosen, so the next call carries on after it.
    EXPECT_EQ(session.WalkPosition, c.expected) << c.name;
    EXPECT_EQ(session.Current.word, ExerciseList::Numbered('w', c.expected)) << c.name;
    // The session holds the word and the scores beside the entry number, and all three must
    // describe the same entry.
    EXPECT_EQ(session.CurrentScores, data.list.GetScores(c.expected)) << c.name;
  }
}

TEST(NextOpenEntryTest, RandomDrawIsUniformOverOpenEntries) {
  ExerciseList data;
  data.AddNumbered(10);
  data.Learn(slot::kSpelling, {3, 7});
  // Entries count from 1, so index 0 stays unused and ten entries need eleven counters.
  std::vector<int> counts(11);
  SeededRandom random;
  for (std::uint64_t seed = 1; seed <= 8000; ++seed) {
    random.Reseed(seed);
    // A new session and seed for each round make this a test of first draws only, with no walk
    // carried over.
    SessionState session;
    ASSERT_TRUE(NextOpenEntry(data.list, slot::kSpelling, session, random));
    ++counts[session.CurrentEntry];
  }
  EXPECT_EQ(counts[3], 0);
  EXPECT_EQ(counts[7], 0);
  std::vector<int> open;
  // Eight open entries share 8000 draws, 1000 each. A draw that slid from a learnt entry to the
  // next one would give 4 and 8 a double share, 1600 against 800 for the others, and a statistic
  // of 960.
  for (int e : {1, 2, 4, 5, 6, 8, 9, 10}) open.push_back(counts[static_cast<std::size_t>(e)]);
  EXPECT_LT(ChiSquare(open), 24.3);  // df 7, p = 0.001
}

TEST(NextOpenEntryTest, NothingOpenChoosesNothingInEitherOrder) {
  ExerciseList data;
  data.AddNumbered(3);
  data.Learn(slot::kFlashCard, {1, 2, 3});
  // A count that claims an open entry must not send the draw round forever.
  data.list.LearntCount[slot::kFlashCard] = 0;
  for (const WalkOrder order : {WalkOrder::Alphabetical, WalkOrder::Random}) {
    SessionState session;
    session.OrderMode = order;
    session.WalkPosition = 2;
    SeededRandom random(3);
    EXPECT_FALSE(NextOpenEntry(data.list, slot::kFlashCard, session, random));
    EXPECT_EQ(session.CurrentEntry, 0);
    // A failed search leaves the walk where it was, so the position is not lost when nothing is
    // open.
    EXPECT_EQ(session.WalkPosition, 2);
  }
}

TEST(NextOpenEntryTest, AlphabeticalClickRestartsTheWalkAndRandomKeepsIt) {
  SessionState session;
  session.WalkPosition = 5;
  SelectOrder(session, WalkOrder::Random);
  EXPECT_EQ(session.WalkPosition, 5);
  EXPECT_EQ(session.OrderMode, WalkOrder::Random);
  SelectOrder(session, WalkOrder::Alphabetical);
  // Position 0 makes the next alphabetical search begin at entry 1.
  EXPECT_EQ(session.WalkPosition, 0);
  EXPECT_EQ(session.OrderMode, WalkOrder::Alphabetical);
}

// ---- Scoring and counters -------------------------------------------------------

TEST(ScoringTest, ScoresOnceUntilUnlockedAndTouchesOnlyItsSlot) {
  ExerciseList data;
  data.AddNumbered(2);
  data.SetScore(2, slot::kChoiceForward, 1);
  // Spelling starts one step below 3, so a single scoring both raises the score and makes the
  // entry count as learnt.
  data.SetScore(2, slot::kSpelling, 2);
  SessionState session;
  // These two fields are set by hand to what NextOpenEntry would have stored for entry 2.
  session.CurrentEntry = 2;
  session.CurrentScores = data.list.GetScores(2);

  EXPECT_TRUE(ScoreCurrentEntry(data.list, slot::kSpelling, session));
  EXPECT_TRUE(session.ScoreLocked);
  EXPECT_EQ(data.list.GetScores(2), (Scores{1, 0, 0, 3, 0}));
  EXPECT_EQ(data.list.LearntCount[slot::kSpelling], 1);
  EXPECT_EQ(data.list.GetLevel(2, slot::kSpelling), 1);

  // The lock set by the first call makes this one return false and write nothing; otherwise one
  // question could be scored twice.
  EXPECT_FALSE(ScoreCurrentEntry(data.list, slot::kSpelling, session));
  EXPECT_EQ(data.list.GetScores(2), (Scores{1, 0, 0, 3, 0}));
}

TEST(ScoringTest, CountersRestartOnlyWhenTheEntryCountChanges) {
  SessionState session;
  // The first call only records 12 as the count that later shows are compared with.
  ResetCountersOnShow(session, 12);
  session.AttemptCount = 9;
  session.CorrectCount = 4;

  ResetCountersOnShow(session, 12);  // shown again, or another list of 12
  EXPECT_EQ(session.AttemptCount, 9);
  EXPECT_EQ(session.CorrectCount, 4);

  // 13 differs from the recorded 12, so both counters go to zero and 13 becomes the new count to
  // compare with.
  ResetCountersOnShow(session, 13);
  EXPECT_EQ(session.AttemptCount, 0);
  EXPECT_EQ(session.CorrectCount, 0);
  EXPECT_EQ(session.SessionEntryCount, 13);
}

// The percentage is correct answers over attempts, cut to a whole number: 3 of 7 gives 42. The
// lime height is half of that, cut again, so 33 gives 16. Completion depends on learnt entries
// against the entry count and not on the percentage, as the 42 % row shows.
TEST(ShowCountersTest, PercentBarAndCompletion) {
  struct Case {
    int learnt, correct, attempts, n;
    int percent;
    const char* text;
    int lime;
    bool complete;
  };
  const Case cases[] = {
      {0, 0, 0, 5, 0, "0%", 0, false},       // no attempt yet: all red
      {2, 1, 2, 5, 50, "50%", 25, false},
      {1, 2, 3, 5, 66, "66%", 33, false},    // truncated, not rounded
      {1, 1, 3, 5, 33, "33%", 16, false},
      {3, 4, 4, 5, 100, "100%", 50, false},  // more than the 48 rows the bar holds
      {5, 3, 7, 5, 42, "42%", 21, true},
      {0, 0, 0, 0, 0, "0%", 0, true},        // an empty list has nothing left to learn
  };
  for (const Case& c : cases) {
    const CounterView view = ShowCounters(c.learnt, c.correct, c.attempts, c.n);
    EXPECT_EQ(view.Learnt, c.learnt);
    EXPECT_EQ(view.Correct, c.correct);
    EXPECT_EQ(view.Percent, c.percent) << c.text;
    EXPECT_EQ(view.PercentText, c.text);
    EXPECT_EQ(view.LimeHeight, c.lime) << c.text;
    EXPECT_EQ(view.Complete, c.complete) << c.text;
  }
}

// ---- Progress picture -------------------------------------------------------------

TEST(ProgressPictureTest, ColumnEdgesRoundHalvesToEven) {
  struct Case {
    int i, n, x;
  };
  const Case cases[] = {
      {1, 1, 149}, {1, 3, 50},   {2, 3, 99},   {3, 3, 149}, {1, 2, 74},  // 74.5
      {1, 298, 0},  // 0.5
      {3, 298, 2},  // 1.5
      {5, 298, 2},  // 2.5
      {1, 999, 0},  {999, 999, 149}, {500, 999, 75},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgressColumnX(c.i, c.n), c.x) << c.i << "/" << c.n;
}

// Each column is its left edge, right edge and height, and starts where the one before ends.
// Scores 1, 2 and 3 give 16 * score - 1, so 15, 31 and 47, while 0 gives 0. A score above 3 takes
// the height of the column before it, or 0 when there is none.
TEST(ProgressPictureTest, ColumnsByScore) {
  struct Case {
    const char* name;
    std::vector<std::uint16_t> scores;
    std::vector<ProgressColumn> columns;
  };
  const Case cases[] = {
      {"one entry spans 149 pixels", {3}, {{0, 149, 47}}},
      {"three entries", {1, 2, 3}, {{0, 50, 15}, {50, 99, 31}, {99, 149, 47}}},
      {"score 0 leaves the background", {0, 2, 0}, {{0, 50, 0}, {50, 99, 31}, {99, 149, 0}}},
      {"a score out of range repeats the column before", {2, 7, 1},
       {{0, 50, 31}, {50, 99, 31}, {99, 149, 15}}},
      {"out of range in the first column gives 0", {9, 1, 4}, {{0, 50, 0}, {50, 99, 15}, {99, 149, 15}}},
  };
  for (const Case& c : cases) {
    ExerciseList data;
    data.AddNumbered(static_cast<int>(c.scores.size()));
    for (std::size_t i = 0; i < c.scores.size(); ++i) {
      // Entries count from 1 and the vector from 0, hence i + 1.
      data.SetScore(static_cast<std::uint16_t>(i + 1), slot::kWordBox, c.scores[i]);
    }
    const ProgressPicture picture = DrawProgress(data.list, slot::kWordBox);
    EXPECT_TRUE(picture.Background) << c.name;
    EXPECT_EQ(picture.Columns, c.columns) << c.name;
    // Other slots are not drawn.
    for (const auto& column : DrawProgress(data.list, slot::kFlashCard).Columns) {
      EXPECT_EQ(column.Height, 0) << c.name;
    }
  }
}

TEST(ProgressPictureTest, PoolColumnsFollowThePoolAndAnEmptyPoolDrawsNothing) {
  ExerciseList data;
  data.AddNumbered(4);
  data.SetScore(2, slot::kWordBox, 1);
  data.SetScore(4, slot::kWordBox, 3);
  // Edges follow the pool size and not the list size: two pool entries out of four split the width
  // at 74. Heights come from entries 2 and 4.
  const ProgressPicture picture = DrawProgressOverPool(data.list, slot::kWordBox, {2, 4});
  EXPECT_TRUE(picture.Background);
  EXPECT_EQ(picture.Columns, (std::vector<ProgressColumn>{{0, 74, 15}, {74, 149, 47}}));

  const ProgressPicture blank = DrawProgressOverPool(data.list, slot::kWordBox, {});
  EXPECT_FALSE(blank.Background);
  EXPECT_TRUE(blank.Columns.empty());

  // A list without entries still gets its background, unlike an empty pool.
  ExerciseList empty;
  const ProgressPicture noEntries = DrawProgress(empty.list, slot::kFlashCard);
  EXPECT_TRUE(noEntries.Background);
  EXPECT_TRUE(noEntries.Columns.empty());
}

// ---- Text sizes ----------------------------------------------------------------------

TEST(TextSizeTest, PointSizeByLength) {
  struct Case {
    std::size_t length;
    bool allowTwelve;
    int points;
  };
  const Case cases[] = {
      {0, true, 12},   {39, true, 12},  {40, true, 10},  {69, true, 10}, {70, true, 8},
      {128, true, 8},  {0, false, 10},  {39, false, 10}, {69, false, 10}, {70, false, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextPointSize(c.length, c.allowTwelve), c.points) << c.length << " " << c.allowTwelve;
  }
  // Tabs, spaces and line ends go from both ends only; the blank between the words stays. Text
  // made of blanks alone becomes empty.
  EXPECT_EQ(TrimBlanks("\t  two words \r\n"), "two words");
  EXPECT_EQ(TrimBlanks("   "), "");
}

}  // namespace
}  // namespace zelto
