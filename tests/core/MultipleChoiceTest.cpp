// The multiple-choice drill: building the choices, clicks and scoring, the
// two directions and what a show puts in force.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ExerciseList.h"
#include "core/exercises/MultipleChoice.h"

namespace zelto {
namespace {

using test::ChiSquare;
using test::ExerciseList;
using test::RecordingRandom;

// The member order matters: the session is built with the list and the random source, so both must
// be declared before it. The constructor body runs last, so the entries are added when the session
// already exists.
struct Drill {
  explicit Drill(int entries, std::uint64_t seed = 1) : random(seed) { data.AddNumbered(entries); }

  TVoc& list() { return data.list; }
  const MultipleChoiceState& state() const { return session.State(); }
  const MultipleChoiceScreen& screen() const { return session.Screen(); }
  // Copies just the first ChoiceCount places; what the array holds behind them is not part of the
  // question.
  std::vector<std::uint16_t> Choices() const {
    return {state().Choices.begin(), state().Choices.begin() + state().ChoiceCount};
  }
  // The choices in the order they were drawn: the question, drawn first, goes
  // back to the front.
  std::vector<std::uint16_t> ChoicesAsDrawn() const {
    // The same swap undoes the one that placed the question. If 2, 3, 5, 6 was drawn and the
    // question moved to position 2, the list reads 5, 3, 2, 6, and swapping places 0 and 2 gives
    // the drawn order again. It needs at least one listed choice.
    auto choices = Choices();
    std::swap(choices[0], choices[static_cast<std::size_t>(state().CorrectPosition)]);
    return choices;
  }
  // Gives a listed position that is not the right one, provided that at least two choices are
  // listed.
  int WrongPosition() const { return state().CorrectPosition == 0 ? 1 : 0; }

  ExerciseList data;
  RecordingRandom random;
  MultipleChoiceSession session{data.list, random};
};

// Twelve entries with four learnt leave eight open, the smallest number at which the distractors
// are drawn at random instead of all open entries being listed. The order mode must make no
// difference to this.
TEST(MultipleChoiceChoices, EightOrMoreOpenGiveTheQuestionAndSixRandomOpenDistractors) {
  struct Case {
    const char* name;
    int entries;
    std::initializer_list<std::uint16_t> learnt;
    WalkOrder order;
  };
  const Case cases[] = {
      {"eight open of twelve, random order", 12, {2, 5, 9, 11}, WalkOrder::Random},
      {"eight open of twelve, alphabetical order", 12, {2, 5, 9, 11}, WalkOrder::Alphabetical},
      {"thirty open", 30, {}, WalkOrder::Random},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      Drill drill(c.entries, seed);
      drill.data.Learn(slot::kChoiceForward, c.learnt);
      drill.session.Show();
      drill.session.ClickOrder(c.order);
      // Several questions in a row, because the later ones start from a walk that has already
      // moved.
      for (int question = 0; question < 3; ++question) {
        drill.session.PressStart();
        const auto choices = drill.Choices();
        ASSERT_EQ(choices.size(), 7u) << c.name;
        // A set drops duplicates, so a size of 7 proves that no entry is offered twice, the
        // question included.
        EXPECT_EQ(std::set<std::uint16_t>(choices.begin(), choices.end()).size(), 7u) << c.name;
        for (const auto entry : choices) {
          // A score of 3 counts as learnt, so a distractor must stay below it in this direction's
          // slot.
          EXPECT_LT(drill.data.Score(entry, slot::kChoiceForward), 3) << c.name << " entry " << entry;
        }
        const auto& state = drill.state();
        EXPECT_EQ(state.Choices[static_cast<std::size_t>(state.CorrectPosition)], state.Session.CurrentEntry);
        // Drawing the distractors must leave the walk standing on the question, or the next
        // question would be looked for from the wrong entry.
        EXPECT_EQ(state.Session.WalkPosition, state.Session.CurrentEntry);
        ASSERT_EQ(drill.screen().ChoiceTexts.size(), 7u);
        for (std::size_t i = 0; i < 7; ++i) {
          EXPECT_EQ(drill.screen().ChoiceTexts[i], drill.list().GetEntry(choices[i]).translation);
        }
        EXPECT_EQ(drill.screen().Question, drill.list().GetEntry(state.Session.CurrentEntry).word);
      }
    }
  }
}

// Entries 3, 4, 6, 7, 8, 9, 10 and 12 are open, eight in all, so the distractors are random while
// the question still follows the walk. The ninth press wraps round to 3, as nothing was clicked
// and so nothing became learnt.
TEST(MultipleChoiceChoices, AlphabeticalQuestionIsTheNextOpenEntry) {
  Drill drill(12);
  drill.data.Learn(slot::kChoiceForward, {1, 2, 5, 11});
  drill.session.Show();
  drill.session.ClickOrder(WalkOrder::Alphabetical);
  std::vector<std::uint16_t> asked;
  for (int i = 0; i < 9; ++i) {
    drill.session.PressStart();
    asked.push_back(drill.state().Session.CurrentEntry);
  }
  EXPECT_EQ(asked, (std::vector<std::uint16_t>{3, 4, 6, 7, 8, 9, 10, 12, 3}));
}

// Seven of ten entries are open. Each question lists them all, starting with the question and
// going round the end of the list: after 2 comes 3, and 2 then moves to the back. The seed may
// change just the place of the right answer, which ChoicesAsDrawn takes out again.
TEST(MultipleChoiceChoices, FewerThanEightOpenListsAllInWalkOrderWhateverTheOrderMode) {
  for (const WalkOrder order : {WalkOrder::Random, WalkOrder::Alphabetical}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Drill drill(10, seed);
      drill.data.Learn(slot::kChoiceForward, {1, 4, 8});
      drill.session.ClickOrder(order);
      drill.session.Show();
      // After a show the walk restarts at entry 1 itself.
      drill.session.PressStart();
      EXPECT_EQ(drill.ChoicesAsDrawn(), (std::vector<std::uint16_t>{2, 3, 5, 6, 7, 9, 10}));
      drill.session.PressStart();
      EXPECT_EQ(drill.ChoicesAsDrawn(), (std::vector<std::uint16_t>{3, 5, 6, 7, 9, 10, 2}));
      drill.session.PressStart();
      EXPECT_EQ(drill.ChoicesAsDrawn(), (std::vector<std::uint16_t>{5, 6, 7, 9, 10, 2, 3}));
    }
  }
}

TEST(MultipleChoiceChoices, OneOpenEntryIsASingleRightChoice) {
  Drill drill(5);
  drill.data.Learn(slot::kChoiceForward, {1, 2, 4, 5});
  // One point below learnt, so that a single right click finishes the direction.
  drill.data.SetScore(3, slot::kChoiceForward, 2);
  drill.session.Show();
  drill.session.PressStart();
  EXPECT_EQ(drill.Choices(), (std::vector<std::uint16_t>{3}));
  EXPECT_EQ(drill.state().CorrectPosition, 0);

  const Effects effects = drill.session.ClickChoice(0);
  EXPECT_EQ(drill.data.Score(3, slot::kChoiceForward), 3);
  // The last open entry learnt: the completion follows the answer at once.
  EXPECT_TRUE(effects.Beep);
  EXPECT_TRUE(drill.screen().Complete);
  EXPECT_FALSE(drill.screen().StartEnabled);
  EXPECT_TRUE(drill.screen().ChoiceTexts.empty());
  EXPECT_TRUE(drill.screen().Question.empty());
  EXPECT_EQ(drill.screen().Counters.Learnt, 5);
}

// Over 3500 seeds each position should come up about 1167 times with three choices and 500 times
// with seven. The seeds are fixed, so the outcome is the same on every run.
TEST(MultipleChoiceChoices, QuestionLandsAtTheDrawnPositionUniformly) {
  struct Case {
    int open;
    double chiSquareBound;  // p = 0.001 for min(open, 7) - 1 degrees of freedom
  };
  for (const Case c : {Case{3, 13.8}, Case{7, 22.5}, Case{12, 22.5}}) {
    const std::size_t positions = static_cast<std::size_t>(std::min(c.open, 7));
    std::vector<int> counts(positions);
    Drill drill(c.open);
    for (std::uint64_t seed = 1; seed <= 3500; ++seed) {
      drill.random.Reseed(seed);
      // The drill is reused for all seeds, so the show and the order click put the walk back to
      // entry 1 before each draw.
      drill.session.Show();
      drill.session.ClickOrder(WalkOrder::Alphabetical);
      // Emptied so that the last record read below can only come from this press of Start.
      drill.random.draws.clear();
      drill.session.PressStart();
      // The position is the last draw, taken over min(open, 7) places.
      const auto [bound, k] = drill.random.draws.back();
      ASSERT_EQ(bound, positions);
      ASSERT_EQ(drill.state().CorrectPosition, static_cast<int>(k));
      // The question, entry 1 here, was drawn first and sits at position k.
      ASSERT_EQ(drill.state().Choices[k], 1);
      ASSERT_EQ(drill.state().Session.CurrentEntry, 1);
      ++counts[k];
    }
    EXPECT_LT(ChiSquare(counts), c.chiSquareBound) << c.open << " open";
  }
}

// Nine open entries give seven choices at positions 0 to 6, so 7 is the first position past the
// end.
TEST(MultipleChoiceChoices, ClicksBesideTheChoicesChangeNothing) {
  Drill drill(9);
  drill.session.Show();
  EXPECT_FALSE(drill.session.ClickChoice(0).Beep);  // nothing listed yet
  drill.session.PressStart();
  for (const int position : {-1, 7, 100}) {
    drill.session.ClickChoice(position);
    EXPECT_EQ(drill.state().Counters[0].AttemptCount, 0) << position;
    EXPECT_EQ(drill.screen().Status, StatusLine::Empty) << position;
  }
  // The first click on a real choice must count as attempt 1, which shows that the stray ones were
  // not counted.
  drill.session.ClickChoice(drill.state().CorrectPosition);
  EXPECT_EQ(drill.state().Counters[0].AttemptCount, 1);
}

// ---- Clicks and scores -------------------------------------------------------------

TEST(MultipleChoiceClicks, OnlyARightFirstClickScores) {
  enum Click { kRight, kWrong };
  struct Case {
    const char* name;
    std::vector<Click> clicks;
    std::uint16_t score;
    int correct;
    const char* percent;
    StatusLine status;
    bool rightPicture, wrongPicture;
  };
  // The percentage is right first clicks over all clicks, so a second right click lowers it: 1 of
  // 2 is 50%. A right click after another click still gives the Ok status but no picture, while a
  // wrong click shows its picture whenever it comes.
  const Case cases[] = {
      {"right", {kRight}, 1, 1, "100%", StatusLine::Ok, true, false},
      {"wrong then right", {kWrong, kRight}, 0, 0, "0%", StatusLine::Ok, false, false},
      {"right twice", {kRight, kRight}, 1, 1, "50%", StatusLine::Ok, false, false},
      {"right then wrong", {kRight, kWrong}, 1, 1, "50%", StatusLine::TryAgain, false, true},
      {"wrong", {kWrong}, 0, 0, "0%", StatusLine::TryAgain, false, true},
  };
  for (const Case& c : cases) {
    Drill drill(10);
    drill.session.Show();
    drill.session.PressStart();
    // Noted before the clicks, so that the score is read from the entry that was asked.
    const std::uint16_t question = drill.state().Session.CurrentEntry;
    for (const Click click : c.clicks) {
      drill.session.ClickChoice(click == kRight ? drill.state().CorrectPosition : drill.WrongPosition());
    }
    EXPECT_EQ(drill.data.Score(question, slot::kChoiceForward), c.score) << c.name;
    EXPECT_EQ(drill.state().Counters[0].CorrectCount, c.correct) << c.name;
    EXPECT_EQ(drill.state().Counters[0].AttemptCount, static_cast<int>(c.clicks.size())) << c.name;
    EXPECT_EQ(drill.screen().Counters.PercentText, c.percent) << c.name;
    EXPECT_EQ(drill.screen().Status, c.status) << c.name;
    EXPECT_EQ(drill.screen().RightPicture, c.rightPicture) << c.name;
    EXPECT_EQ(drill.screen().WrongPicture, c.wrongPicture) << c.name;
    // The first click locks the score whether it was right or wrong; this is what keeps later
    // clicks from scoring.
    EXPECT_TRUE(drill.state().Session.ScoreLocked) << c.name;
    EXPECT_EQ(drill.data.Score(question, slot::kChoiceReverse), 0) << c.name;
  }
}

// The second press acts as Next: the question answered wrongly keeps its score of 0, and the lock
// is lifted so that a right first click on the following question scores again.
TEST(MultipleChoiceClicks, NextDropsTheQuestionWithoutScoringAndUnlocks) {
  Drill drill(10);
  drill.session.Show();
  drill.session.PressStart();
  EXPECT_TRUE(drill.screen().InstructionVisible);
  EXPECT_TRUE(drill.screen().StartCaptionNext);
  const std::uint16_t first = drill.state().Session.CurrentEntry;
  drill.session.ClickChoice(drill.WrongPosition());
  drill.session.PressStart();
  EXPECT_FALSE(drill.screen().InstructionVisible);
  EXPECT_FALSE(drill.state().Session.ScoreLocked);
  EXPECT_FALSE(drill.screen().WrongPicture);
  EXPECT_EQ(drill.data.Score(first, slot::kChoiceForward), 0);
  const std::uint16_t second = drill.state().Session.CurrentEntry;
  drill.session.ClickChoice(drill.state().CorrectPosition);
  EXPECT_EQ(drill.data.Score(second, slot::kChoiceForward), 1);
}

// With two entries both are listed, so clicking positions 0 and 1 covers the right and the wrong
// choice. Feedback and speech follow the clicked entry, not the question.
TEST(MultipleChoiceClicks, FeedbackNamesTheClickedEntry) {
  Drill drill(0);
  drill.data.Add("apple", "'Apl", "yabloko");
  drill.data.Add("pear", "", "grusha");
  drill.session.Show();
  drill.session.PressStart();
  for (int position = 0; position < 2; ++position) {
    const std::uint16_t entry = drill.state().Choices[static_cast<std::size_t>(position)];
    const Effects effects = drill.session.ClickChoice(position);
    const bool apple = entry == 1;
    EXPECT_EQ(drill.screen().Feedback, apple ? "apple" : "pear");
    // A transcription is shown in square brackets, and an empty one becomes a single space. In the
    // other direction the text is empty instead.
    EXPECT_EQ(drill.screen().FeedbackTranscription, apple ? "['Apl]" : " ");
    EXPECT_EQ(drill.screen().FeedbackPointSize, 10);
    EXPECT_EQ(drill.session.SpokenWord(), apple ? "apple" : "pear");
    EXPECT_EQ(effects.AutoRead, apple ? "apple" : "pear");
  }

  // The other direction names the clicked entry's translation; long texts
  // are smaller.
  drill.session.ClickDirection(1);
  drill.session.PressStart();
  EXPECT_EQ(drill.screen().Question, drill.list().GetEntry(drill.state().Session.CurrentEntry).translation);
  const std::uint16_t entry = drill.state().Choices[0];
  drill.session.ClickChoice(0);
  EXPECT_EQ(drill.screen().Feedback, drill.list().GetEntry(entry).translation);
  EXPECT_EQ(drill.screen().FeedbackTranscription, "");
  EXPECT_EQ(drill.screen().ChoiceTexts.size(), 2u);

  // The only entry is both question and choice, with a word of 70 characters and a translation of
  // 50, which are the lengths at which the small size begins.
  Drill longWords(0);
  longWords.data.Add(std::string(70, 'a'), "", std::string(50, 'b'));
  longWords.session.Show();
  longWords.session.PressStart();
  EXPECT_EQ(longWords.screen().QuestionPointSize, 8);
  longWords.session.ClickChoice(0);
  EXPECT_EQ(longWords.screen().FeedbackPointSize, 8);
  EXPECT_EQ(longWords.screen().TranscriptionPointSize, 8);
}

// In direction 0 the transcription takes the same size as the feedback. In direction 1 it is 8
// whatever the length, and the feedback size depends on the translation alone.
TEST(MultipleChoiceClicks, FeedbackSizeFollowsTheLengthOfTheClickedText) {
  struct Case {
    int direction;
    std::size_t wordLength, translationLength;
    int feedback, transcription;
  };
  const Case cases[] = {
      {0, 69, 1, 10, 10}, {0, 70, 1, 8, 8},  // the word, below 70
      {1, 1, 49, 10, 8},  {1, 1, 50, 8, 8},  // the translation, below 50
      {1, 80, 10, 10, 8},                     // the word's length does not count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.direction) + " " + std::to_string(c.wordLength) + " " +
                 std::to_string(c.translationLength));
    // A single entry makes position 0 the right choice for every seed, so the clicked text is
    // known.
    Drill drill(0);
    drill.data.Add(std::string(c.wordLength, 'a'), "s", std::string(c.translationLength, 'b'));
    drill.session.Show();
    drill.session.ClickDirection(c.direction);
    drill.session.PressStart();
    drill.session.ClickChoice(0);
    EXPECT_EQ(drill.screen().FeedbackPointSize, c.feedback);
    EXPECT_EQ(drill.screen().TranscriptionPointSize, c.transcription);
  }
}

// ---- Directions and showing -----------------------------------------------------------

TEST(MultipleChoiceDirections, EachDirectionHasItsSlotAndCounters) {
  Drill drill(10);
  drill.session.Show();
  drill.session.PressStart();
  drill.session.ClickChoice(drill.state().CorrectPosition);
  // Clicking a choice does not move on to another question, so the current entry is still the one
  // just answered.
  const std::uint16_t forward = drill.state().Session.CurrentEntry;

  // A change of direction drops the question on show: the picture goes, the button reads Start
  // again, and the counters shown are those of the new direction, still at 0.
  drill.session.ClickDirection(1);
  EXPECT_EQ(drill.session.Slot(), 1);
  EXPECT_FALSE(drill.screen().RightPicture);
  EXPECT_FALSE(drill.screen().StartCaptionNext);
  EXPECT_EQ(drill.screen().Status, StatusLine::ClickStart);
  EXPECT_EQ(drill.screen().Counters.Correct, 0);
  drill.session.PressStart();
  drill.session.ClickChoice(drill.WrongPosition());
  // This right click comes after a wrong one, so it adds an attempt but neither a correct answer
  // nor a point. That gives the 2 attempts and 0 correct checked below.
  drill.session.ClickChoice(drill.state().CorrectPosition);
  const std::uint16_t reverse = drill.state().Session.CurrentEntry;

  EXPECT_EQ(drill.data.Score(forward, slot::kChoiceForward), 1);
  EXPECT_EQ(drill.data.Score(reverse, slot::kChoiceReverse), 0);
  EXPECT_EQ(drill.state().Counters[0].AttemptCount, 1);
  EXPECT_EQ(drill.state().Counters[0].CorrectCount, 1);
  EXPECT_EQ(drill.state().Counters[1].AttemptCount, 2);
  EXPECT_EQ(drill.state().Counters[1].CorrectCount, 0);
  // Entries count from 1 and columns from 0, hence the subtraction. The forward entry has no
  // points in slot 1, so its column is flat.
  EXPECT_EQ(drill.screen().Progress.Columns[forward - 1u].Height, 0);  // slot 1 drawn

  drill.session.ClickDirection(0);
  EXPECT_EQ(drill.screen().Counters.PercentText, "100%");
  // Back in direction 0 the single point in slot 0 shows again, as a column 15 high.
  EXPECT_EQ(drill.screen().Progress.Columns[forward - 1u].Height, 15);
}

// A show moves to the other direction when the one in force has nothing open. When both are
// finished it ends in direction 0 with the completion panel and a beep.
TEST(MultipleChoiceDirections, ShowSwitchesAwayFromAFinishedDirection) {
  struct Case {
    const char* name;
    bool forwardDone, reverseDone;
    int directionBefore;
    int direction;
    bool forwardEnabled, reverseEnabled;
    bool complete;
  };
  const Case cases[] = {
      {"both open keep direction 1", false, false, 1, 1, true, true, false},
      {"forward done", true, false, 0, 1, false, true, false},
      {"reverse done", false, true, 1, 0, true, false, false},
      {"both done", true, true, 1, 0, false, false, true},
  };
  for (const Case& c : cases) {
    Drill drill(3);
    drill.session.Show();
    // The starting direction is clicked while both are still open, because the label of a finished
    // direction would not answer. The entries are learnt afterwards, and the second show has to
    // find that out.
    drill.session.ClickDirection(c.directionBefore);
    if (c.forwardDone) drill.data.Learn(slot::kChoiceForward, {1, 2, 3});
    if (c.reverseDone) drill.data.Learn(slot::kChoiceReverse, {1, 2, 3});
    const Effects effects = drill.session.Show();
    EXPECT_EQ(drill.state().Direction, c.direction) << c.name;
    EXPECT_EQ(drill.screen().DirectionEnabled[0], c.forwardEnabled) << c.name;
    EXPECT_EQ(drill.screen().DirectionEnabled[1], c.reverseEnabled) << c.name;
    EXPECT_EQ(drill.screen().Complete, c.complete) << c.name;
    EXPECT_EQ(drill.screen().StartEnabled, !c.complete) << c.name;
    EXPECT_EQ(effects.Beep, c.complete) << c.name;
    EXPECT_FALSE(drill.screen().StartCaptionNext) << c.name;
    // A disabled direction label does not answer.
    if (!c.forwardEnabled) {
      drill.session.ClickDirection(0);
      EXPECT_EQ(drill.state().Direction, c.direction) << c.name;
    }
  }
}

// Entry 1 is learnt and entry 2 lacks one point, so one right click completes the direction and
// puts up the panel.
TEST(MultipleChoiceDirections, CompletionShowsOnceAndBlocksTheDirectionLabels) {
  Drill drill(2);
  drill.data.Learn(slot::kChoiceForward, {1});
  drill.data.SetScore(2, slot::kChoiceForward, 2);
  drill.session.Show();
  drill.session.PressStart();
  drill.session.ClickChoice(drill.state().CorrectPosition);
  ASSERT_TRUE(drill.screen().Complete);
  // The completion panel lies over the direction labels until the next show.
  drill.session.ClickDirection(1);
  EXPECT_EQ(drill.state().Direction, 0);
  // Start must do nothing now: no second beep and no new choices.
  EXPECT_FALSE(drill.session.PressStart().Beep);
  EXPECT_EQ(drill.state().ChoiceCount, 0);
}

// With every entry open, a restart at entry 1 asks 1, while continuing after entry 1 asks 2. When
// entry 1 is learnt both ways skip it and give the same answer, so the first row is the one that
// tells them apart.
TEST(MultipleChoiceDirections, RestartsOfTheAlphabeticalWalk) {
  struct Case {
    const char* name;
    std::initializer_list<std::uint16_t> learnt;
    std::uint16_t afterShow, afterDirection, afterOrderClick;
  };
  // A show and "A-B-C" restart at entry 1 itself; a change of direction
  // continues after entry 1.
  const Case cases[] = {
      {"entry 1 open", {}, 1, 2, 1},
      {"entry 1 learnt", {1}, 2, 2, 2},
      {"entries 1 and 2 learnt", {1, 2}, 3, 3, 3},
  };
  for (const Case& c : cases) {
    Drill drill(9);
    drill.data.Learn(slot::kChoiceForward, c.learnt);
    // Both slots get the same learnt entries, so the expected numbers hold after the change of
    // direction too.
    drill.data.Learn(slot::kChoiceReverse, c.learnt);
    drill.session.ClickOrder(WalkOrder::Alphabetical);
    drill.session.Show();
    drill.session.PressStart();
    EXPECT_EQ(drill.state().Session.CurrentEntry, c.afterShow) << c.name;
    // Two more presses take the walk away from the start, so that the next check sees a real
    // restart and not a walk that never moved.
    drill.session.PressStart();
    drill.session.PressStart();

    drill.session.ClickDirection(1);
    drill.session.PressStart();
    EXPECT_EQ(drill.state().Session.CurrentEntry, c.afterDirection) << c.name;
    // Moves the walk on once more before the order click has to bring it back.
    drill.session.PressStart();

    // Clicking the order that is already in force still restarts the walk.
    drill.session.ClickOrder(WalkOrder::Alphabetical);
    drill.session.PressStart();
    EXPECT_EQ(drill.state().Session.CurrentEntry, c.afterOrderClick) << c.name;
  }
}

// One click in each direction gives both counters something to lose. A show with the same ten
// entries keeps them, and a show with eleven sets both back to 0, not just those of the direction
// in force.
TEST(MultipleChoiceDirections, CountersOfBothDirectionsRestartOnlyWhenTheEntryCountChanges) {
  Drill drill(10);
  drill.session.Show();
  drill.session.PressStart();
  drill.session.ClickChoice(drill.state().CorrectPosition);
  drill.session.ClickDirection(1);
  drill.session.PressStart();
  drill.session.ClickChoice(drill.WrongPosition());

  drill.session.Show();
  EXPECT_EQ(drill.state().Counters[0].AttemptCount, 1);
  EXPECT_EQ(drill.state().Counters[0].CorrectCount, 1);
  EXPECT_EQ(drill.state().Counters[1].AttemptCount, 1);
  EXPECT_EQ(drill.screen().Counters.PercentText, "0%");  // direction 1 kept in force

  // The counters are compared with the entry count at the next show, so the added entry takes
  // effect there.
  drill.data.Add("x-extra");
  drill.session.Show();
  EXPECT_EQ(drill.state().Counters[0].AttemptCount, 0);
  EXPECT_EQ(drill.state().Counters[0].CorrectCount, 0);
  EXPECT_EQ(drill.state().Counters[1].AttemptCount, 0);
}

}  // namespace
}  // namespace zelto
