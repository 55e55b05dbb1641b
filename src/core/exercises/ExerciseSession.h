// The shape every exercise session has: the state kept for the session,
// the part of the screen every window paints the same way, and the moves
// every window offers (show, order, read). A window holds its session
// through this shape, so the cycle of showing, ordering and reading is
// written once; each session adds its own state and screen.
#pragma once

#include "core/Cp1251.h"
#include "core/exercises/Random.h"
#include "core/exercises/SessionRules.h"
#include "core/store/VocClassUnit.h"

namespace zelto {

// What every exercise screen shows besides its own texts.
struct SessionScreen {
  StatusLine Status = StatusLine::Empty;
  bool InstructionVisible = false;
  bool RightPicture = false;
  bool StartEnabled = true;
  bool StartCaptionNext = false;  // "NEXT" instead of "START"
  CounterView Counters;  // the word box counts words instead and leaves these alone
  ProgressPicture Progress;
  bool Complete = false;  // completion panel shown, START disabled
};

class ExerciseSession {
 public:
  virtual ~ExerciseSession() = default;

  // The window is shown (after it reseeded the generator).
  virtual Effects Show() = 0;
  // "A-B-C" or "Rand".
  virtual void ClickOrder(WalkOrder order) = 0;
  // What the read button speaks; empty before the first question.
  virtual AnsiString SpokenWord() const = 0;
  virtual const SessionState& Common() const = 0;
  virtual const SessionScreen& CommonScreen() const = 0;
};

// A session over its own state (holding a SessionState named Session) and
// screen (a SessionScreen).
template <class StateT, class ScreenT>
class SessionOf : public ExerciseSession {
 public:
  const StateT& State() const { return state_; }
  StateT& MutableState() { return state_; }
  const ScreenT& Screen() const { return screen_; }

  void ClickOrder(WalkOrder order) override { SelectOrder(state_.Session, order); }
  AnsiString SpokenWord() const override { return state_.Session.Current.word; }
  const SessionState& Common() const final { return state_.Session; }
  const SessionScreen& CommonScreen() const final { return screen_; }

 protected:
  SessionOf(TVoc& list, RandomSource& random) : list_(list), random_(random) {}

  TVoc& list_;
  RandomSource& random_;
  StateT state_;
  ScreenT screen_;
};

}  // namespace zelto
