// The texts of the word list editor, in both interface languages. The
// command captions carry their left edge per language, which keeps each
// caption inside its button whatever its length.
#pragma once

#include "ui/Texts.h"

namespace zelto {

enum class EditorText {
  TitlePrefix,
  Word,
  Pronunciation,
  Interpretation,
  AddTo,
  Vocab,
  Insert,
  Add,
  Read,
  ReadWord,
  ReadList,
  Stop,
  Exercise,
  Import,
  Export,
  Delete,
  Records,
  AutoKb,
  Main,
  InsertHint,
  AddHint,
  ReadWordHint,
  ReadListHint,
  ImportHint,
  ExportHint,
  DeleteHint,
  MainHint,
  MinimiseHint,
  CloseHint,
  AutoAddHint,
  AutoKeyboardHint,
  Backspace,
  Space,
  Count
};

const BiText& TextOf(EditorText id);

}  // namespace zelto
