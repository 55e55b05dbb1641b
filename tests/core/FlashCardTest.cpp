// The flash-card drill: its states, what each button scores and the
// instruction line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExerciseList.h"
#include "core/exercises/FlashCard.h"

namespace zelto {
namespace {

using test::ExerciseList;

// The session is built on the list and the generator, so both must be declared before it. The
// constructor body adds the entries after the session exists, so the session has to look at the
// list when it is shown and not when it is built.
struct Cards {
  explicit Cards(int entries) { data.AddNumbered(entries); }

  const FlashCardState& state() const { return session.State(); }
  const FlashCardScreen& screen() const { return session.Screen(); }
  std::uint16_t card() const { return state().Session.CurrentEntry; }

  ExerciseList data;
  SeededRandom random{9};
  FlashCardSession session{data.list, random};
};

TEST(FlashCardStates, ButtonsWalkThroughTheCardCycle) {
  enum Press { kMain, kIKnow };
  struct Step {
    Press press;
    FlashCardPhase phase;
    // 1 while the card waits to be revealed, 0 once its word is shown.
    int cardAsked;
    int attempts, correct;
    std::uint16_t scoreOfFirstCard;
    bool wordShown, instruction, rightPicture;
    int percent;  // counted before the next card is drawn
  };
  // Alphabetical order over three entries: cards come as entries 1, 2, 3, 1...
  const Step steps[] = {
      {kMain, FlashCardPhase::Asked, 1, 1, 0, 0, false, true, false, 0},        // START
      {kIKnow, FlashCardPhase::Asked, 1, 1, 0, 0, false, true, false, 0},       // not revealed: ignored
      {kMain, FlashCardPhase::Revealed, 0, 1, 0, 0, true, true, false, 0},      // SHOW
      {kMain, FlashCardPhase::Asked, 1, 2, 0, 0, false, false, false, 0},       // "I do not know"
      {kMain, FlashCardPhase::Revealed, 0, 2, 0, 0, true, false, false, 0},     // SHOW card 2
      {kIKnow, FlashCardPhase::Asked, 1, 3, 1, 0, false, false, true, 50},      // "I know" card 2
      {kMain, FlashCardPhase::Revealed, 0, 3, 1, 0, true, false, false, 50},    // SHOW card 3
      {kMain, FlashCardPhase::Asked, 1, 4, 1, 0, false, false, false, 33},      // "I do not know"
      {kMain, FlashCardPhase::Revealed, 0, 4, 1, 0, true, false, false, 33},    // SHOW card 1
      {kIKnow, FlashCardPhase::Asked, 1, 5, 2, 1, false, false, true, 50},      // "I know" card 1
  };
  Cards cards(3);
  // The fixed order makes the card numbers in the steps predictable.
  cards.session.ClickOrder(WalkOrder::Alphabetical);
  cards.session.Show();
  EXPECT_EQ(cards.screen().Phase, FlashCardPhase::Idle);
  EXPECT_EQ(cards.screen().Status, StatusLine::ClickStart);
  int number = 0;
  for (const Step& s : steps) {
    ++number;
    if (s.press == kMain) {
      cards.session.PressMain();
    } else {
      cards.session.PressIKnow();
    }
    EXPECT_EQ(cards.screen().Phase, s.phase) << "step " << number;
    EXPECT_EQ(cards.state().CardAsked, s.cardAsked) << "step " << number;
    EXPECT_EQ(cards.state().Session.AttemptCount, s.attempts) << "step " << number;
    EXPECT_EQ(cards.state().Session.CorrectCount, s.correct) << "step " << number;
    EXPECT_EQ(cards.data.Score(1, slot::kFlashCard), s.scoreOfFirstCard) << "step " << number;
    EXPECT_EQ(!cards.screen().Word.empty(), s.wordShown) << "step " << number;
    EXPECT_EQ(cards.screen().InstructionVisible, s.instruction) << "step " << number;
    EXPECT_EQ(cards.screen().RightPicture, s.rightPicture) << "step " << number;
    EXPECT_EQ(cards.screen().Counters.Percent, s.percent) << "step " << number;
    EXPECT_EQ(cards.screen().Status, StatusLine::Hidden) << "step " << number;
    // The question side is the translation, and it stays in place when the word is revealed.
    EXPECT_EQ(cards.screen().Card, ExerciseList::Numbered('t', cards.card())) << "step " << number;
  }
  // Card 2 was known once and card 3 never, so only card 2 moved up by one step.
  EXPECT_EQ(cards.data.Score(2, slot::kFlashCard), 1);
  EXPECT_EQ(cards.data.Score(3, slot::kFlashCard), 0);
}

TEST(FlashCardStates, RevealShowsWordAndBracketedTranscriptionOnlyWhenThereIsOne) {
  // The helper starts empty so that these two are the only entries, asked in the order they are
  // added.
  Cards cards(0);
  cards.data.Add("apple", "'Apl", "yabloko");
  cards.data.Add("pear", "", std::string(45, 'g'));
  cards.session.ClickOrder(WalkOrder::Alphabetical);
  cards.session.Show();
  cards.session.PressMain();
  EXPECT_EQ(cards.screen().CardPointSize, 12);
  EXPECT_EQ(cards.session.SpokenWord(), "apple");  // read may speak it before SHOW
  EXPECT_TRUE(cards.screen().Word.empty());
  cards.session.PressMain();
  EXPECT_EQ(cards.screen().Word, "apple");
  EXPECT_EQ(cards.screen().Transcription, "['Apl]");
  EXPECT_EQ(cards.screen().WordPointSize, 12);
  cards.session.PressMain();
  EXPECT_EQ(cards.screen().CardPointSize, 10);
  EXPECT_TRUE(cards.screen().Transcription.empty());
  cards.session.PressMain();
  EXPECT_EQ(cards.screen().Word, "pear");
  // An empty transcription must stay empty and not appear as a bare pair of brackets.
  EXPECT_TRUE(cards.screen().Transcription.empty());
}

TEST(FlashCardStates, DoNotKnowScoresNothingAndTheSameCardMayComeAgain) {
  Cards cards(2);
  cards.data.Learn(slot::kFlashCard, {2});
  cards.session.Show();
  const double dateBefore = cards.data.list.GetDate(1, slot::kFlashCard);
  // Cleared after the setup, so that a write to the list during the drill would show.
  cards.data.list.Modified = 0;
  cards.session.PressMain();
  for (int round = 0; round < 4; ++round) {
    cards.session.PressMain();  // SHOW
    cards.session.PressMain();  // "I do not know"
    EXPECT_EQ(cards.card(), 1);  // the only open card, drawn again at once
  }
  EXPECT_EQ(cards.data.list.GetScores(1), (Scores{0, 0, 0, 0, 0}));
  EXPECT_EQ(cards.data.list.GetDate(1, slot::kFlashCard), dateBefore);
  EXPECT_EQ(cards.data.list.Modified, 0);
  // One attempt for START and one for each of the four cards that followed.
  EXPECT_EQ(cards.state().Session.AttemptCount, 5);
  EXPECT_EQ(cards.state().Session.CorrectCount, 0);
}

TEST(FlashCardStates, KnowingTheLastOpenCardCompletesWithoutAnotherAttempt) {
  Cards cards(3);
  cards.data.Learn(slot::kFlashCard, {1, 3});
  cards.data.SetScore(2, slot::kFlashCard, 2);
  cards.session.Show();
  cards.session.PressMain();
  cards.session.PressMain();
  const Effects effects = cards.session.PressIKnow();
  EXPECT_TRUE(effects.Beep);
  EXPECT_EQ(cards.screen().Phase, FlashCardPhase::Complete);
  // With nothing left to ask no new card is drawn, so the attempt count stays at 1 and the
  // percentage is 1 of 1.
  EXPECT_EQ(cards.state().Session.AttemptCount, 1);
  EXPECT_EQ(cards.state().Session.CorrectCount, 1);
  EXPECT_TRUE(cards.screen().Card.empty());
  EXPECT_TRUE(cards.screen().Word.empty());
  EXPECT_FALSE(cards.screen().InstructionVisible);
  EXPECT_EQ(cards.screen().Counters.PercentText, "100%");
  // Columns count from 0, so index 1 is entry 2, now at the full height for score 3.
  EXPECT_EQ(cards.screen().Progress.Columns[1].Height, 47);

  // Both buttons are dead now.
  EXPECT_FALSE(cards.session.PressMain().Beep);
  EXPECT_FALSE(cards.session.PressIKnow().Beep);
  EXPECT_EQ(cards.state().Session.AttemptCount, 1);
  EXPECT_EQ(cards.data.Score(2, slot::kFlashCard), 3);

  // Shown again on a finished slot: complete at once, with a beep.
  EXPECT_TRUE(cards.session.Show().Beep);
  EXPECT_EQ(cards.screen().Phase, FlashCardPhase::Complete);
}

TEST(FlashCardStates, ThreeKnownAnswersRetireACard) {
  Cards cards(2);
  cards.session.ClickOrder(WalkOrder::Alphabetical);
  cards.session.Show();
  cards.session.PressMain();
  std::vector<std::uint16_t> asked;
  // The limit of six rounds keeps the loop finite even if the drill never completes.
  for (int i = 0; i < 6 && cards.screen().Phase != FlashCardPhase::Complete; ++i) {
    asked.push_back(cards.card());
    cards.session.PressMain();
    // Only entry 1 is ever answered as known. The card number is still the asked one here, because
    // revealing does not move the walk.
    if (cards.card() == 1) {
      cards.session.PressIKnow();
    } else {
      cards.session.PressMain();
    }
  }
  // Entry 1 is known three times and then only entry 2 comes.
  EXPECT_EQ(asked, (std::vector<std::uint16_t>{1, 2, 1, 2, 1, 2}));
  EXPECT_EQ(cards.data.Score(1, slot::kFlashCard), 3);
  // The last answer was given on entry 2; the walk then passes the learnt entry 1 and returns to
  // 2.
  EXPECT_EQ(cards.card(), 2);
  cards.session.PressMain();
  cards.session.PressMain();
  EXPECT_EQ(cards.card(), 2);
}

TEST(FlashCardStates, ShowingAgainDropsTheCardAndKeepsTheCounters) {
  Cards cards(4);
  cards.session.Show();
  cards.session.PressMain();
  cards.session.PressMain();
  ASSERT_EQ(cards.screen().Phase, FlashCardPhase::Revealed);
  // Showing the window in the middle of a card throws that card away without scoring it, but its
  // attempt has been counted and stays.
  cards.session.Show();
  EXPECT_EQ(cards.screen().Phase, FlashCardPhase::Idle);
  EXPECT_EQ(cards.state().CardAsked, 0);
  EXPECT_TRUE(cards.screen().Card.empty());
  EXPECT_TRUE(cards.session.SpokenWord().empty());
  // No card is open in the idle phase, so this press must change neither counter.
  cards.session.PressIKnow();
  EXPECT_EQ(cards.state().Session.CorrectCount, 0);
  EXPECT_EQ(cards.state().Session.AttemptCount, 1);

  // The instruction comes only with the first card after a reset.
  cards.session.PressMain();
  EXPECT_FALSE(cards.screen().InstructionVisible);
  // A fifth entry changes the entry count, so the next Show resets the counters, and with them the
  // instruction returns.
  cards.data.Add("x-extra");
  cards.session.Show();
  EXPECT_EQ(cards.state().Session.AttemptCount, 0);
  cards.session.PressMain();
  EXPECT_TRUE(cards.screen().InstructionVisible);
}

}  // namespace
}  // namespace zelto
