// The word box: the translation of an open entry and the letters of its word
// as shuffled cubes in an upper row; clicking cubes moves them in order to a
// lower row until it spells the word. Only words that fit one row of cubes
// are asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/exercises/ExerciseSession.h"

namespace zelto {

// ---- Cube geometry ----------------------------------------------------------

constexpr int kCubePitch = 24;     // cube i starts at 24 * i
constexpr int kCubeSize = 23;      // yellow square with a red border
constexpr int kCubeRowWidth = 575;  // 24 cubes, the last ending at 575
constexpr int kCubeRowHeight = 24;
constexpr int kCubeFontPoints = 14;
constexpr int kCubeLetterTop = 1;
constexpr std::size_t kMaxBoxWordLength = 24;  // longer words stay out of the pool

struct CubeRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  bool operator==(const CubeRect&) const = default;
};

// Cube i (from 0): the square from (24 i, 0) to (24 i + 23, 23).
CubeRect CubeAt(int i);
// Where the letter of a cube starts inside it: narrow and wide capitals are
// moved so that they sit in the middle.
int CubeLetterOffset(char letter);
// The 0-based cube under x in a row of `cubes` cubes, or -1 beside them.
int CubeIndexAt(int x, std::size_t cubes);
// The hand cursor shows over the cubes of a row, the default one elsewhere.
bool HandCursorAt(int x, std::size_t cubes);

// ---- The session --------------------------------------------------------------

struct WordBoxState {
  // WalkPosition is the 1-based pool position of the word last chosen;
  // Current the entry asked. The session's attempt and success counters
  // stay unused: the window counts words.
  SessionState Session;
  std::vector<std::uint16_t> BoxPool;  // entry numbers of the short words, in list order
  AnsiString Word;  // upper-cased once the cubes are shuffled
  AnsiString RemainingLetters;  // upper row, left to right
  AnsiString ComposedLetters;   // lower row, left to right
  std::int32_t DoneCount = 0;    // pool entries learnt in slot 4
  std::int32_t SolvedCount = 0;  // words composed since the window was shown
};

// Status in Label3, the instruction in Label32, the right answer's picture
// Image2; no counter band.
struct WordBoxScreen : SessionScreen {
  WordBoxScreen() { Status = StatusLine::ClickStart; }
  AnsiString Translation;  // Label31
  AnsiString Hint;         // Label5: the word once a hint was asked
  int WordsTotal = 0;  // Label13: the pool size
  int WordsDone = 0;   // Label15
};

class WordBoxSession : public SessionOf<WordBoxState, WordBoxScreen> {
 public:
  WordBoxSession(TVoc& list, RandomSource& random);

  int PoolSize() const { return static_cast<int>(state_.BoxPool.size()); }
  // What read and auto read speak: the word in lower case.
  AnsiString SpokenWord() const override;

  Effects Show() override;
  // START/NEXT pressed and released.
  Effects PressStart();
  // A click at x on the upper row moves that cube to the end of the lower
  // row; the word may then be solved.
  Effects ClickSourceRow(int x);
  // A click at x on the lower row takes that cube back to the end of the
  // upper row.
  void ClickAnswerRow(int x);
  // "Get a hint": the word is shown and can earn no score.
  void ShowHint();

  void BuildPool();
  void NextWord();
  void ShuffleLetters();

 private:
  Effects Solved();
  int LearntInPool() const;
  void EnterCompletion();
};

}  // namespace zelto
