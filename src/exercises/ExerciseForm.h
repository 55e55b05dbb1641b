// What the four exercise windows share: the frame and its chrome (minimise
// to the icon bar, close the program, back to the main window), the shared
// window position, the START/NEXT button, the order choice, reading aloud,
// fonts and the completion panel. Each window adds its own controls and maps
// its session's screen onto them.
#pragma once

#include <QCheckBox>
#include <QString>

#include "shell/ModeForm.h"
#include "context/WindowIds.h"
#include "ui/Widgets.h"
#include "core/exercises/Random.h"
#include "core/exercises/SessionRules.h"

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

  PictureButton* Image31;  // START/NEXT (picture Image29, pressed Image30, caption Label10)
  ClickLabel* Label8;      // "A-B-C"
  ClickLabel* Label9;      // "Rand"
  QCheckBox* CheckBox1;    // auto read
  QCheckBox* CheckBox2;    // bold texts
  PictureImage* Image6;    // completion panel
  QLabel* Label3b;         // completion text

  QLabel* Label10() const { return Image31->Caption(); }

 protected:
  // At show: the shared position and the title "Zelto - " + the list's name.
  void ShowListFrame(const QString& listName);
  // At show: opens the selected voice, sends the rate, and enables the
  // reading controls when a voice is selected.
  void PrepareSpeech(PictureButton* readButton);
  void Speak(const AnsiString& word);
  void SpeakIfAutoRead(const Effects& effects);
  void Beep();

  PictureImage* AddMarker(const QString& name, const QPoint& at);
  PictureImage* AddAnswerPicture(const QString& name, const QRect& rect, bool right);
  // The order labels with their markers and title, top-left at `at`.
  void BuildOrder(const QString& alphabeticalMarker, const QString& randomMarker, const QPoint& at);
  void ShowOrder(WalkOrder order);
  // The completion panel over the window's top band.
  void BuildCompletion(const QRect& rect, bool withSecondLine);
  void ShowCompletion(bool shown);
  void SetCompletionCaptions();
  void SetStartEnabled(bool enabled, bool captionNext);
  // The auto read and font style boxes with their captions at `at`.
  void BuildReadingBoxes(const QPoint& at, const QString& fontHint, bool withAutoRead);

  SeededRandom random_;
  PictureImage* alphabeticalMarker_ = nullptr;
  PictureImage* randomMarker_ = nullptr;
  QLabel* Label3c = nullptr;
  QLabel* autoCaption_ = nullptr;
  PictureButton* readButton_ = nullptr;

 private:
  VoiceReport report_;
};

// The fonts of a window's texts: a face name, a point size and bold.
QFont WordFont(const QString& family, int pointSize, bool bold);

}  // namespace zelto
