// The texts of the vocabulary window and its two dialogs. The dialogs and
// most captions and hints read the same in both interface languages; the
// five command captions change with the language, and so does their left
// edge.
#pragma once

#include "ui/Texts.h"

namespace zelto {

enum class VocabularyText {
  // Command captions that follow the interface language.
  Create,
  Open,
  Insert,
  Delete,
  Read,
  // Fixed captions.
  Close,
  Minimise,
  CloseProgram,
  Capture,
  Sound,
  OnTop,
  Translation,
  // Hints.
  CreateHint,
  OpenHint,
  InsertHint,
  DeleteHint,
  ReadHint,
  CloseHint,
  MinimiseHint,
  CloseProgramHint,
  CaptureHint,
  SoundHint,
  ShowHideMainHint,
  SelectAVoice,
  // Before a table that is no copy of its file replaces that file, or is
  // saved where only the file's backup holds entries.
  ReplaceAfterFailedLoad,
  ReplaceBackupAfterFailedLoad,
  // The open dialog and its results.
  OpenFilter,
  ReplacedCharacters,
  ReplaceVocabulary,
  // Other trainers' files.
  OutsideFilter,
  EntriesLeftOut,
  TextsCut,
  CommentsLeftOut,
  // The new vocabulary dialog.
  NewVocCaption,
  NewVocNameLabel,
  NewVocKeepLabel,
  CreateButton,
  CancelButton,
  // The import dialog.
  AddTextCaption,
  PleaseWait,
  AddToDictionary,
  AddToVocabulary,
  NewVocabularyWillBeCreated,
  OkButton,
  Count
};

const BiText& TextOf(VocabularyText id);

}  // namespace zelto
