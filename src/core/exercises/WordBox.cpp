/*
 * Turns clicks on two rows of letter cubes into a word-building exercise. Show builds the pool of
 * entries short enough to ask, and PressStart has NextWord choose an open one and shuffle its
 * letters. Clicks then move letters between RemainingLetters and ComposedLetters, which together
 * always hold the letters of the current word. When the lower row equals Word, Solved scores the
 * entry and checks whether the pool is finished. Progress and completion are measured over the
 * pool, not the whole list, so the pool must be built first.
 */
#include "core/exercises/WordBox.h"

#include <numeric>

namespace zelto {

namespace {
constexpr int kSlot = slot::kWordBox;
}

CubeRect CubeAt(int i) {
  // The pitch is one more than the size, which leaves a one-pixel gap: cube 2 spans 48 to 71 and
  // cube 3 starts at 72.
  const int left = kCubePitch * i;
  return {left, 0, left + kCubeSize, kCubeSize};
}

int CubeLetterOffset(char letter) {
  switch (letter) {
    case 'I': return 7;
    case 'W': return 2;
    case 'J': return 5;
    default: return 4;
  }
}

int CubeIndexAt(int x, std::size_t cubes) {
  // Division truncates towards zero, so without this test an x of -5 would count as cube 0.
  if (x < 0) return -1;
  // The gap belongs to the cube on its left: x = 23 gives 0 and x = 24 gives 1.
  const auto k = static_cast<std::size_t>(x / kCubePitch);
  return k < cubes ? static_cast<int>(k) : -1;
}

bool HandCursorAt(int x, std::size_t cubes) { return CubeIndexAt(x, cubes) >= 0; }

WordBoxSession::WordBoxSession(TVoc& list, RandomSource& random) : SessionOf(list, random) {}

AnsiString WordBoxSession::SpokenWord() const { return cp1251::ToLower(state_.Word); }

void WordBoxSession::BuildPool() {
  state_.BoxPool.clear();
  for (std::uint16_t n = 1; n <= list_.EntryCount; ++n) {
    if (list_.GetEntry(n).word.size() <= kMaxBoxWordLength) state_.BoxPool.push_back(n);
  }
}

int WordBoxSession::LearntInPool() const {
  int learnt = 0;
  for (const std::uint16_t n : state_.BoxPool) {
    if (!IsOpen(list_, n, kSlot)) ++learnt;
  }
  return learnt;
}

void WordBoxSession::EnterCompletion() {
  screen_.Complete = true;
  screen_.StartEnabled = false;
  screen_.RightPicture = false;
}

Effects WordBoxSession::Show() {
  auto& session = state_.Session;
  screen_.Complete = false;
  screen_.Status = StatusLine::ClickStart;
  screen_.InstructionVisible = false;
  session.ScoreLocked = false;
  session.WalkPosition = 0;
  BuildPool();
  screen_.WordsTotal = PoolSize();

  screen_.Hint.clear();
  screen_.Translation.clear();
  screen_.StartCaptionNext = false;
  screen_.StartEnabled = true;
  screen_.RightPicture = false;
  session.CurrentEntry = 0;
  session.Current = {};
  state_.Word.clear();
  state_.RemainingLetters.clear();
  state_.ComposedLetters.clear();

  screen_.Progress = DrawProgressOverPool(list_, kSlot, state_.BoxPool);
  // Counted over the pool: a long word learnt in this slot is no word of
  // this window and must not make it look finished.
  state_.DoneCount = LearntInPool();
  screen_.WordsDone = state_.DoneCount;
  // Comes after START is enabled, because completion disables it again. An empty pool is complete
  // at once, since 0 >= 0.
  if (state_.DoneCount >= PoolSize()) EnterCompletion();
  state_.SolvedCount = 0;
  return {};
}

Effects WordBoxSession::PressStart() {
  if (!screen_.StartEnabled) return {};
  screen_.StartCaptionNext = true;
  screen_.Status = StatusLine::Hidden;
  // Solved hides the instruction; it returns with each new word until four words have been
  // composed.
  screen_.InstructionVisible = state_.SolvedCount < 4;
  NextWord();
  return {};
}

void WordBoxSession::NextWord() {
  const int size = PoolSize();
  // Both loops below run until they hit an open entry, so they would never end if the whole pool
  // were learnt.
  if (LearntInPool() >= size) return;
  auto open = [this](std::uint16_t k) { return IsOpen(list_, state_.BoxPool[k - 1u], kSlot); };
  std::uint16_t k = 0;
  auto& session = state_.Session;
  if (session.OrderMode == WalkOrder::Random) {
    do {
      k = static_cast<std::uint16_t>(random_.Between(1, static_cast<std::uint32_t>(size)));
    } while (!open(k));
  } else {
    // Starts just after the last position and wraps: in a pool of 3, position 3 steps to 4 and
    // becomes 1. If the last word is the only open one, the walk comes back to it.
    k = session.WalkPosition;
    do {
      k = static_cast<std::uint16_t>(k + 1);
      if (k > size) k = 1;
    } while (!open(k));
  }
  session.WalkPosition = k;
  session.CurrentEntry = state_.BoxPool[k - 1u];
  session.CurrentScores = list_.GetScores(session.CurrentEntry);
  session.Current = list_.GetEntry(session.CurrentEntry);
  state_.Word = session.Current.word;

  screen_.RightPicture = false;
  screen_.Translation = session.Current.translation;
  ShuffleLetters();
  screen_.Hint.clear();
}

void WordBoxSession::ShuffleLetters() {
  // The cubes show capitals, and the comparison in ClickSourceRow needs Word in the same case.
  state_.Word = cp1251::ToUpper(state_.Word);
  // Each cube in turn takes one of the letters not yet taken, all equally
  // likely, so every arrangement of the word is equally likely.
  std::vector<std::size_t> untaken(state_.Word.size());
  std::iota(untaken.begin(), untaken.end(), std::size_t{0});
  state_.RemainingLetters.clear();
  while (!untaken.empty()) {
    // For "CAT", draws of 1, 1 and 0 take A, then T, then C. The result may be the word itself,
    // but it still has to be clicked together because the lower row starts empty.
    const auto j = random_.Below(static_cast<std::uint32_t>(untaken.size()));
    state_.RemainingLetters.push_back(state_.Word[untaken[j]]);
    untaken.erase(untaken.begin() + j);
  }
  state_.Session.ScoreLocked = false;
  state_.ComposedLetters.clear();
}

Effects WordBoxSession::ClickSourceRow(int x) {
  auto& remaining = state_.RemainingLetters;
  const int k = CubeIndexAt(x, remaining.size());
  if (k < 0) return {};
  state_.ComposedLetters.push_back(remaining[static_cast<std::size_t>(k)]);
  remaining.erase(static_cast<std::size_t>(k), 1);
  // Letters are compared, not cubes, so equal letters are interchangeable. A full but wrong row
  // has no effect until cubes are taken back.
  if (state_.ComposedLetters != state_.Word) return {};
  return Solved();
}

void WordBoxSession::ClickAnswerRow(int x) {
  auto& composed = state_.ComposedLetters;
  const int k = CubeIndexAt(x, composed.size());
  if (k < 0) return;
  state_.RemainingLetters.push_back(composed[static_cast<std::size_t>(k)]);
  composed.erase(static_cast<std::size_t>(k), 1);
}

Effects WordBoxSession::Solved() {
  screen_.InstructionVisible = false;
  ++state_.SolvedCount;
  screen_.Status = StatusLine::Ok;
  if (ScoreCurrentEntry(list_, kSlot, state_.Session)) {
    // Read after scoring, so that it is the new score. A new score of 2 leaves DoneCount alone,
    // and 3 adds one.
    const std::uint16_t score = state_.Session.CurrentScores[kSlot];
    screen_.RightPicture = true;
    screen_.Progress = DrawProgressOverPool(list_, kSlot, state_.BoxPool);
    if (score == kLearntScore) ++state_.DoneCount;
    screen_.WordsDone = state_.DoneCount;
    // Completion also removes the picture set above, so the last word of the pool ends without it.
    if (state_.DoneCount >= PoolSize()) EnterCompletion();
  }
  Effects effects;
  if (!state_.Word.empty()) effects.AutoRead = SpokenWord();
  return effects;
}

void WordBoxSession::ShowHint() {
  state_.Session.ScoreLocked = true;
  screen_.Hint = state_.Word;
}

}  // namespace zelto
