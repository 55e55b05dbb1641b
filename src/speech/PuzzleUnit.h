// The reader: a whole text, loaded from a file or typed, read aloud by the
// selected voice, with pause, resume and stop.
#pragma once

#include <QPlainTextEdit>

#include "shell/ModeForm.h"
#include "context/WindowIds.h"

namespace zelto {

class TPuzzleForm : public ModeForm {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Puzzle;

  explicit TPuzzleForm(AppContext& context);

  QPlainTextEdit* Memo1;
  PictureButton* Image8;   // Load Text
  PictureButton* Image2;   // Read
  PictureButton* Image16;  // pause / resume
  PictureButton* Image31;  // Stop

  bool ReaderActive = false;   // a text was handed to the engine and not stopped
  bool ReaderPlaying = false;  // the engine is playing, not paused

  void Image8MouseUp();
  void Image2MouseUp();
  void Image16MouseUp();
  void Image31MouseUp();

 protected:
  void FormShow() override;
  void BeforeLeaving() override;

 private:
  void SetButton(PictureButton* button, bool enabled);
};

}  // namespace zelto
