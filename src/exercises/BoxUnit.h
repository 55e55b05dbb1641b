// The word box: the translation of a word and its letters as shuffled cubes;
// the learner clicks the cubes in order to compose the word in the row
// below. Only words that fit one row of cubes are asked.
#pragma once

#include "exercises/CubeRow.h"
#include "exercises/ExerciseForm.h"
#include "exercises/ExerciseWidgets.h"
#include "core/exercises/WordBox.h"
#include "context/WindowIds.h"

namespace zelto {

class TBoxForm : public ExerciseForm {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Box;

  explicit TBoxForm(AppContext& context);

  WordBoxSession& Session() override { return session_; }

  QLabel* Label31;  // the translation
  QLabel* Label32;  // instruction
  CubeRow* Image101;  // SourceRow: the shuffled letters
  CubeRow* Image102;  // AnswerRow: the composed word
  CubeRow* SourceRow() const { return Image101; }
  CubeRow* AnswerRow() const { return Image102; }
  QLabel* Label5;   // the word, once a hint was asked
  QLabel* Label3;   // status
  PictureImage* Image2;  // right answer
  QLabel* Label13;  // words total
  QLabel* Label15;  // words done
  ProgressView* Image20;
  PictureButton* Image10;  // hint (picture Image9, caption Label6)
  PictureButton* Image16;  // read (picture Image15, caption Label7)

  void Image31MouseDown();
  void Image31MouseUp();
  void Image101MouseDown(int x);
  void Image101MouseMove(int x);
  void Image102MouseDown(int x);
  void Image102MouseMove(int x);
  void Image1MouseMove();
  void Image10MouseUp();

 protected:
  void ShowTexts() override;
  void ApplyFonts() override;
  void RenderSession() override;
  // A window that opens complete shows its disabled START black.
  void ShowStart(const SessionScreen& screen) override;
  // ... and does not ask for a START it has disabled.
  bool StatusShown(const SessionScreen& screen) const override;

 private:
  void ShowCursor(CubeRow* row, int x);

  WordBoxSession session_;
};

}  // namespace zelto
