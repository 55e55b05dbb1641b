// The texts of the analyzer window, in both interface languages. The fixed
// English captions and hints, and the Russian-only font hint, have one form.
#pragma once

#include "ui/Texts.h"

namespace zelto {

enum class AnalyzerText {
  Title,
  TitleLoadedPrefix,
  // Captions that follow the interface language.
  Symbols,
  WordsTotal,
  SortWordList,
  WordList,
  Mask,
  Words,  // also the fixed "words" beside the two counts
  FindPhrases,
  Rank,
  LoadText,
  CreateWordList,
  ApplyMask,
  CutWordList,
  Translate,
  AddToExercise,
  SaveWordList,
  BackToMainWindow,
  // Fixed captions.
  AToZ,
  Font,
  Index,
  AddDelete,
  Arrows,
  // Hints.
  FontHint,
  MemoHint,
  LoadHint,
  CreateHint,
  ApplyMaskHint,
  CutHint,
  TranslateHint,
  AddHint,
  SaveHint,
  // The double-click hints above the two lists.
  AddModeHint,
  DeleteModeHint,
  MaskListHint,
  // The file dialogs' filter.
  TextFilter,
  // For assistive technology.
  ProgressName,
  Count
};

const BiText& TextOf(AnalyzerText id);

}  // namespace zelto
