// What the open list allows in the main window, and the hover codes of the
// large buttons.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/Clock.h"
#include "core/Modes.h"

namespace zelto {
namespace {

// One row of the table below. The entries and learnt values go straight into the list's counters,
// so a row can describe any mix of counts, even 999 entries, without building a single entry.
struct ModesCase {
  const char* what;
  bool open;
  int entries;
  std::array<std::uint16_t, 5> learnt;
  // save, delete, word list, analyzer, word show, training 1, training 2, spelling, word box
  std::array<bool, 9> expected;
};

// Puts the named fields into the order of ModesCase::expected, so that one comparison covers all
// nine. The two orders must stay in step, since a swapped pair would compare the wrong flags.
std::array<bool, 9> Flags(const modes::Available& a) {
  return {a.Save, a.Delete, a.WordList, a.Analyzer, a.WordShow, a.Training1, a.Training2, a.Spelling, a.WordBox};
}

// An exercise stays on while a slot it uses has fewer learnt than there are entries. Training 1
// uses slots 0 and 1: with 3 entries, {3, 0, ...} keeps it on because slot 1 has 0 of 3, and {3,
// 3, ...} turns it off.
TEST(Modes, WhatTheOpenListAllows) {
  const ModesCase cases[] = {
      {"no list open", false, 3, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"open, no entries", true, 0, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 0, 0, 0, 0}},
      {"nothing learnt", true, 3, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"slot 0 learnt only", true, 3, {3, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"slot 1 learnt only", true, 3, {0, 3, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"slots 0 and 1 learnt", true, 3, {3, 3, 2, 0, 0}, {1, 1, 1, 1, 1, 0, 1, 1, 1}},
      {"slot 2 learnt", true, 3, {2, 2, 3, 0, 0}, {1, 1, 1, 1, 1, 1, 0, 1, 1}},
      {"slot 3 learnt: spelling", true, 3, {0, 0, 0, 3, 2}, {1, 1, 1, 1, 1, 1, 1, 0, 1}},
      {"slot 4 learnt: word box", true, 3, {0, 0, 0, 2, 3}, {1, 1, 1, 1, 1, 1, 1, 1, 0}},
      {"everything learnt", true, 3, {3, 3, 3, 3, 3}, {1, 1, 1, 1, 1, 0, 0, 0, 0}},
      {"one entry open everywhere", true, 999, {998, 998, 998, 998, 998}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  FixedClock clock(46000.0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TVoc list(clock);
    list.EntryCount = static_cast<std::uint16_t>(c.entries);
    list.LearntCount = c.learnt;
    EXPECT_EQ(Flags(modes::AvailableModes(c.open, list)), c.expected);
  }
}

// With no entries the learnt count equals the entry count, 0 of 0, so no exercise has anything
// open.
TEST(Modes, TheExercisesOfAnEmptyListHaveNothingToTrain) {
  FixedClock clock(46000.0);
  TVoc list(clock);
  const modes::Trainable t = modes::TrainableModes(list);
  EXPECT_FALSE(t.Training1 || t.Training2 || t.Spelling || t.WordBox);
}

TEST(Modes, LargeButtonsNeedEntriesToDescribeTheWordShowAndTheExercises) {
  using namespace modes;
  // The expected code 0 means no description is shown.
  const struct {
    int code;
    int withEntries;
    int withoutEntries;
  } cases[] = {
      {kWordList, kWordList, kWordList},   {kAnalyzer, kAnalyzer, kAnalyzer},
      {kExit, kExit, kExit},               {kVocabulary, kVocabulary, kVocabulary},
      {kWordShow, kWordShow, 0},           {kTraining1, kTraining1, 0},
      {kTraining2, kTraining2, 0},         {kSpelling, kSpelling, 0},
      {kWordBox, kWordBox, 0},             {kNoDescription, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LargeButtonHoverCode(c.code, true), c.withEntries) << c.code;
    EXPECT_EQ(LargeButtonHoverCode(c.code, false), c.withoutEntries) << c.code;
  }
}

}  // namespace
}  // namespace zelto
