// The multiple-choice exercise: a word (or its translation) and up to seven
// translations (or words) to choose from, in both directions.
#pragma once

#include <QLineEdit>
#include <QListWidget>

#include "exercises/ExerciseForm.h"
#include "exercises/ExerciseWidgets.h"
#include "core/exercises/MultipleChoice.h"
#include "context/WindowIds.h"

namespace zelto {

class TTraining1Form : public CountedExerciseForm {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Training1;

  explicit TTraining1Form(AppContext& context);

  MultipleChoiceSession& Session() override { return session_; }

  QLabel* Label31;  // question
  QListWidget* ListBox1;  // choices
  QLabel* Label32;  // the clicked choice's entry
  QLabel* Label33;  // its transcription
  QLabel* Label5;   // instruction
  QLabel* Label19;  // status
  PictureImage* Image20;  // right answer
  PictureImage* Image16;  // wrong answer
  ClickLabel* Label6;  // direction 0
  ClickLabel* Label7;  // direction 1
  PictureImage* Image17;  // marker of direction 0
  PictureImage* Image21;  // marker of direction 1
  PictureButton* Image9;  // read
  QLineEdit* Edit1;       // takes the focus so the list shows none

  void Image31MouseUp();
  void ListBox1Click(int position);
  void Label6Click(int direction);

 protected:
  void FormShow() override;
  void ShowTexts() override;
  void ApplyFonts() override;
  void RenderSession() override;

 private:

  MultipleChoiceSession session_;
};

}  // namespace zelto
