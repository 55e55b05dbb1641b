// The texts of the analyzer window, in both interface languages. The fixed
// English captions and hints, and the Russian-only font hint, have one form;
// the messages that count have a form for each kind of count.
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
  // What the window tells about characters read as "?", a mask file it
  // could not read and a list cut to its capacity.
  TextCharactersReplaced,
  MaskCharactersReplaced,
  MaskUnreadable,
  EntriesLeftOut,
  // For assistive technology.
  ProgressName,
  Count
};

const BiText& TextOf(AnalyzerText id);

}  // namespace zelto
