/*
 * Drives the flash-card drill as a cycle of phases: Show resets to Idle, PressMain alternates
 * between asking a card and revealing its word, and PressIKnow scores a revealed card and asks the
 * next one at once. Scores and the learnt count live in the shared list, while the phase on the
 * screen decides which presses count. UpdateCounters is also the step that detects completion, so
 * it runs before NextCard, which does nothing once the slot is complete.
 */
#include "core/exercises/FlashCard.h"

namespace zelto {

namespace {
constexpr int kSlot = slot::kFlashCard;
}

FlashCardSession::FlashCardSession(TVoc& list, RandomSource& random) : SessionOf(list, random) {}

void FlashCardSession::SetPhase(FlashCardPhase phase) {
  screen_.Phase = phase;
  screen_.Complete = phase == FlashCardPhase::Complete;
  screen_.StartEnabled = !screen_.Complete;
}

void FlashCardSession::ClearCard() {
  screen_.Card.clear();
  screen_.Word.clear();
  screen_.Transcription.clear();
}

Effects FlashCardSession::UpdateCounters() {
  const auto& session = state_.Session;
  screen_.Counters = ShowCounters(list_.LearntCount[kSlot], session.CorrectCount,
                                  session.AttemptCount, list_.EntryCount);
  if (!screen_.Counters.Complete) return {};
  SetPhase(FlashCardPhase::Complete);
  screen_.InstructionVisible = false;
  ClearCard();
  return Effects::Beeping();
}

Effects FlashCardSession::Show() {
  auto& session = state_.Session;
  screen_.InstructionVisible = false;
  ClearCard();
  session.WalkPosition = 0;
  session.CurrentEntry = 0;
  ResetCountersOnShow(session, list_.EntryCount);
  screen_.Status = StatusLine::ClickStart;
  screen_.RightPicture = false;
  SetPhase(FlashCardPhase::Idle);
  // Must follow SetPhase(Idle): for a finished slot this call sets Complete, which the Idle phase
  // would otherwise overwrite.
  Effects effects = UpdateCounters();
  state_.CardAsked = 0;
  screen_.Progress = DrawProgress(list_, kSlot);
  session.Current = {};
  return effects;
}

Effects FlashCardSession::PressMain() {
  if (screen_.Phase == FlashCardPhase::Complete) return {};
  if (SlotComplete(list_, kSlot)) {
    ClearCard();
    screen_.InstructionVisible = false;
    return {};
  }
  screen_.RightPicture = false;
  screen_.Status = StatusLine::Hidden;
  state_.CardAsked ^= 1;
  Effects effects;
  if (state_.CardAsked == 1) {
    // START or "I do not know": the next card, no score.
    effects = UpdateCounters();
    NextCard();
  } else {
    const auto& current = state_.Session.Current;
    screen_.WordPointSize = TextPointSize(current.word.size(), true);
    screen_.Word = current.word;
    if (!current.transcription.empty()) screen_.Transcription = "[" + current.transcription + "]";
    SetPhase(FlashCardPhase::Revealed);
  }
  // The instruction accompanies only the first card since the counters
  // were last reset.
  screen_.InstructionVisible = state_.Session.AttemptCount == 1;
  return effects;
}

Effects FlashCardSession::PressIKnow() {
  if (screen_.Phase != FlashCardPhase::Revealed || SlotComplete(list_, kSlot)) return {};
  auto& session = state_.Session;
  // The next card follows without a main-button press, so the toggle is set as if one had
  // happened; the next press then reveals.
  state_.CardAsked = 1;
  // No lock: "I know" answers only a revealed card and moves straight on.
  session.ScoreLocked = false;
  ScoreCurrentEntry(list_, kSlot, session);
  ++session.CorrectCount;
  screen_.RightPicture = true;
  screen_.Progress = DrawProgress(list_, kSlot);
  // Counted before NextCard adds its attempt, so the percentage covers answered cards only: 2
  // known of 3 shown reads 66%, not 50%.
  Effects effects = UpdateCounters();
  NextCard();
  if (screen_.Phase != FlashCardPhase::Complete) {
    screen_.InstructionVisible = session.AttemptCount == 1;
  }
  return effects;
}

void FlashCardSession::NextCard() {
  if (SlotComplete(list_, kSlot)) return;
  auto& session = state_.Session;
  // Checked before the attempt is counted, so that a card which cannot be drawn costs nothing.
  if (!HasOpenEntry(list_, kSlot)) return;
  ++session.AttemptCount;
  SetPhase(FlashCardPhase::Asked);
  NextOpenEntry(list_, kSlot, session, random_);
  screen_.CardPointSize = TextPointSize(session.Current.translation.size(), true);
  screen_.Card = session.Current.translation;
  screen_.Word.clear();
  screen_.Transcription.clear();
}

}  // namespace zelto
