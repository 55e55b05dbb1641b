// The flash card: a translation is shown, the learner recalls the word,
// reveals it with SHOW and says whether he knew it.
#pragma once

#include "exercises/ExerciseForm.h"
#include "exercises/ExerciseWidgets.h"
#include "core/exercises/FlashCard.h"
#include "context/WindowIds.h"

namespace zelto {

class TTraining2Form : public CountedExerciseForm {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Training2;

  explicit TTraining2Form(AppContext& context);

  FlashCardSession& Session() override { return session_; }

  QLabel* Label31;  // the card: a translation
  QLabel* Label5;   // instruction
  QLabel* Label32;  // the revealed word
  QLabel* Label33;  // its transcription
  QLabel* Label19;  // status
  PictureImage* Image21;  // right answer
  PictureButton* Image18;  // "I know" (picture Image16, pressed Image17, caption Label2)
  PictureButton* Image2;  // read (picture Image9, caption Label3)

  void Image31MouseUp();
  void Image18MouseUp();

 protected:
  void ShowTexts() override;
  void ApplyFonts() override;
  void RenderSession() override;
  // START, SHOW or "I do not know" by the phase, and "I know" with it.
  void ShowStart(const SessionScreen& screen) override;

 private:

  FlashCardSession session_;
};

}  // namespace zelto
