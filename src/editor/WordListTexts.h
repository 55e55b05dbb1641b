// The texts of the word list text window. The window speaks English in both
// interface languages.
#pragma once

#include "ui/Texts.h"

namespace zelto {

enum class WordListText {
  CaptionPrefix,
  LoadButton,
  SaveButton,
  AddButton,
  ChangeFontButton,
  CloseButton,
  SaveHint,
  ChangeFontHint,
  FileFilter,
  CharactersReplaced,
  NotSaved,
  NotLoaded,
  // Other trainers' files.
  OutsideOpenFilter,
  KvtmlFilter,
  CsvFilter,
  TsvFilter,
  EntriesLeftOut,
  TextsCut,
  CommentsLeftOut,
  Count
};

const BiText& TextOf(WordListText id);

}  // namespace zelto
