/*
 * Lays out the two-way multiple-choice window and links its controls to session_, which holds the
 * question, the choices and the outcome. Each handler passes a click to the session and hands the
 * Effects it returns to Render. RenderSession copies the session's Screen and State into the
 * widgets, so the answer is judged in the session and not from what the widgets show. Direction 0
 * asks in the first language and offers answers in the second, direction 1 the reverse, and fonts,
 * colours and markers all follow it.
 */
#include "exercises/Training1Unit.h"

#include "context/AppContext.h"
#include "platform/FontRegistry.h"
#include "platform/QtText.h"
#include "platform/speech/SpeakingRoutine.h"

namespace zelto {

namespace {

const QColor kFeedbackGrey = theme::kGray;
// In window coordinates: it reaches down to y = 104 + 188 = 292, so the list, which ends at 176 +
// 108 = 284, lies inside it. Moving one means moving the other.
const QRect kQuestionPanel(20, 104, 610, 188);

}  // namespace

// A word list must be active before the form is made, as ActiveWordList is dereferenced here.
// random_ belongs to the base, which is constructed first, so it exists by the time session_ takes
// it.
TTraining1Form::TTraining1Form(AppContext& context)
    : CountedExerciseForm(context, {"Training1Form", "Label20", Fixed(ExerciseText::BackToMainWindow),
                                    RestoreTarget::Training1, true, VoiceReport::TwoMessages}),
      session_(*context.ActiveWordList, random_) {
  Image1->AddPanel(kQuestionPanel);

  MakeLabel(this, "DirectionTitle", Fixed(ExerciseText::Direction), QRect(40, 36, 120, 16), theme::kSilver,
            theme::InterfaceFont(11, true));
  Image17 = AddMarker("Image17", QPoint(26, 58));
  Label6 = new ClickLabel(this, "Label6", {}, QRect(42, 55, 136, 18), theme::kLime, theme::InterfaceFont(12, true));
  Image21 = AddMarker("Image21", QPoint(26, 79));
  Label7 = new ClickLabel(this, "Label7", {}, QRect(42, 76, 136, 18), theme::kLime, theme::InterfaceFont(12, true));
  Label6->setToolTip(Fixed(ExerciseText::DirectionHint));
  Label7->setToolTip(Fixed(ExerciseText::DirectionHint));
  // Both labels share one handler; the number passed is the direction, matching the index into
  // DirectionEnabled.
  connect(Label6, &ClickLabel::clicked, this, [this] { Label6Click(0); });
  connect(Label7, &ClickLabel::clicked, this, [this] { Label6Click(1); });

  BuildOrder("Image18", "Image19", QPoint(184, 36));
  BuildCompletion(QRect(20, 36, 425, 64), true);

  Label31 = MakeLabel(this, "Label31", {}, QRect(30, 108, 548, 22), theme::kMaroon, WordFont({}, 10, true));
  Label32 = MakeLabel(this, "Label32", {}, QRect(30, 132, 274, 20), kFeedbackGrey, WordFont({}, 8, false));
  Label33 = MakeLabel(this, "Label33", {}, QRect(308, 132, 270, 20), kFeedbackGrey,
                      WordFont(kPhoneticFontFamily, 8, false));
  Image20 = AddAnswerPicture("Image20", QRect(586, 110, 35, 36), true);
  Image16 = AddAnswerPicture("Image16", QRect(586, 111, 35, 34), false);
  Label5 = MakeLabel(this, "Label5", {}, QRect(30, 154, 340, 16), kFeedbackGrey, theme::InterfaceFont(11));
  Label19 = MakeLabel(this, "Label19", {}, QRect(380, 154, 196, 16), theme::kNavy, theme::InterfaceFont(12, true),
                      Qt::AlignRight | Qt::AlignVCenter);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setGeometry(30, 176, 590, 108);
  ListBox1->setFrameShape(QFrame::NoFrame);
  // The style sheet fixes every row at 13 pixels, so one size serves all; seven choices take 7 *
  // 13 = 91 of the 108 pixels and need no scrolling.
  ListBox1->setUniformItemSizes(true);
  ListBox1->setStyleSheet(
      "QListWidget { background: white; color: #000080; outline: none; }"
      "QListWidget::item { height: 13px; padding: 0px 4px; }"
      "QListWidget::item:selected { background: #c9d8f2; color: #000080; }");
  // itemClicked comes from the mouse alone, so moving through the list with the arrow keys does
  // not count as an answer. The session knows choices by position, hence the conversion from item
  // to row.
  connect(ListBox1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListBox1Click(ListBox1->row(item)); });

  Image9 = AddReadButton({"Image9", "Image9Pressed", "Label3", "Image2"}, QRect(150, 296, 62, 24),
                         Fixed(ExerciseText::ReadWordHint));
  BuildReadingBoxes(QPoint(226, 299), Fixed(ExerciseText::ChangeFontStile), true);

  // Read-only, frameless and transparent, so it can hold the keyboard focus without looking like
  // an input field.
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(612, 298, 17, 21);
  Edit1->setReadOnly(true);
  Edit1->setFrame(false);
  Edit1->setStyleSheet("QLineEdit { background: transparent; border: none; }");

  connect(Image31, &PictureButton::activated, this, [this] { Image31MouseUp(); });
  // RenderSession sets none of these three; they are handed to the base instead.
  SetScreenControls(Label5, Label19, Image20);
}

void TTraining1Form::ShowTexts() {
  CountedExerciseForm::ShowTexts();
  const MainFields& main = ctx_.Main;
  Label6->setText(main.Language1 + " --> " + main.Language2);
  Label7->setText(main.Language2 + " --> " + main.Language1);
  Label5->setText(Text(ExerciseText::SelectInterpretation));
}

void TTraining1Form::FormShow() {
  CountedExerciseForm::FormShow();
  Edit1->setFocus();
}

// The question and the clicked entry share one language's font, the choices use the other's: in
// direction 1 Label31 gets Font2 and the list Font1. The bold box affects the question and the
// choices but not the feedback. Point sizes come from the session's screen, except the list's
// fixed 8, which suits its 13-pixel rows.
void TTraining1Form::ApplyFonts() {
  const MainFields& main = ctx_.Main;
  const auto& screen = session_.Screen();
  const bool forward = session_.State().Direction == 0;
  const QString question = forward ? main.Font1 : main.Font2;
  const QString answers = forward ? main.Font2 : main.Font1;
  const bool bold = CheckBox2->isChecked();
  Label31->setFont(WordFont(question, screen.QuestionPointSize, bold));
  Label32->setFont(WordFont(question, screen.FeedbackPointSize, false));
  Label33->setFont(WordFont(kPhoneticFontFamily, screen.TranscriptionPointSize, false));
  ListBox1->setFont(WordFont(answers, 8, bold));
}

void TTraining1Form::RenderSession() {
  const auto& screen = session_.Screen();
  const auto& state = session_.State();

  Label6->setEnabled(screen.DirectionEnabled[0]);
  Label7->setEnabled(screen.DirectionEnabled[1]);
  // Lime marks the chosen direction: with Direction 1, Label7 is lime beside Image21, while Label6
  // is white and Image17 is hidden.
  SetLabelColour(Label6, state.Direction == 0 ? theme::kLime : theme::kWhite);
  SetLabelColour(Label7, state.Direction == 1 ? theme::kLime : theme::kWhite);
  Image17->setVisible(state.Direction == 0);
  Image21->setVisible(state.Direction == 1);

  Label31->setText(FromAnsi(screen.Question));
  Label32->setText(FromAnsi(screen.Feedback));
  Label33->setText(FromAnsi(screen.FeedbackTranscription));
  Image16->setVisible(screen.WrongPicture);

  QStringList choices;
  for (const auto& text : screen.ChoiceTexts) choices << FromAnsi(text);
  QStringList shown;
  for (int i = 0; i < ListBox1->count(); ++i) shown << ListBox1->item(i)->text();
  // The list is refilled only when its texts differ, because clear() would also drop the
  // selection, and the learner's clicked row would lose its highlight at the next rendering.
  if (shown != choices) {
    ListBox1->clear();
    ListBox1->addItems(choices);
  }
  ListBox1->setEnabled(!screen.Complete);
}

void TTraining1Form::Image31MouseUp() {
  const Effects effects = session_.PressStart();
  Render(effects);
  // Needed besides rendering: if the new choices equal the old ones, the list is not refilled and
  // the old selection would stay.
  ListBox1->clearSelection();
  Edit1->setFocus();
}

// The effects are kept in a variable because both the rendering and the automatic reading depend
// on them; the screen is updated before the speech is requested.
void TTraining1Form::ListBox1Click(int position) {
  const Effects effects = session_.ClickChoice(position);
  Render(effects);
  SpeakIfAutoRead(effects);
  ListBox1->setFocus();
}

void TTraining1Form::Label6Click(int direction) {
  Render(session_.ClickDirection(direction));
}

}  // namespace zelto
