/*
 * Runs the spelling exercise one word at a time and leaves the outcome in screen_ for a window to
 * draw. Show resets the session, PressStart opens the answer box, and from then on NextWord picks
 * an entry and AnswerChanged judges the box text against it. A right answer does not move on by
 * itself; PressEnter or PressStart does that. ScoreLocked ties the steps together: a hint or a
 * spelling slip sets it, and the next word asked clears it.
 */
#include "core/exercises/Spelling.h"

#include "core/exercises/NormaliseAnswer.h"

namespace zelto {

namespace {
constexpr int kSlot = slot::kSpelling;
}

SpellingSession::SpellingSession(TVoc& list, RandomSource& random) : SessionOf(list, random) {}

// On completion this disables the controls and blanks the word texts, so Show enables START before
// the call and tests Complete after it.
Effects SpellingSession::UpdateCounters() {
  const auto& session = state_.Session;
  screen_.Counters = ShowCounters(list_.LearntCount[kSlot], session.CorrectCount,
                                  session.AttemptCount, list_.EntryCount);
  if (!screen_.Counters.Complete) return {};
  screen_.Complete = true;
  screen_.StartEnabled = false;
  screen_.AnswerEnabled = false;
  screen_.Translation.clear();
  screen_.Word.clear();
  screen_.Transcription.clear();
  return Effects::Beeping();
}

void SpellingSession::ShowAnswer() {
  const auto& current = state_.Session.Current;
  screen_.Word = current.word;
  if (!current.transcription.empty()) screen_.Transcription = "[" + current.transcription + "]";
}

Effects SpellingSession::Show() {
  auto& session = state_.Session;
  ResetCountersOnShow(session, list_.EntryCount);
  screen_.StartEnabled = true;
  screen_.Complete = false;
  screen_.Translation.clear();
  screen_.Word.clear();
  screen_.Transcription.clear();
  screen_.AnswerText.clear();
  screen_.AnswerTextColour = AnswerColour::Navy;
  screen_.Status = StatusLine::Hidden;
  Effects effects = UpdateCounters();
  screen_.Progress = DrawProgress(list_, kSlot);
  session.WalkPosition = 0;
  // Entry 0 means no word has been asked, which makes AnswerChanged ignore the box until NextWord
  // picks one.
  session.CurrentEntry = 0;
  state_.SpellCheckMode = false;
  state_.HintMode = false;
  screen_.StartCaptionNext = false;
  screen_.AnswerEnabled = false;
  screen_.RightPicture = false;
  if (!screen_.Complete) screen_.Status = StatusLine::ClickStart;
  screen_.InstructionVisible = false;
  session.Current = {};
  return effects;
}

Effects SpellingSession::PressStart() {
  if (!screen_.StartEnabled) return {};
  screen_.StartCaptionNext = true;
  screen_.AnswerEnabled = true;
  screen_.Status = StatusLine::Hidden;
  screen_.RightPicture = false;
  screen_.InstructionVisible = true;
  NextWord();
  return {};
}

Effects SpellingSession::PressEnter() {
  if (!screen_.AnswerEnabled) return {};
  screen_.Status = StatusLine::Hidden;
  screen_.RightPicture = false;
  NextWord();
  return {};
}

void SpellingSession::NextWord() {
  auto& session = state_.Session;
  screen_.Translation.clear();
  screen_.Word.clear();
  screen_.Transcription.clear();
  screen_.AnswerText.clear();
  screen_.WordColour = ShownWordColour::Grey;
  // Red belongs to a mistake in the word it was made in.
  screen_.AnswerTextColour = AnswerColour::Navy;
  // With nothing left to ask, the texts stay blank and no attempt is counted.
  if (SlotComplete(list_, kSlot) || !HasOpenEntry(list_, kSlot)) return;

  // The attempt counts when the word is asked, so skipping it with Enter still costs one.
  ++session.AttemptCount;
  session.ScoreLocked = false;
  NextOpenEntry(list_, kSlot, session, random_);
  const std::size_t wordLength = TrimBlanks(session.Current.word).size();
  screen_.TranslationPointSize = TextPointSize(TrimBlanks(session.Current.translation).size(), true);
  screen_.WordPointSize = TextPointSize(wordLength, true);
  screen_.Translation = session.Current.translation;
  // Hint mode carries over from word to word, so the lock is set again after the reset above.
  if (state_.HintMode) {
    session.ScoreLocked = true;
    ShowAnswer();
  }
}

Effects SpellingSession::AnswerChanged(const AnsiString& boxText) {
  auto& session = state_.Session;
  // Stored before the guard so that AnswerText follows the box even when the text is not judged.
  screen_.AnswerText = boxText;
  if (!screen_.AnswerEnabled || session.AttemptCount == 0 || session.CurrentEntry == 0) return {};

  const AnsiString typed = NormaliseTypedAnswer(boxText);
  const AnsiString expected = NormaliseExpectedAnswer(session.Current.word);
  Effects effects;
  if (typed == expected) {
    ShowAnswer();
    screen_.WordColour = ShownWordColour::Green;
    screen_.Status = StatusLine::Ok;
    // When this returns false the answer still turns green and is read out, but the counters and
    // the progress stay as they were.
    if (ScoreCurrentEntry(list_, kSlot, session)) {
      ++session.CorrectCount;
      effects = UpdateCounters();
      screen_.RightPicture = true;
      screen_.Progress = DrawProgress(list_, kSlot);
    }
    // Set after UpdateCounters, whose result replaces effects, and taken from the session because
    // completion blanks screen_.Word.
    effects.AutoRead = session.Current.word;
  } else if (state_.SpellCheckMode && !typed.empty() && typed.size() <= expected.size()) {
    // Compares just the part typed so far: against "house", "ho" agrees and "hu" does not.
    // Deleting the wrong letter brings navy back, but the score stays locked until the next word.
    if (expected.compare(0, typed.size(), typed) != 0) {
      session.ScoreLocked = true;
      effects.Beep = true;
      screen_.AnswerTextColour = AnswerColour::Red;
    } else {
      screen_.AnswerTextColour = AnswerColour::Navy;
    }
  }
  return effects;
}

void SpellingSession::ToggleHint() {
  auto& session = state_.Session;
  state_.HintMode = !state_.HintMode;
  screen_.WordPointSize = TextPointSize(TrimBlanks(session.Current.word).size(), true);
  if (state_.HintMode) {
    session.ScoreLocked = true;
    ShowAnswer();
  } else {
    // The word on screen stays unscored: ScoreLocked is kept.
    screen_.Word.clear();
    screen_.Transcription.clear();
  }
}

void SpellingSession::ToggleSpellCheck() { state_.SpellCheckMode = !state_.SpellCheckMode; }

}  // namespace zelto
