/*
 * Lays out the flash card window and forwards its two answer buttons to session_. Image31 serves
 * several steps, and the session's phase decides what a press means; Image18 can be used only once
 * the word is revealed. Each press goes to the session and its result to Render. RenderSession
 * fills in the card texts, while ShowStart adapts both buttons to the phase.
 */
#include "exercises/Training2Unit.h"

#include "context/AppContext.h"
#include "platform/FontRegistry.h"
#include "platform/QtText.h"
#include "platform/speech/SpeakingRoutine.h"

namespace zelto {

namespace {
const QRect kCardPanel(20, 104, 610, 160);
}  // namespace

// Needs an active word list, since the pointer is dereferenced. session_ is built after the base
// because it takes the base's random_.
TTraining2Form::TTraining2Form(AppContext& context)
    : CountedExerciseForm(context, {"Training2Form", "Label20", Fixed(ExerciseText::BackToMainWindow),
                                    RestoreTarget::Training2, true, VoiceReport::OneMessage}),
      session_(*context.ActiveWordList, random_) {
  Image1->AddPanel(kCardPanel);

  BuildOrder("Image19", "Image20", QPoint(184, 36));
  BuildCompletion(QRect(20, 36, 425, 64), true);

  Label31 = MakeLabel(this, "Label31", {}, QRect(30, 110, 548, 32), theme::kMaroon, WordFont({}, 12, true));
  Label5 = MakeLabel(this, "Label5", {}, QRect(30, 144, 560, 16), theme::kGray, theme::InterfaceFont(11));
  Label32 = MakeLabel(this, "Label32", {}, QRect(30, 166, 548, 32), theme::kNavy, WordFont({}, 12, true));
  Label33 = MakeLabel(this, "Label33", {}, QRect(30, 200, 548, 30), theme::kGray,
                      WordFont(kPhoneticFontFamily, 12, false));
  Label19 = MakeLabel(this, "Label19", {}, QRect(380, 240, 240, 18), theme::kNavy, theme::InterfaceFont(12, true),
                      Qt::AlignRight | Qt::AlignVCenter);
  Image21 = AddAnswerPicture("Image21", QRect(586, 112, 35, 36), true);

  // The caption given here is replaced in ShowTexts, and ShowStart sets whether the button can be
  // pressed.
  Image18 = AddCommandButton({"Image18", "Image17", "Label2", "Image16"}, QRect(24, 268, 118, 24),
                             Fixed(ExerciseText::IKnow));
  connect(Image18, &PictureButton::activated, this, [this] { Image18MouseUp(); });
  connect(Image31, &PictureButton::activated, this, [this] { Image31MouseUp(); });

  Image2 = AddReadButton({"Image2", "Image2Pressed", "Label3", "Image9"}, QRect(150, 296, 62, 24),
                         Fixed(ExerciseText::ReadWordHint));
  BuildReadingBoxes(QPoint(226, 299), Fixed(ExerciseText::ChangeFontStileRussian), false);
  SetScreenControls(Label5, Label19, Image21);
}

void TTraining2Form::ShowTexts() {
  CountedExerciseForm::ShowTexts();
  Label5->setText(Text(ExerciseText::RecallWord));
  Image18->SetCaption(Text(ExerciseText::IKnow));
}

// The card shows a translation and so uses Font2; the revealed word uses Font1. The transcription
// follows the word's point size but keeps the phonetic font and ignores the bold box.
void TTraining2Form::ApplyFonts() {
  const MainFields& main = ctx_.Main;
  const auto& screen = session_.Screen();
  const bool bold = CheckBox2->isChecked();
  Label31->setFont(WordFont(main.Font2, screen.CardPointSize, bold));
  Label32->setFont(WordFont(main.Font1, screen.WordPointSize, bold));
  Label33->setFont(WordFont(kPhoneticFontFamily, screen.WordPointSize, false));
}

void TTraining2Form::RenderSession() {
  const auto& screen = session_.Screen();
  Label31->setText(FromAnsi(screen.Card));
  Label32->setText(FromAnsi(screen.Word));
  Label33->setText(FromAnsi(screen.Transcription));
}

void TTraining2Form::ShowStart(const SessionScreen& common) {
  // The base goes first so that the captions set below have the last word. In phases other than
  // Asked and Revealed, Image31 stays as the base left it.
  ExerciseForm::ShowStart(common);
  const auto& screen = session_.Screen();
  if (screen.Phase == FlashCardPhase::Asked) Image31->SetCaption(Fixed(ExerciseText::Show));
  if (screen.Phase == FlashCardPhase::Revealed) {
    Image31->SetCaption(Text(ExerciseText::IDoNotKnow));
    Image31->SetCaptionColour(theme::kYellow);
  }
  // Knowing the word can be claimed only after seeing it, so in every other phase the button is
  // disabled and its caption grey.
  const bool revealed = screen.Phase == FlashCardPhase::Revealed;
  Image18->SetEnabled(revealed);
  Image18->SetCaptionColour(revealed ? theme::kYellow : theme::kGray);
}

// One handler covers every meaning of the button: PressMain takes no argument, so the session must
// tell them apart by its own phase, not by the caption.
void TTraining2Form::Image31MouseUp() { Render(session_.PressMain()); }

void TTraining2Form::Image18MouseUp() { Render(session_.PressIKnow()); }

}  // namespace zelto
