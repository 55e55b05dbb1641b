// The texts of the exercise windows, in both interface languages. Texts the
// windows show the same in both languages (the fixed English captions and
// hints, a Russian-only hint) have one form.
#pragma once

#include "ui/Texts.h"

namespace zelto {

enum class ExerciseText {
  // Every exercise window.
  TitlePrefix,
  Congratulations,
  AvailableAgain,
  Learnt,
  Correct,
  Complete,
  Records,
  Order,
  Alphabetical,
  AlphabeticalHint,
  Random,
  RandomHint,
  Auto,
  AutoReadHint,
  Font,
  ChangeFontStile,
  ChangeFontStileRussian,
  Start,
  Next,
  Read,
  ReadWordHint,
  ClickStart,
  Ok,
  TryAgain,
  BackToMainWindow,
  BackToMain,
  // Multiple choice.
  Direction,
  DirectionHint,
  SelectInterpretation,
  // Flash card.
  RecallWord,
  IKnow,
  IDoNotKnow,
  Show,
  // Spelling.
  Help,
  GetAHint,
  SpellCheck,
  HintModeHint,
  SpellCheckHint,
  TypeWordHere,
  ReadTheWordHint,
  // Word box.
  ComposeWord,
  WordsTotal,
  WordsDone,
  Progress,
  HintButton,
  LettersRow,
  WordRow,
  CubeUnused,
  CubeUsed,
  BlankCube,
  Count
};

const BiText& TextOf(ExerciseText id);


}  // namespace zelto
