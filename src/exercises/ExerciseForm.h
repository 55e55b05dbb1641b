// What the exercise windows share: the frame and its chrome (minimise to
// the icon bar, close the program, back to the main window), the shared
// window position, and the whole cycle of a session on screen: showing the
// window afresh, the START/NEXT button, the order choice, reading aloud,
// the font box, the status line, the instruction, the right-answer picture,
// the progress picture and the completion panel. Each window adds its own
// controls and paints its session's own screen onto them.
#pragma once

#include <QCheckBox>
#include <QString>

#include "shell/ModeForm.h"
#include "context/WindowIds.h"
#include "ui/Widgets.h"
#include "core/exercises/ExerciseSession.h"
#include "core/exercises/Random.h"
#include "exercises/ExerciseWidgets.h"
#include "exercises/ExercisesTexts.h"

namespace zelto {

class AppContext;
enum class VoiceReport;

struct ExerciseSetup {
  QString formName;           // object name of the window
  QString mainCaptionName;    // the "main" button's caption label
  QString mainHint;           // "Back to main window" or "Back to main"
  RestoreTarget restoreTarget;  // what the icon bar restores
  bool writesPositionOnHide;  // every window but the word box
  VoiceReport report;         // how the read button says "no voice"
};

class ExerciseForm : public ModeForm {
  Q_OBJECT

 public:
  ExerciseForm(AppContext& context, const ExerciseSetup& setup);

  // The window's session; each window names its own kind.
  virtual ExerciseSession& Session() = 0;

  PictureButton* Image31;  // START/NEXT (picture Image29, pressed Image30, caption Label10)
  ClickLabel* Label8;      // "A-B-C"
  ClickLabel* Label9;      // "Rand"
  QCheckBox* CheckBox1;    // auto read
  QCheckBox* CheckBox2;    // bold texts
  PictureImage* Image6;    // completion panel
  QLabel* Label3b;         // completion text

  QLabel* Label10() const { return Image31->Caption(); }
  PictureButton* ReadButton() const { return readButton_; }

  void Label8Click(WalkOrder order);
  void CheckBox2Click() { ApplyFonts(); }

 protected:
  // At show: the frame and title, the texts, the session afresh (its
  // generator reseeded), the reading controls and the whole screen.
  void FormShow() override;
  // The texts set at every show, in the interface language.
  virtual void ShowTexts();
  // The window's fonts: by the session's texts and the font box.
  virtual void ApplyFonts() = 0;
  // The window's own controls from its session's screen.
  virtual void RenderSession() = 0;
  // START/NEXT: enabled lime, disabled grey.
  virtual void ShowStart(const SessionScreen& screen);
  virtual bool StatusShown(const SessionScreen& screen) const { return screen.Status != StatusLine::Hidden; }
  // The counters and the progress picture.
  virtual void ShowCounters(const SessionScreen& screen);

  // Paints the whole screen after a move of the session; beeps when asked.
  void Render(const Effects& effects);
  void Speak(const AnsiString& word);
  void SpeakIfAutoRead(const Effects& effects);
  void Beep();
  // A text in the interface language.
  QString Text(ExerciseText id) const;

  PictureImage* AddMarker(const QString& name, const QPoint& at);
  PictureImage* AddAnswerPicture(const QString& name, const QRect& rect, bool right);
  // The read button: speaks the session's word.
  PictureButton* AddReadButton(const ButtonNames& names, const QRect& picture, const QString& hint);
  // The order labels with their markers and title, top-left at `at`.
  void BuildOrder(const QString& alphabeticalMarker, const QString& randomMarker, const QPoint& at);
  void ShowOrder(WalkOrder order);
  // The completion panel over the window's top band.
  void BuildCompletion(const QRect& rect, bool withSecondLine);
  void ShowCompletion(bool shown);
  // The auto read and font style boxes with their captions at `at`.
  void BuildReadingBoxes(const QPoint& at, const QString& fontHint, bool withAutoRead);
  // The controls every screen has, which Render paints: set by the window.
  void SetScreenControls(QLabel* instruction, QLabel* status, PictureImage* rightPicture, ProgressView* progress);

  SeededRandom random_;
  PictureImage* alphabeticalMarker_ = nullptr;
  PictureImage* randomMarker_ = nullptr;
  QLabel* Label3c = nullptr;
  QLabel* autoCaption_ = nullptr;
  PictureButton* readButton_ = nullptr;

 private:
  // Opens the selected voice, sends the rate, and enables the reading
  // controls when a voice is selected.
  void PrepareSpeech();

  VoiceReport report_;
  QLabel* instruction_ = nullptr;
  QLabel* statusLine_ = nullptr;
  PictureImage* rightPicture_ = nullptr;
  ProgressView* progress_ = nullptr;
};

// An exercise window with the counter band ("Learnt", "Correct",
// "Complete", the effect bar and the progress picture) and the entry count
// in its title bar.
class CountedExerciseForm : public ExerciseForm {
  Q_OBJECT

 public:
  CountedExerciseForm(AppContext& context, const ExerciseSetup& setup);

  QLabel* Label18;  // entry count
  CounterBand Counters;
  QLabel*& Label12 = Counters.Learnt;
  QLabel*& Label13 = Counters.Correct;
  QLabel*& Label15 = Counters.Complete;
  EffectBar*& Image15 = Counters.Bar;
  ProgressView*& Progress = Counters.Progress;

 protected:
  void ShowTexts() override;
  void ShowCounters(const SessionScreen& screen) override;
  void SetScreenControls(QLabel* instruction, QLabel* status, PictureImage* rightPicture) {
    ExerciseForm::SetScreenControls(instruction, status, rightPicture, Counters.Progress);
  }
};

// The fonts of a window's texts: a face name, a point size and bold.
QFont WordFont(const QString& family, int pointSize, bool bold);

}  // namespace zelto
