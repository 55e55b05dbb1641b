// What the four scored exercises share: the slots they train, the learnt
// rule, the choice of the next open entry, the scoring step, the counters,
// the progress picture and the text sizes. The exercise sessions build on
// these; the windows only paint what the sessions leave in their screens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "core/exercises/Random.h"
#include "core/store/Progress.h"
#include "core/store/VocClassUnit.h"

namespace zelto {

// The progress slot each exercise trains.
namespace slot {
constexpr int kChoiceForward = 0;  // multiple choice, language 1 -> language 2
constexpr int kChoiceReverse = 1;  // multiple choice, language 2 -> language 1
constexpr int kFlashCard = 2;
constexpr int kSpelling = 3;
constexpr int kWordBox = 4;
}  // namespace slot

// A score from which an entry is learnt and no longer asked.
using progress::kLearntScore;

enum class WalkOrder { Alphabetical, Random };

// One line of the status label; the window gives each its words and colour.
enum class StatusLine {
  Hidden,      // the label is not shown
  Empty,       // shown, no text
  ClickStart,  // "Click START button", navy
  Ok,          // "OK!", green
  TryAgain,    // "Try again", red
};

// The state every exercise window keeps for its session. Kept across
// showings of the window: OrderMode and the counters; the rest is redone at
// every show.
struct SessionState {
  WalkOrder OrderMode = WalkOrder::Random;
  std::uint16_t WalkPosition = 0;  // the entry last chosen; 0 = from the beginning
  std::uint16_t CurrentEntry = 0;  // 0 while no question is on screen
  Scores CurrentScores{};
  WordEntry Current;  // word, transcription and translation the read button speaks
  bool ScoreLocked = false;
  std::int32_t AttemptCount = 0;
  std::int32_t CorrectCount = 0;
  std::int32_t SessionEntryCount = 0;  // entry count when the window was last shown
};

// What the sessions ask of the window besides repainting: a beep, and the
// word that auto read speaks now when the learner has it on (empty: none).
struct Effects {
  bool Beep = false;
  AnsiString AutoRead;

  static Effects Beeping() {
    Effects effects;
    effects.Beep = true;
    return effects;
  }
  Effects& operator+=(const Effects& later);
};

using progress::IsLearnt;
bool IsOpen(const TVoc& list, std::uint16_t entry, int slot);
// Whether some entry 1..EntryCount is still open in the slot, by its scores.
bool HasOpenEntry(const TVoc& list, int slot);
// Whether LearntCount says the slot has no open entry left.
bool SlotComplete(const TVoc& list, int slot);

// The alphabetical walk and the random draw over entries 1..EntryCount.
// Sets CurrentEntry and WalkPosition and reads the entry's scores and texts.
// Returns false, changing nothing, when no entry is open.
bool NextOpenEntry(const TVoc& list, int slot, SessionState& session, RandomSource& random);

// The first open entry after `after` in list order, wrapping round to entry 1
// (0 = start at entry 1); 0 when none is open.
std::uint16_t NextOpenAfter(const TVoc& list, int slot, std::uint16_t after);

// Clicking "A-B-C" restarts the walk at the first open entry; "Rand" keeps it.
void SelectOrder(SessionState& session, WalkOrder order);

// At show: the counters restart only when the entry count differs from the
// one seen at the previous show.
void ResetCountersOnShow(SessionState& session, int entryCount);

// The scoring step, when ScoreLocked is clear: lock, add 1 to the slot of
// CurrentScores and write the five scores back. The caller counts its own
// success counter. Returns whether it scored.
bool ScoreCurrentEntry(TVoc& list, int slot, SessionState& session);

// ---- Counters ---------------------------------------------------------------

constexpr int kEffectBarWidth = 7;
constexpr int kEffectBarHeight = 48;

struct CounterView {
  int Learnt = 0;
  int Correct = 0;
  int Percent = 0;
  std::string PercentText = "0%";
  // Lime rows of the effect bar counted from its bottom, over a red bar.
  // 100 % gives 50, more than the bar holds: the window clips to the bar.
  int LimeHeight = 0;
  bool Complete = false;  // learnt reached the entry count
};

CounterView ShowCounters(int learnt, int correct, int attempts, int entryCount);

// ---- Progress picture ---------------------------------------------------------

constexpr int kProgressWidth = 150;
constexpr int kProgressHeight = 48;
constexpr int kProgressSpan = 149;  // the columns' right edge

// One black rectangle from (Left, 0) to (Right, Height); a height of 0 or a
// zero width paints nothing.
struct ProgressColumn {
  int Left = 0;
  int Right = 0;
  int Height = 0;

  bool operator==(const ProgressColumn&) const = default;
};

// The whole picture as it stands: the purple background (when drawn) with
// one column per entry over it. A picture with no background is left blank.
struct ProgressPicture {
  bool Background = false;
  std::vector<ProgressColumn> Columns;
};

// The right edge of column i of n: i * 149 / n rounded to the nearest
// integer, halves to even.
int ProgressColumnX(int i, int n);
// 0, 15, 31, 47 for scores 0..3; any other score repeats the previous height.
int ProgressColumnHeight(std::uint16_t score, int previousHeight);

// Background and columns for entries 1..EntryCount in the slot.
ProgressPicture DrawProgress(const TVoc& list, int slot);
// The same over a pool of entry numbers; an empty pool draws nothing at all.
ProgressPicture DrawProgressOverPool(const TVoc& list, int slot,
                                     const std::vector<std::uint16_t>& pool);

// ---- Text sizes ---------------------------------------------------------------

// Point size of a question or answer label by its length in characters:
// 8, 10 below 70, and 12 below 40 for the labels that grow that far.
int TextPointSize(std::size_t length, bool allowTwelve);
// Leading and trailing characters of code 32 or less removed.
AnsiString TrimBlanks(const AnsiString& text);

}  // namespace zelto
