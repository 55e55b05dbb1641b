// The flash card: a translation is shown, the learner recalls the word,
// reveals it with SHOW and says whether he knew it.
#pragma once

#include "exercises/ExerciseForm.h"
#include "exercises/ExerciseWidgets.h"
#include "core/exercises/FlashCard.h"
#include "context/WindowIds.h"

namespace zelto {

class TTraining2Form : public ExerciseForm {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Training2;

  explicit TTraining2Form(AppContext& context);

  FlashCardSession& Session() { return session_; }

  QLabel* Label31;  // the card: a translation
  QLabel* Label5;   // instruction
  QLabel* Label32;  // the revealed word
  QLabel* Label33;  // its transcription
  QLabel* Label19;  // status
  QLabel* Label18;  // entry count
  PictureImage* Image21;  // right answer
  PictureButton* Image18;  // "I know" (picture Image16, pressed Image17, caption Label2)
  CounterBand Counters;
  QLabel*& Label12 = Counters.Learnt;
  QLabel*& Label13 = Counters.Correct;
  QLabel*& Label15 = Counters.Complete;
  EffectBar*& Image15 = Counters.Bar;
  ProgressView*& Progress = Counters.Progress;
  PictureButton* Image2;  // read (picture Image9, caption Label3)

  void Image31MouseUp();
  void Image18MouseUp();
  void Label8Click(WalkOrder order);
  void Image2MouseUp();
  void CheckBox2Click();

 protected:
  void FormShow() override;

 private:
  void Render(const Effects& effects);
  void ApplyFonts();

  FlashCardSession session_;
};

}  // namespace zelto
