// The spelling drill: how typed answers compare with the word, the check at
// every change, spell check and hints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExerciseList.h"
#include "core/exercises/NormaliseAnswer.h"
#include "core/exercises/Spelling.h"

namespace zelto {
namespace {

using test::ExerciseList;

// Checks first the two functions that bring a word and a typed answer to comparable forms, then a
// whole spelling session driven through its calls. Speller joins an exercise list, a seeded random
// source and a session: a test fills the list, calls Show and PressStart, sends the box's text
// with AnswerChanged and moves on with PressEnter. The outcome is read from the session's state
// and screen, the effects a call returns and the scores in the list. Tests that follow several
// words in turn choose the alphabetical order before Show.
TEST(NormaliseAnswerTest, TypedTextAgainstTheWord) {
  struct Case {
    const char* word;
    const char* typed;
    bool right;
  };
  const Case cases[] = {
      {"House", "house", true},
      {"House", "HOUSE", true},
      {"house", "house ", false},  // a trailing blank is never right
      {"house", " house", false},
      {"go (went, gone)", "go", true},
      {"go (went, gone)", "go (went, gone)", false},
      {"How are you?", "how are you", true},
      {"How are you?", "how are you?", false},
      {"Mr. Smith", "Mr", true},
      {"Mr. Smith", "Mr. Smith", false},
      {"a, b", "a,b", true},
      {"a, b", "a b", true},
      {"a,b", "a, b", true},
      {"a b", "a,  b", true},
      {"a b", "ab", false},
      {"  spaced   word ", "spaced word", true},
      {"(to) go", "", true},  // nothing is left of the word: an empty box is right
      {".net", "", true},
      {"?", "", true},
      {"(to) go", "go", false},
      // Only ASCII letters fold: Cyrillic and accented letters keep their case.
      {"\xE4\xEE\xEC", "\xE4\xEE\xEC", true},
      {"\xE4\xEE\xEC", "\xC4\xCE\xCC", false},
      {"\xC4\xEE\xEC", "\xE4\xEE\xEC", false},
      {"caf\xE9", "CAF\xE9", true},
      {"caf\xE9", "caf\xC9", false},
  };
  for (const Case& c : cases) {
    // The two sides go through different functions. The word is cut at its first "(", "." or "?"
    // and trimmed, the typed text is not, so "go (went, gone)" becomes "GO" and matches "go" but
    // not its own full text.
    EXPECT_EQ(NormaliseTypedAnswer(c.typed) == NormaliseExpectedAnswer(c.word), c.right)
        << "word \"" << c.word << "\" typed \"" << c.typed << "\"";
  }
}

// Pins the forms themselves, since a comparison alone would also pass if both sides were wrong in
// the same way. In "  a,,b " the commas turn into blanks and runs of blanks shrink to one; only
// the word's form then loses its outer blanks.
TEST(NormaliseAnswerTest, Forms) {
  struct Case {
    const char* text;
    const char* expected;
    const char* typed;
  };
  const Case cases[] = {
      {"go (went, gone)", "GO", "GO (WENT GONE)"},
      {"How are you?", "HOW ARE YOU", "HOW ARE YOU?"},
      {"a,b", "A B", "A B"},
      {"a,  b", "A B", "A B"},
      {"  a,,b ", "A B", " A B "},
      {" x, (y)", "X", " X (Y)"},
      {"\tword\r\n", "WORD", "\tWORD\r\n"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormaliseExpectedAnswer(c.text), c.expected) << c.text;
    EXPECT_EQ(NormaliseTypedAnswer(c.text), c.typed) << c.text;
  }
}

struct Speller {
  const SpellingState& state() const { return session.State(); }
  const SpellingScreen& screen() const { return session.Screen(); }
  std::uint16_t Score(std::uint16_t entry) const { return data.Score(entry, slot::kSpelling); }
  // Types text one character at a time, as keystrokes arrive; returns the
  // number of beeps.
  int Type(const std::string& text, std::string box = "") {
    int beeps = 0;
    // AnswerChanged takes the whole content of the box, not the new character: Type("cat") sends
    // "c", "ca" and "cat".
    for (char c : text) {
      box.push_back(c);
      beeps += session.AnswerChanged(box).Beep;
    }
    return beeps;
  }

  // Members are initialised in declaration order and destroyed in reverse, so data and random must
  // stay above the session built from them.
  ExerciseList data;
  SeededRandom random{4};
  SpellingSession session{data.list, random};
};

TEST(SpellingCheck, TheRightWordScoresOnceAsSoonAsTheBoxHoldsIt) {
  Speller s;
  s.data.Add("go (went, gone)", "g@U", "idti");
  s.data.Add("zebra");
  s.session.ClickOrder(WalkOrder::Alphabetical);
  s.session.Show();
  EXPECT_EQ(s.screen().Status, StatusLine::ClickStart);
  EXPECT_FALSE(s.screen().AnswerEnabled);
  s.session.PressStart();
  EXPECT_TRUE(s.screen().AnswerEnabled);
  EXPECT_TRUE(s.screen().InstructionVisible);
  EXPECT_EQ(s.screen().Translation, "idti");
  // The attempt counts when the word is asked, before anything is typed, so one right answer makes
  // 1 of 1 and "100%" below.
  EXPECT_EQ(s.state().Session.AttemptCount, 1);

  s.session.AnswerChanged("g");
  EXPECT_EQ(s.screen().Status, StatusLine::Hidden);
  const Effects effects = s.session.AnswerChanged("go");
  EXPECT_EQ(s.screen().Status, StatusLine::Ok);
  EXPECT_EQ(s.screen().Word, "go (went, gone)");
  EXPECT_EQ(s.screen().WordColour, ShownWordColour::Green);
  EXPECT_EQ(s.screen().Transcription, "[g@U]");
  EXPECT_TRUE(s.screen().RightPicture);
  EXPECT_EQ(effects.AutoRead, "go (went, gone)");  // the word as stored
  EXPECT_EQ(s.Score(1), 1);
  EXPECT_EQ(s.state().Session.CorrectCount, 1);
  EXPECT_EQ(s.screen().Counters.PercentText, "100%");
  EXPECT_EQ(s.screen().Progress.Columns[0].Height, 15);

  // Matching again after a change repeats "OK!" but never scores twice.
  s.session.AnswerChanged("g");
  EXPECT_EQ(s.session.AnswerChanged("GO").AutoRead, "go (went, gone)");
  EXPECT_EQ(s.Score(1), 1);
  EXPECT_EQ(s.state().Session.CorrectCount, 1);
}

TEST(SpellingCheck, NothingIsCheckedBeforeAWordIsAsked) {
  Speller s;
  // This word normalises to nothing, so the empty box would count as right at once if the check
  // did not wait for Start.
  s.data.Add("(to) go");
  s.session.Show();
  s.session.AnswerChanged("");
  EXPECT_EQ(s.screen().Status, StatusLine::ClickStart);
  EXPECT_EQ(s.Score(1), 0);

  // Once asked, the empty box is this word's answer.
  s.session.PressStart();
  // The check runs on a change of the box, so it is filled and emptied again.
  s.session.AnswerChanged("x");
  s.session.AnswerChanged("");
  EXPECT_EQ(s.screen().Status, StatusLine::Ok);
  EXPECT_EQ(s.Score(1), 1);
}

TEST(SpellingCheck, SpellCheckBeepsAtAMistakeAndForfeitsTheScore) {
  struct Step {
    const char* box;
    AnswerColour colour;
    bool beep;
    StatusLine status;
  };
  // Each step is the whole box after a change. "cx" departs from "cat" at its second letter and
  // turns red; going back to "c" restores navy, but the mistake stays on record, so the final
  // "cat" shows OK without a score.
  const Step steps[] = {
      {"c", AnswerColour::Navy, false, StatusLine::Hidden},
      {"cx", AnswerColour::Red, true, StatusLine::Hidden},
      {"c", AnswerColour::Navy, false, StatusLine::Hidden},
      {"ca", AnswerColour::Navy, false, StatusLine::Hidden},
      {"cax", AnswerColour::Red, true, StatusLine::Hidden},  // as long as the word: still checked
      {"ca", AnswerColour::Navy, false, StatusLine::Hidden},
      {"cat", AnswerColour::Navy, false, StatusLine::Ok},
  };
  Speller s;
  s.data.Add("cat");
  s.session.Show();
  s.session.ToggleSpellCheck();
  s.session.PressStart();
  int beeps = 0;
  for (const Step& step : steps) {
    const Effects effects = s.session.AnswerChanged(step.box);
    beeps += effects.Beep;
    EXPECT_EQ(s.screen().AnswerTextColour, step.colour) << step.box;
    EXPECT_EQ(effects.Beep, step.beep) << step.box;
    EXPECT_EQ(s.screen().Status, step.status) << step.box;
  }
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(s.Score(1), 0);
  EXPECT_EQ(s.state().Session.CorrectCount, 0);
  EXPECT_FALSE(s.screen().RightPicture);

  // The next word starts in navy.
  s.session.AnswerChanged("cx");
  s.session.PressEnter();
  EXPECT_EQ(s.screen().AnswerTextColour, AnswerColour::Navy);
  EXPECT_TRUE(s.screen().AnswerText.empty());
}

TEST(SpellingCheck, SpellCheckIgnoresTextLongerThanTheWordAndFaultlessTypingScores) {
  Speller s;
  s.data.Add("Cat");
  s.session.Show();
  s.session.ToggleSpellCheck();
  s.session.PressStart();
  // Text longer than the word is not checked, whatever it holds.
  EXPECT_FALSE(s.session.AnswerChanged("cats").Beep);
  // Neither text may leave a mistake on record, or the faultless "cat" that follows would earn
  // nothing.
  EXPECT_FALSE(s.session.AnswerChanged("dogs and cats").Beep);
  EXPECT_EQ(s.screen().AnswerTextColour, AnswerColour::Navy);
  // The word is stored as "Cat": the spell check ignores case just as the final comparison does.
  EXPECT_EQ(s.Type("cat"), 0);
  EXPECT_EQ(s.Score(1), 1);

  Speller off;
  off.data.Add("cat");
  off.session.Show();
  off.session.PressStart();
  EXPECT_EQ(off.Type("cxt"), 0);  // spell check off: no beep, no colour
  EXPECT_EQ(off.screen().AnswerTextColour, AnswerColour::Navy);
}

TEST(SpellingCheck, HintShowsTheWordAndForfeitsTheScore) {
  Speller s;
  s.data.Add("apple", "'Apl", "yabloko");
  s.data.Add("pear", "", "grusha");
  s.session.ClickOrder(WalkOrder::Alphabetical);
  s.session.Show();
  // With the hint on before Start, the first word is shown the moment it is asked, which is enough
  // to forfeit its score.
  s.session.ToggleHint();
  s.session.PressStart();
  EXPECT_EQ(s.screen().Word, "apple");
  EXPECT_EQ(s.screen().Transcription, "['Apl]");
  s.Type("apple");
  EXPECT_EQ(s.screen().Status, StatusLine::Ok);
  EXPECT_EQ(s.Score(1), 0);

  // Every new word comes with its answer while the hint is on.
  s.session.PressEnter();
  EXPECT_EQ(s.screen().Word, "pear");
  EXPECT_TRUE(s.screen().Transcription.empty());
  // Off again: the word is hidden but still earns nothing.
  s.session.ToggleHint();
  EXPECT_TRUE(s.screen().Word.empty());
  s.Type("pear");
  EXPECT_EQ(s.screen().Status, StatusLine::Ok);
  // The forfeit sticks to the word for which the hint was seen, not to the mode.
  EXPECT_EQ(s.Score(2), 0);
  EXPECT_EQ(s.state().Session.CorrectCount, 0);

  // The next word scores again.
  s.session.PressEnter();
  // The walk has wrapped to "apple", whose earlier forfeit no longer counts.
  s.Type("apple");
  EXPECT_EQ(s.Score(1), 1);
}

TEST(SpellingCheck, EnterMovesOnAndCountsAnAttempt) {
  Speller s;
  s.data.AddNumbered(3);
  s.session.ClickOrder(WalkOrder::Alphabetical);
  s.session.Show();
  s.session.PressStart();
  s.session.AnswerChanged("w0");
  s.session.PressEnter();
  EXPECT_EQ(s.state().Session.CurrentEntry, 2);
  EXPECT_EQ(s.state().Session.AttemptCount, 2);
  EXPECT_TRUE(s.screen().AnswerText.empty());
  s.session.PressEnter();
  s.session.PressEnter();
  EXPECT_EQ(s.state().Session.CurrentEntry, 1);  // the walk wraps
  // Start counts one attempt and each of the three Enters another, while the walk goes 1, 2, 3, 1.
  EXPECT_EQ(s.state().Session.AttemptCount, 4);
  EXPECT_EQ(s.screen().Counters.PercentText, "0%");
  for (int entry = 1; entry <= 3; ++entry) EXPECT_EQ(s.Score(static_cast<std::uint16_t>(entry)), 0);
}

TEST(SpellingCheck, TheLastWordCompletesTheSlot) {
  Speller s;
  s.data.Add("one");
  s.data.Add("two");
  s.data.Learn(slot::kSpelling, {1});
  // Entry 1 is learned and entry 2 is one right answer short, so "two" is the word asked and
  // answering it completes the slot.
  s.data.SetScore(2, slot::kSpelling, 2);
  s.session.Show();
  s.session.PressStart();
  const Effects effects = s.session.AnswerChanged("two");
  // The spell check is off, so this beep marks completion and not a mistake.
  EXPECT_TRUE(effects.Beep);
  EXPECT_TRUE(s.screen().Complete);
  EXPECT_FALSE(s.screen().StartEnabled);
  EXPECT_FALSE(s.screen().AnswerEnabled);
  // Completion clears the word and its translation, but the picture and "OK!" for the last answer
  // stay.
  EXPECT_TRUE(s.screen().Translation.empty());
  EXPECT_TRUE(s.screen().Word.empty());
  EXPECT_TRUE(s.screen().RightPicture);
  EXPECT_EQ(s.screen().Status, StatusLine::Ok);

  EXPECT_TRUE(s.session.Show().Beep);
  EXPECT_TRUE(s.screen().Complete);
  EXPECT_EQ(s.screen().Status, StatusLine::Hidden);
  s.session.PressStart();
  // Start does nothing once the slot is complete; the one attempt is from the first Start.
  EXPECT_EQ(s.state().Session.AttemptCount, 1);
}

TEST(SpellingCheck, ShowResetsModesAndCountersFollowTheEntryCount) {
  Speller s;
  s.data.AddNumbered(2);
  s.session.Show();
  s.session.ToggleHint();
  s.session.ToggleSpellCheck();
  s.session.PressStart();
  s.session.Show();
  EXPECT_FALSE(s.state().HintMode);
  EXPECT_FALSE(s.state().SpellCheckMode);
  EXPECT_FALSE(s.screen().AnswerEnabled);
  EXPECT_FALSE(s.screen().StartCaptionNext);
  // Show switches both modes off but keeps the attempts while the number of entries is unchanged;
  // the entry added next makes the following Show start them from 0.
  EXPECT_EQ(s.state().Session.AttemptCount, 1);
  s.data.Add("w000");
  s.session.Show();
  EXPECT_EQ(s.state().Session.AttemptCount, 0);
}

TEST(SpellingCheck, LabelSizesFollowTheTextLengths) {
  Speller s;
  s.data.Add(std::string(45, 'w'), "", std::string(38, 't'));
  s.data.Add(std::string(75, 'x'), "", std::string(69, 'u'));
  s.session.ClickOrder(WalkOrder::Alphabetical);
  s.session.Show();
  s.session.PressStart();
  // Longer texts get smaller type: translations of 38 and 69 letters get 12 and 10, words of 45
  // and 75 letters get 10 and 8. The sizes are set before any answer is typed.
  EXPECT_EQ(s.screen().TranslationPointSize, 12);
  EXPECT_EQ(s.screen().WordPointSize, 10);
  s.session.PressEnter();
  EXPECT_EQ(s.screen().TranslationPointSize, 10);
  EXPECT_EQ(s.screen().WordPointSize, 8);
}

}  // namespace
}  // namespace zelto
