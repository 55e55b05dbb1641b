// The spelling drill: a translation is shown and the learner types the word
// into the answer box, which is checked at every change. "Get a hint" shows
// the word; "Spell check" beeps at the first letter that goes wrong.
#pragma once

#include <QLineEdit>

#include "exercises/ExerciseForm.h"
#include "exercises/ExerciseWidgets.h"
#include "core/exercises/Spelling.h"
#include "context/WindowIds.h"

namespace zelto {

class CodePageValidator;
class HintDisplayTime;

class TSpellingForm : public CountedExerciseForm {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Spelling;

  explicit TSpellingForm(AppContext& context);

  SpellingSession& Session() override { return session_; }
  // How long the program's hints stay, once the spell check switch was
  // hovered; -1 before.
  int HintTime() const;

  QLabel* Label31;  // the translation
  QLabel* Label32;  // the word, when shown
  QLabel* Label33;  // its transcription
  QLabel* Label19;  // instruction above the answer box
  QLineEdit* Edit4;  // the answer box
  QLabel* Label3;   // status
  PictureImage* Image20;  // right answer
  ClickLabel* Label6;     // "Get a hint"
  ClickLabel* Label7;     // "Spell check"
  PictureImage* Image16;  // marker of the hint
  PictureImage* Image17;  // marker of the spell check
  PictureButton* Image2;  // read (picture Image7, caption Label5)

  void Image31MouseUp();
  void Edit4Change();
  void Edit4KeyPress();
  void Label6Click();
  void Label7Click();
  void Label7MouseMove();

 protected:
  void ShowTexts() override;
  void ApplyFonts() override;
  void RenderSession() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:

  SpellingSession session_;
  CodePageValidator* validator_;
  HintDisplayTime* hintTime_;
};

}  // namespace zelto
