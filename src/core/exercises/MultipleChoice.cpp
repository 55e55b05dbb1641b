/*
 * Runs the multiple-choice drill in two directions, where the direction number doubles as the
 * progress slot and as the index of the counter pair. PressStart clears the old question, lets
 * BuildChoices draw distinct open entries through PickChoiceEntry, and fills the screen texts from
 * them. ClickChoice then judges a position against CorrectPosition, scores the question's entry
 * and refreshes the counters. UpdateCounters switches to the completion screen when the direction
 * in force is fully learnt, and Show is what leaves that screen again.
 */
#include "core/exercises/MultipleChoice.h"

#include <algorithm>
#include <utility>

namespace zelto {

MultipleChoiceSession::MultipleChoiceSession(TVoc& list, RandomSource& random) : SessionOf(list, random) {}

// With ChoiceCount at 0 ClickChoice rejects every position, and with CurrentEntry at 0 nothing can
// be scored. Session.Current is left alone, so the read button still has the last word.
void MultipleChoiceSession::ClearQuestion() {
  screen_.Question.clear();
  screen_.Feedback.clear();
  screen_.FeedbackTranscription.clear();
  screen_.ChoiceTexts.clear();
  state_.ChoiceCount = 0;
  state_.Session.CurrentEntry = 0;
}

void MultipleChoiceSession::EnterCompletion() {
  screen_.Complete = true;
  screen_.StartEnabled = false;
  ClearQuestion();
}

Effects MultipleChoiceSession::UpdateCounters() {
  const int d = state_.Direction;
  const auto& pair = state_.Counters[static_cast<std::size_t>(d)];
  screen_.Counters = ShowCounters(list_.LearntCount[static_cast<std::size_t>(d)], pair.CorrectCount,
                                  pair.AttemptCount, list_.EntryCount);
  if (!screen_.Counters.Complete) return {};
  EnterCompletion();
  return Effects::Beeping();
}

Effects MultipleChoiceSession::Show() {
  auto& session = state_.Session;
  state_.RestartWalk = true;
  ClearQuestion();
  screen_.RightPicture = screen_.WrongPicture = false;
  state_.UsedInQuestion.reset();
  session.ScoreLocked = false;
  screen_.Complete = false;
  screen_.StartEnabled = true;

  const int n = list_.EntryCount;
  // A changed entry count restarts the counters of both directions, not just the one in force.
  if (n != session.SessionEntryCount) state_.Counters = {};
  session.SessionEntryCount = n;

  screen_.Progress = DrawProgress(list_, state_.Direction);
  // With RestartWalk set the first alphabetical question is entry 1 if open.
  session.WalkPosition = 1;

  screen_.Status = StatusLine::ClickStart;
  screen_.DirectionEnabled = {true, true};
  Effects effects;
  // A finished direction cannot be chosen; the other one takes over, and
  // with both finished direction 0 stays in force.
  if (SlotComplete(list_, slot::kChoiceForward)) {
    screen_.DirectionEnabled[0] = false;
    effects += SetDirection(1);
  }
  if (SlotComplete(list_, slot::kChoiceReverse)) {
    screen_.DirectionEnabled[1] = false;
    effects += SetDirection(0);
  }
  effects += UpdateCounters();

  screen_.StartCaptionNext = false;
  screen_.InstructionVisible = false;
  session.Current = {};
  return effects;
}

Effects MultipleChoiceSession::ClickDirection(int d) {
  // The completion panel lies over the direction labels.
  if (d < 0 || d > 1 || screen_.Complete || !screen_.DirectionEnabled[static_cast<std::size_t>(d)]) {
    return {};
  }
  screen_.RightPicture = screen_.WrongPicture = false;
  return SetDirection(d);
}

Effects MultipleChoiceSession::SetDirection(int d) {
  state_.Direction = d;
  screen_.StartEnabled = !SlotComplete(list_, d);
  screen_.Status = StatusLine::ClickStart;
  Effects effects = UpdateCounters();
  ClearQuestion();
  screen_.Progress = DrawProgress(list_, d);
  // With RestartWalk off the alphabetical draw steps on from position 1 before it tests, so in a
  // list of two or more entries the first candidate is entry 2, and entry 1 comes up after the
  // wrap.
  state_.RestartWalk = false;
  state_.Session.WalkPosition = 1;
  screen_.StartCaptionNext = false;
  return effects;
}

Effects MultipleChoiceSession::PressStart() {
  if (!screen_.StartEnabled) return {};
  auto& session = state_.Session;
  screen_.RightPicture = screen_.WrongPicture = false;
  // Reads the caption flag before the next line sets it: the instruction shows on the START press
  // and stays away on NEXT presses.
  screen_.InstructionVisible = !screen_.StartCaptionNext;
  screen_.StartCaptionNext = true;
  screen_.Status = StatusLine::Empty;

  const int n = list_.EntryCount;
  session.ScoreLocked = false;
  const int learnt = list_.LearntCount[static_cast<std::size_t>(state_.Direction)];
  screen_.Counters.Learnt = learnt;
  ClearQuestion();
  if (learnt >= n) return {};

  BuildChoices(learnt);
  if (state_.ChoiceCount == 0) return {};
  for (int i = 0; i < state_.ChoiceCount; ++i) {
    const WordEntry choice = list_.GetEntry(state_.Choices[static_cast<std::size_t>(i)]);
    screen_.ChoiceTexts.push_back(state_.Direction == 0 ? choice.translation : choice.word);
  }
  session.Current = list_.GetEntry(session.CurrentEntry);
  // ScoreCurrentEntry adds to this copy and writes the whole set back, so it must belong to
  // CurrentEntry.
  session.CurrentScores = list_.GetScores(session.CurrentEntry);
  screen_.Question = state_.Direction == 0 ? session.Current.word : session.Current.translation;
  screen_.QuestionPointSize = TextPointSize(screen_.Question.size(), false);
  return {};
}

// The first entry drawn becomes the question and the rest are wrong answers; which draw mode
// applies depends on how many entries are open. The caller must have cleared nothing that this
// needs: choices, count and used marks are all reset here.
void MultipleChoiceSession::BuildChoices(int learnt) {
  const int open = list_.EntryCount - learnt;
  state_.Choices.fill(0);
  state_.ChoiceCount = 0;
  state_.UsedInQuestion.reset();

  auto add = [this](std::uint16_t entry) {
    if (entry == 0) return false;
    state_.Choices[static_cast<std::size_t>(state_.ChoiceCount++)] = entry;
    return true;
  };
  // Up to 7 open entries all fit in the list. WalkPosition stays put during these draws and the
  // used marks move them on: from position 3 with 2, 4 and 6 open, the draws give 4, 6, 2.
  if (open < 8) {
    // Every open entry is listed, in walk order, whatever the order mode.
    for (int i = 0; i < open; ++i) {
      if (!add(PickChoiceEntry(WalkOrder::Alphabetical))) break;
    }
  } else if (add(PickChoiceEntry(state_.Session.OrderMode))) {
    for (int i = 1; i < kMaxChoices; ++i) {
      if (!add(PickChoiceEntry(WalkOrder::Random))) break;
    }
  }
  if (state_.ChoiceCount == 0) {
    state_.Session.CurrentEntry = 0;
    return;
  }

  // The question, drawn first, moves to a uniformly drawn position.
  const int k = static_cast<int>(random_.Below(static_cast<std::uint32_t>(state_.ChoiceCount)));
  // With draws 4, 6, 2 and k = 2 the list becomes 2, 6, 4, and position 2 holds the question,
  // entry 4.
  std::swap(state_.Choices[static_cast<std::size_t>(k)], state_.Choices[0]);
  state_.Session.CurrentEntry = state_.Choices[static_cast<std::size_t>(k)];
  // Only the question moves the walk. Advancing it by the wrong answers as well would skip entries
  // in alphabetical order.
  state_.Session.WalkPosition = state_.Session.CurrentEntry;
  state_.CorrectPosition = k;
}

std::uint16_t MultipleChoiceSession::PickChoiceEntry(WalkOrder mode) {
  const std::uint16_t n = list_.EntryCount;
  const int slot = state_.Direction;
  auto available = [&](std::uint16_t p) { return !state_.UsedInQuestion[p] && IsOpen(list_, p, slot); };
  std::uint16_t p = 0;
  if (mode == WalkOrder::Alphabetical) {
    p = state_.RestartWalk ? 0 : state_.Session.WalkPosition;
    // Used up by one draw; later draws of the same question go on from WalkPosition.
    state_.RestartWalk = false;
    std::uint16_t step = 0;
    for (; step < n; ++step) {
      p = static_cast<std::uint16_t>(p + 1);
      if (p > n) p = 1;
      if (available(p)) break;
    }
    // A full round found nothing; an empty list ends here too, as the loop does not run.
    if (step == n) return 0;
  } else {
    // The scan comes first because the redraw loop below would never end without an available
    // entry.
    bool any = false;
    for (std::uint16_t q = 1; q <= n && !any; ++q) any = available(q);
    if (!any) return 0;
    do {
      p = static_cast<std::uint16_t>(random_.Between(1, n));
    } while (!available(p));
  }
  state_.UsedInQuestion.set(p);
  return p;
}

// Session.Current changes to the clicked entry, but CurrentEntry and CurrentScores stay with the
// question, so the score goes to the entry asked about.
Effects MultipleChoiceSession::ClickChoice(int position) {
  if (position < 0 || position >= state_.ChoiceCount || screen_.Complete) return {};
  auto& session = state_.Session;
  const int d = state_.Direction;
  auto& pair = state_.Counters[static_cast<std::size_t>(d)];

  screen_.RightPicture = screen_.WrongPicture = false;
  screen_.InstructionVisible = false;
  // From now on the clicked choice's entry is what the feedback lines show
  // and what read speaks.
  session.Current = list_.GetEntry(state_.Choices[static_cast<std::size_t>(position)]);
  screen_.FeedbackPointSize = screen_.TranscriptionPointSize = 8;
  if (d == 0) {
    if (session.Current.word.size() < 70) screen_.FeedbackPointSize = screen_.TranscriptionPointSize = 10;
    screen_.Feedback = session.Current.word;
    screen_.FeedbackTranscription =
        session.Current.transcription.empty() ? " " : "[" + session.Current.transcription + "]";
  } else {
    if (session.Current.translation.size() < 50) screen_.FeedbackPointSize = 10;
    screen_.Feedback = session.Current.translation;
  }

  // Each accepted click is an attempt, also a repeated one: a wrong click followed by the right
  // one makes 2 attempts and 0 correct.
  ++pair.AttemptCount;
  if (position == state_.CorrectPosition) {
    screen_.Status = StatusLine::Ok;
    // False when the question is already scored or locked by a wrong click; the status still says
    // OK, but neither the picture nor the correct count follows.
    if (ScoreCurrentEntry(list_, d, session)) {
      screen_.RightPicture = true;
      ++pair.CorrectCount;
    }
  } else {
    // A wrong first click costs the question its score for good.
    screen_.Status = StatusLine::TryAgain;
    screen_.WrongPicture = true;
    session.ScoreLocked = true;
  }

  screen_.Progress = DrawProgress(list_, d);
  Effects effects = UpdateCounters();
  // Set after UpdateCounters, which may have cleared the question; Session.Current survives that,
  // so the last word is still read.
  effects.AutoRead = session.Current.word;
  return effects;
}

void MultipleChoiceSession::ClickOrder(WalkOrder order) {
  SelectOrder(state_.Session, order);
  // RestartWalk makes the next draw try entry 1 itself, and position 1 lets the further draws of
  // that question go on from entry 2.
  if (order == WalkOrder::Alphabetical) {
    state_.RestartWalk = true;
    state_.Session.WalkPosition = 1;
  }
}

}  // namespace zelto
