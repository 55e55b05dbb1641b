/*
 * Connects the answer box to a spelling session. Typing, Enter and START go to session_, and the
 * effects that come back are painted by the inherited Render, which calls ApplyFonts and
 * RenderSession here. The session's AnswerText is what the box is compared with in both
 * directions: RenderSession writes to the box only when they differ, and Edit4Change passes on
 * only a text that differs, so painting is not taken for typing.
 */
#include "exercises/SpellingUnit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "context/AppContext.h"
#include "ui/CodePageValidator.h"
#include "platform/FontRegistry.h"
#include "exercises/HintDisplayTime.h"
#include "platform/QtText.h"
#include "platform/speech/SpeakingRoutine.h"

namespace zelto {

namespace {

const QRect kQuestionPanel(20, 104, 610, 188);
// The white frame the answer box sits in, a little larger than the box.
const QRect kAnswerFrame(28, 208, 593, 30);
// Lies inside kAnswerFrame with 5 pixels free at the left and right and 3 above and below; change
// the two together.
const QRect kAnswerBox(33, 211, 583, 24);
// A box that takes no typing says so: grey text on a shaded face.
const QColor kDisabledBox(0xe6, 0xea, 0xf2);
constexpr int kHintDisplayTime = 6000;

void PaintAnswerFrame(QPainter& p) {
  // The pen and brush are restored at the end, so that whatever is painted next with this painter
  // is not affected.
  p.save();
  p.setPen(QColor(0x0b, 0x18, 0x36));
  p.setBrush(Qt::white);
  // The outline is drawn one pixel larger than the rectangle, so the rectangle is made one smaller
  // to fill exactly 593 × 30.
  p.drawRect(kAnswerFrame.adjusted(0, 0, -1, -1));
  p.setPen(QColor(0x9d, 0xb0, 0xd6));
  p.drawLine(kAnswerFrame.left() + 1, kAnswerFrame.top() + 1, kAnswerFrame.right() - 1, kAnswerFrame.top() + 1);
  p.restore();
}

}  // namespace

// The active word list is dereferenced here, so one must be set before the window is created.
// random_ belongs to a base class and thus exists before session_ is given it.
TSpellingForm::TSpellingForm(AppContext& context)
    : CountedExerciseForm(context, {"SpellingForm", "Label2", Fixed(ExerciseText::BackToMain), RestoreTarget::Spelling,
                                    true, VoiceReport::OneMessage}),
      session_(*context.ActiveWordList, random_) {
  Image1->AddPanel(kQuestionPanel);
  Image1->AddDecoration(PaintAnswerFrame);
  // Owned by the window. It changes no hint until the mouse first moves over Label7.
  hintTime_ = new HintDisplayTime(this);

  // The two switches under "Help".
  MakeLabel(this, "HelpTitle", Fixed(ExerciseText::Help), QRect(40, 36, 120, 16), theme::kSilver,
            theme::InterfaceFont(11, true));
  Image16 = AddMarker("Image16", QPoint(26, 58));
  Label6 = new ClickLabel(this, "Label6", Fixed(ExerciseText::GetAHint), QRect(42, 55, 136, 18), theme::kWhite,
                          theme::InterfaceFont(12, true));
  Label6->setToolTip(Fixed(ExerciseText::HintModeHint));
  Image17 = AddMarker("Image17", QPoint(26, 79));
  Label7 = new ClickLabel(this, "Label7", Fixed(ExerciseText::SpellCheck), QRect(42, 76, 136, 18), theme::kWhite,
                          theme::InterfaceFont(12, true));
  Label7->setToolTip(Fixed(ExerciseText::SpellCheckHint));
  connect(Label6, &ClickLabel::clicked, this, [this] { Label6Click(); });
  connect(Label7, &ClickLabel::clicked, this, [this] { Label7Click(); });
  connect(Label7, &ClickLabel::mouseMoved, this, [this] { Label7MouseMove(); });

  BuildOrder("Image18", "Image19", QPoint(184, 36));
  BuildCompletion(QRect(20, 36, 425, 64), true);

  Label31 = MakeLabel(this, "Label31", {}, QRect(30, 110, 548, 26), theme::kMaroon, WordFont({}, 12, true));
  Label32 = MakeLabel(this, "Label32", {}, QRect(30, 138, 548, 24), theme::kGray, WordFont({}, 12, false));
  Label33 = MakeLabel(this, "Label33", {}, QRect(30, 162, 548, 24), theme::kGray,
                      WordFont(kPhoneticFontFamily, 12, false));
  Label19 = MakeLabel(this, "Label19", {}, QRect(30, 190, 420, 16), theme::kGray, theme::InterfaceFont(11));

  Edit4 = new QLineEdit(this);
  Edit4->setObjectName("Edit4");
  Edit4->setGeometry(kAnswerBox);
  Edit4->setFrame(false);
  Edit4->setMaxLength(static_cast<int>(kAnswerMaxLength));
  Edit4->setAutoFillBackground(true);
  QPalette palette = Edit4->palette();
  palette.setColor(QPalette::Base, Qt::white);
  // The disabled look is set once here; RenderSession recolours just the active and inactive text
  // and so leaves it in place.
  palette.setColor(QPalette::Disabled, QPalette::Base, kDisabledBox);
  palette.setColor(QPalette::Disabled, QPalette::Text, theme::kGray);
  Edit4->setPalette(palette);
  validator_ = new CodePageValidator(Edit4);
  Edit4->setValidator(validator_);
  connect(validator_, &CodePageValidator::refused, this, [this] { Beep(); });
  // textChanged also fires when code sets the text, which is why RenderSession blocks signals
  // around its setText.
  connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
  // The filter sees key presses before the box does, which lets eventFilter take Enter away from
  // it.
  Edit4->installEventFilter(this);

  Label3 = MakeLabel(this, "Label3", {}, QRect(330, 252, 246, 20), theme::kNavy, theme::InterfaceFont(12, true),
                     Qt::AlignRight | Qt::AlignVCenter);
  Image20 = AddAnswerPicture("Image20", QRect(586, 244, 35, 36), true);

  Image2 = AddReadButton({"Image2", "Image2Pressed", "Label5", "Image7"}, QRect(150, 296, 62, 24),
                         Fixed(ExerciseText::ReadTheWordHint));
  BuildReadingBoxes(QPoint(226, 299), Fixed(ExerciseText::ChangeFontStile), true);

  connect(Image31, &PictureButton::activated, this, [this] { Image31MouseUp(); });
  // The overload of CountedExerciseForm adds the progress view of the counter band, which the base
  // constructor has already built.
  SetScreenControls(Label19, Label3, Image20);
}

void TSpellingForm::ShowTexts() {
  CountedExerciseForm::ShowTexts();
  Label19->setText(Text(ExerciseText::TypeWordHere));
  Label6->setText(Text(ExerciseText::GetAHint));
  Label7->setText(Text(ExerciseText::SpellCheck));
}

bool TSpellingForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit4 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return is the key of the main keyboard and Enter that of the number pad; both must be
    // caught.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter never reaches the box: it asks the next word.
      Edit4KeyPress();
      return true;
    }
  }
  return ExerciseForm::eventFilter(watched, event);
}

// Point sizes come from the session's screen, so they are set again at each Render. The font box
// makes the translation and the answer bold; the word and the transcription stay regular.
void TSpellingForm::ApplyFonts() {
  const MainFields& main = ctx_.Main;
  const auto& screen = session_.Screen();
  const bool bold = CheckBox2->isChecked();
  Label31->setFont(WordFont(main.Font2, screen.TranslationPointSize, bold));
  Label32->setFont(WordFont(main.Font1, screen.WordPointSize, false));
  Label33->setFont(WordFont(kPhoneticFontFamily, screen.WordPointSize, false));
  Edit4->setFont(WordFont(main.Font1, screen.WordPointSize, bold));
}

void TSpellingForm::RenderSession() {
  const auto& screen = session_.Screen();
  const auto& state = session_.State();

  Label31->setText(FromAnsi(screen.Translation));
  Label32->setText(FromAnsi(screen.Word));
  SetLabelColour(Label32, screen.WordColour == ShownWordColour::Green ? theme::kGreen : theme::kGray);
  Label33->setText(FromAnsi(screen.Transcription));

  // Setting the text moves the cursor to the end, so an equal text is left alone; otherwise a user
  // correcting the middle of a word would lose the place after every key.
  if (ToAnsi(Edit4->text()) != screen.AnswerText) {
    // The session cleared the box for a new word: no change to check.
    const QSignalBlocker blocker(Edit4);
    Edit4->setText(FromAnsi(screen.AnswerText));
  }
  Edit4->setEnabled(screen.AnswerEnabled);
  QPalette palette = Edit4->palette();
  const QColor answer = screen.AnswerTextColour == AnswerColour::Red ? theme::kRed : theme::kNavy;
  // The disabled group is left out on purpose of its own grey: colouring it too would make a box
  // that takes no typing look ready for an answer.
  palette.setColor(QPalette::Active, QPalette::Text, answer);
  palette.setColor(QPalette::Inactive, QPalette::Text, answer);
  Edit4->setPalette(palette);

  SetLabelColour(Label6, state.HintMode ? theme::kRed : theme::kWhite);
  Image16->setVisible(state.HintMode);
  SetLabelColour(Label7, state.SpellCheckMode ? theme::kRed : theme::kWhite);
  Image17->setVisible(state.SpellCheckMode);
}

void TSpellingForm::Image31MouseUp() {
  Render(session_.PressStart());
  // Comes after Render, which enables or disables the box; a disabled box cannot take the focus.
  if (Edit4->isEnabled()) Edit4->setFocus();
}

void TSpellingForm::Edit4Change() {
  const AnsiString text = ToAnsi(Edit4->text());
  // A refused character leaves the text as it was: nothing to check again.
  if (text == session_.Screen().AnswerText) return;
  // With "ca" held by the session, typing "t" gives "cat", which differs and is handed over whole.
  // The session receives the full text each time, not the single key.
  const Effects effects = session_.AnswerChanged(text);
  Render(effects);
  // Spoken after the screen is painted. This is the one place in this window that reads aloud by
  // itself.
  SpeakIfAutoRead(effects);
}

void TSpellingForm::Edit4KeyPress() {
  Render(session_.PressEnter());
  if (Edit4->isEnabled()) Edit4->setFocus();
}

void TSpellingForm::Label6Click() {
  session_.ToggleHint();
  // A switch changes how the session shows the word or checks the answer, so the whole screen is
  // repainted, with default effects because the toggle hands none on.
  Render({});
}

void TSpellingForm::Label7Click() {
  session_.ToggleSpellCheck();
  Render({});
}

// Runs at every mouse move over the label, yet the application filter is installed only the first
// time; later calls store the same 6000 milliseconds again. From then on the time holds for hints
// throughout the program, not just this one.
void TSpellingForm::Label7MouseMove() { hintTime_->Set(kHintDisplayTime); }

int TSpellingForm::HintTime() const { return hintTime_->Milliseconds(); }

}  // namespace zelto
