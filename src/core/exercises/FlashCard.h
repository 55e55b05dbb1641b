// The flash-card drill: a translation is shown, the learner recalls the word,
// reveals it with SHOW and then says "I know" (score +1) or "I do not know"
// (no change). One card shown is one attempt.
#pragma once

#include <cstdint>

#include "core/exercises/Random.h"
#include "core/exercises/SessionRules.h"
#include "core/store/VocClassUnit.h"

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

struct FlashCardScreen {
  FlashCardPhase Phase = FlashCardPhase::Idle;
  AnsiString Card;  // Label31: the translation
  int CardPointSize = 12;
  AnsiString Word;  // Label32
  AnsiString Transcription;  // Label33: "[...]" or empty
  int WordPointSize = 12;  // Label32 and Label33
  bool InstructionVisible = false;  // Label5
  bool StatusVisible = true;  // Label19, "Click START button" in navy
  bool RightPicture = false;  // Image21
  CounterView Counters;
  ProgressPicture Progress;
};

class FlashCardSession {
 public:
  FlashCardSession(TVoc& list, RandomSource& random);

  const FlashCardState& State() const { return state_; }
  FlashCardState& MutableState() { return state_; }
  const FlashCardScreen& Screen() const { return screen_; }
  // What the read button speaks; empty before the first question.
  const AnsiString& CurrentWord() const { return state_.Session.Current.word; }

  Effects Show();
  // The main button released: START, SHOW or "I do not know" by the phase.
  Effects PressMain();
  // "I know" released; only a revealed card answers.
  Effects PressIKnow();
  void ClickOrder(WalkOrder order);
  // The next card of slot 2 and its attempt; nothing when the slot is done.
  void NextCard();

 private:
  Effects UpdateCounters();
  void ClearCard();

  TVoc& list_;
  RandomSource& random_;
  FlashCardState state_;
  FlashCardScreen screen_;
};

}  // namespace zelto
