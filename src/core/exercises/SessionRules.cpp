/*
 * Holds the stateless steps that exercise sessions combine: finding an open entry, scoring it, and
 * turning counts and scores into what the screen shows. Entries are numbered from 1, which leaves
 * 0 free to mean none. NextOpenEntry loads an entry and its scores into the session, and
 * ScoreCurrentEntry later raises that copy and writes it back to the list.
 */
#include "core/exercises/SessionRules.h"

#include <algorithm>

namespace zelto {

// A beep from either side is kept, while the later word replaces the earlier one unless it is
// empty.
Effects& Effects::operator+=(const Effects& later) {
  Beep = Beep || later.Beep;
  if (!later.AutoRead.empty()) AutoRead = later.AutoRead;
  return *this;
}

bool IsOpen(const TVoc& list, std::uint16_t entry, int slot) {
  return !IsLearnt(list.GetScores(entry)[static_cast<std::size_t>(slot)]);
}

bool HasOpenEntry(const TVoc& list, int slot) {
  for (std::uint16_t n = 1; n <= list.EntryCount; ++n) {
    if (IsOpen(list, n, slot)) return true;
  }
  return false;
}

bool SlotComplete(const TVoc& list, int slot) {
  return progress::AllLearnt(list.LearntCount[static_cast<std::size_t>(slot)], list.EntryCount);
}

// The entry at `after` is tested last: with 5 entries and after = 4 the order is 5, 1, 2, 3, 4, so
// a sole open entry is found again.
std::uint16_t NextOpenAfter(const TVoc& list, int slot, std::uint16_t after) {
  const std::uint16_t n = list.EntryCount;
  std::uint16_t p = after;
  // One round over the list is enough to meet every entry once.
  for (std::uint16_t step = 0; step < n; ++step) {
    p = static_cast<std::uint16_t>(p + 1);
    if (p > n) p = 1;
    if (IsOpen(list, p, slot)) return p;
  }
  return 0;
}

bool NextOpenEntry(const TVoc& list, int slot, SessionState& session, RandomSource& random) {
  std::uint16_t p = 0;
  if (session.OrderMode == WalkOrder::Alphabetical) {
    p = NextOpenAfter(list, slot, session.WalkPosition);
  } else if (HasOpenEntry(list, slot)) {
    // Drawn afresh each time: the draw keeps no memory of earlier questions.
    do {
      p = static_cast<std::uint16_t>(random.Between(1, list.EntryCount));
    } while (!IsOpen(list, p, slot));
  }
  if (p == 0) return false;
  session.CurrentEntry = p;
  session.WalkPosition = p;
  session.CurrentScores = list.GetScores(p);
  session.Current = list.GetEntry(p);
  return true;
}

void SelectOrder(SessionState& session, WalkOrder order) {
  session.OrderMode = order;
  if (order == WalkOrder::Alphabetical) session.WalkPosition = 0;
}

void ResetCountersOnShow(SessionState& session, int entryCount) {
  if (entryCount != session.SessionEntryCount) {
    session.AttemptCount = 0;
    session.CorrectCount = 0;
  }
  session.SessionEntryCount = entryCount;
}

bool ScoreCurrentEntry(TVoc& list, int slot, SessionState& session) {
  if (session.ScoreLocked || session.CurrentEntry == 0) return false;
  // Locked before the score is written, so a second call for the same question adds nothing until
  // the caller clears the lock.
  session.ScoreLocked = true;
  auto& score = session.CurrentScores[static_cast<std::size_t>(slot)];
  score = static_cast<std::uint16_t>(score + 1);
  list.SetScores(session.CurrentEntry, session.CurrentScores);
  return true;
}

CounterView ShowCounters(int learnt, int correct, int attempts, int entryCount) {
  CounterView view;
  view.Learnt = learnt;
  view.Correct = correct;
  // Before the first attempt this divides by 1 and gives 0%. The division truncates: 2 of 3 gives
  // 66%, and a lime height of 33.
  const long long divisor = attempts == 0 ? 1 : attempts;
  view.Percent = static_cast<int>(static_cast<long long>(correct) * 100 / divisor);
  view.PercentText = std::to_string(view.Percent) + "%";
  view.LimeHeight = view.Percent / 2;
  // An empty list counts as complete, since 0 learnt reaches 0 entries.
  view.Complete = learnt >= entryCount;
  return view;
}

int ProgressColumnX(int i, int n) {
  if (n <= 0) return 0;
  const long long num = static_cast<long long>(i) * kProgressSpan;
  long long q = num / n;
  // Compares twice the remainder with n to round without fractions. For n = 298, column 1 lies at
  // 0.5 and goes to 0, column 3 at 1.5 goes to 2; the last column ends at 149.
  const long long twiceRest = 2 * (num % n);
  if (twiceRest > n || (twiceRest == n && q % 2 != 0)) ++q;
  return static_cast<int>(q);
}

int ProgressColumnHeight(std::uint16_t score, int previousHeight) {
  switch (score) {
    case 0: return 0;
    case 1: return 15;
    case 2: return 31;
    case 3: return 47;
    default: return previousHeight;
  }
}

namespace {

template <typename EntryAt>
ProgressPicture Columns(const TVoc& list, int slot, int count, EntryAt entryAt) {
  ProgressPicture picture;
  picture.Background = true;
  picture.Columns.reserve(static_cast<std::size_t>(count));
  int left = 0;
  int height = 0;
  for (int i = 1; i <= count; ++i) {
    const int right = ProgressColumnX(i, count);
    // The height is carried from column to column for scores above 3: scores 1, 4, 2 give 15, 15,
    // 31. A first column with such a score gets 0.
    height = ProgressColumnHeight(list.GetScores(entryAt(i))[static_cast<std::size_t>(slot)], height);
    picture.Columns.push_back({left, right, height});
    // Each column starts where the last one ended, so rounding leaves no gaps, though with many
    // entries some have no width.
    left = right;
  }
  return picture;
}

}  // namespace

ProgressPicture DrawProgress(const TVoc& list, int slot) {
  return Columns(list, slot, list.EntryCount, [](int i) { return static_cast<std::uint16_t>(i); });
}

ProgressPicture DrawProgressOverPool(const TVoc& list, int slot,
                                     const std::vector<std::uint16_t>& pool) {
  if (pool.empty()) return {};
  return Columns(list, slot, static_cast<int>(pool.size()),
                 [&pool](int i) { return pool[static_cast<std::size_t>(i - 1)]; });
}

int TextPointSize(std::size_t length, bool allowTwelve) {
  if (allowTwelve && length < 40) return 12;
  if (length < 70) return 10;
  return 8;
}

AnsiString TrimBlanks(const AnsiString& text) {
  // The cast matters where char is signed: codes from 128 up would be negative there and be
  // trimmed as blanks.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace zelto
