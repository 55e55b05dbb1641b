// The flash-card drill: a translation is shown, the learner recalls the word,
// reveals it with SHOW and then says "I know" (score +1) or "I do not know"
// (no change). One card shown is one attempt.
#pragma once

#include <cstdint>

#include "core/exercises/ExerciseSession.h"

namespace zelto {

// Idle: main button "START" lime, "I know" disabled grey, no card.
// Asked: "SHOW" lime, "I know" disabled grey, translation only.
// Revealed: "I do not know" yellow, "I know" enabled yellow, word shown.
// Complete: both buttons disabled, completion panel.
enum class FlashCardPhase { Idle, Asked, Revealed, Complete };

struct FlashCardState {
  SessionState Session;  // WalkPosition is also the card on screen
  int CardAsked = 0;     // 1 while a card is shown with its word hidden
};

// Status is ClickStart ("Click START button") or Hidden; Complete and
// StartEnabled follow the phase; the main button's caption is the window's
// by the phase.
struct FlashCardScreen : SessionScreen {
  FlashCardScreen() { Status = StatusLine::ClickStart; }
  FlashCardPhase Phase = FlashCardPhase::Idle;
  AnsiString Card;  // Label31: the translation
  int CardPointSize = 12;
  AnsiString Word;  // Label32
  AnsiString Transcription;  // Label33: "[...]" or empty
  int WordPointSize = 12;  // Label32 and Label33
};

class FlashCardSession : public SessionOf<FlashCardState, FlashCardScreen> {
 public:
  FlashCardSession(TVoc& list, RandomSource& random);

  Effects Show() override;
  // The main button released: START, SHOW or "I do not know" by the phase.
  Effects PressMain();
  // "I know" released; only a revealed card answers.
  Effects PressIKnow();
  // The next card of slot 2 and its attempt; nothing when the slot is done.
  void NextCard();

 private:
  Effects UpdateCounters();
  void ClearCard();
  void SetPhase(FlashCardPhase phase);
};

}  // namespace zelto
