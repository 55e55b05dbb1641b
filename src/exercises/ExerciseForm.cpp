/*
 * Paints the state of an exercise session onto a window and passes the user's clicks back to that
 * session. A window's constructor calls the Build and Add helpers and SetScreenControls; from then
 * on FormShow starts the cycle and Render repeats it after a move. Render takes its values from
 * the session's common screen and calls ApplyFonts and RenderSession of the derived window for the
 * rest. PrepareSpeech and Render use the controls directly, so they must be built before the first
 * show. The counted variant adds the entry count and the counter band by overriding ShowTexts and
 * ShowCounters.
 */
#include "exercises/ExerciseForm.h"

#include <QPainter>

#include "context/AppContext.h"
#include "platform/PromptService.h"
#include "platform/QtText.h"
#include "platform/speech/SpeakingRoutine.h"

namespace zelto {

QFont WordFont(const QString& family, int pointSize, bool bold) {
  QFont font(family);
  font.setPointSize(pointSize);
  font.setBold(bold);
  return font;
}

// Session() is still pure virtual while this constructor runs, so nothing here may ask for the
// session. Image31 is created without a handler; the derived window connects its activated signal.
ExerciseForm::ExerciseForm(AppContext& context, const ExerciseSetup& setup)
    : ModeForm(context, {setup.formName, setup.mainCaptionName, setup.mainHint, setup.restoreTarget,
                         setup.writesPositionOnHide}),
      report_(setup.report) {
  Image31 = AddCommandButton({"Image31", "Image30", "Label10", "Image29"}, QRect(24, 296, 118, 24),
                             Fixed(ExerciseText::Start));
}

PictureButton* ExerciseForm::AddReadButton(const ButtonNames& names, const QRect& picture, const QString& hint) {
  readButton_ = AddCommandButton(names, picture, Fixed(ExerciseText::Read), hint);
  // The session and its word are looked up at the press, not now, so the button speaks the word
  // current at that moment.
  connect(readButton_, &PictureButton::activated, this, [this] { Speak(Session().SpokenWord()); });
  return readButton_;
}

void ExerciseForm::SetScreenControls(QLabel* instruction, QLabel* status, PictureImage* rightPicture,
                                     ProgressView* progress) {
  // Only the pointers are stored. Render dereferences the first three and ShowCounters the fourth,
  // so a window calls this once its controls exist and before it is first shown.
  instruction_ = instruction;
  statusLine_ = status;
  rightPicture_ = rightPicture;
  progress_ = progress;
}

PictureImage* ExerciseForm::AddMarker(const QString& name, const QPoint& at) {
  return new PictureImage(this, name, QRect(at, QSize(12, 12)),
                          [](QPainter& p, const QRectF& r) { theme::PaintMarker(p, r); });
}

PictureImage* ExerciseForm::AddAnswerPicture(const QString& name, const QRect& rect, bool right) {
  // right is captured by value, since the painter can run after this call has ended.
  auto* picture = new PictureImage(this, name, rect, [right](QPainter& p, const QRectF& r) {
    right ? theme::PaintRightMark(p, r) : theme::PaintWrongMark(p, r);
  });
  // Hidden until Render finds RightPicture set in the session's screen.
  picture->hide();
  return picture;
}

// Marker and label of a row share a centre line: the first marker is 12 high from y + 22 and its
// label 18 high from y + 19, so both are centred on y + 28; the second row is centred on y + 49.
void ExerciseForm::BuildOrder(const QString& alphabeticalMarker, const QString& randomMarker, const QPoint& at) {
  MakeLabel(this, "OrderTitle", Fixed(ExerciseText::Order), QRect(at.x() + 16, at.y(), 70, 16), theme::kSilver,
            theme::InterfaceFont(11, true));
  alphabeticalMarker_ = AddMarker(alphabeticalMarker, at + QPoint(2, 22));
  Label8 = new ClickLabel(this, "Label8", Fixed(ExerciseText::Alphabetical), QRect(at + QPoint(18, 19), QSize(60, 18)),
                          theme::kWhite, theme::InterfaceFont(12, true));
  Label8->setToolTip(Fixed(ExerciseText::AlphabeticalHint));
  randomMarker_ = AddMarker(randomMarker, at + QPoint(2, 43));
  Label9 = new ClickLabel(this, "Label9", Fixed(ExerciseText::Random), QRect(at + QPoint(18, 40), QSize(60, 18)),
                          theme::kWhite, theme::InterfaceFont(12, true));
  Label9->setToolTip(Fixed(ExerciseText::RandomHint));
  connect(Label8, &ClickLabel::clicked, this, [this] { Label8Click(WalkOrder::Alphabetical); });
  connect(Label9, &ClickLabel::clicked, this, [this] { Label8Click(WalkOrder::Random); });
  // A new session walks at random.
  ShowOrder(WalkOrder::Random);
}

// Tells the session first, then repaints just the order labels and markers. The next Render reads
// the order back from the session, so the two must agree.
void ExerciseForm::Label8Click(WalkOrder order) {
  Session().ClickOrder(order);
  ShowOrder(order);
}

void ExerciseForm::ShowOrder(WalkOrder order) {
  const bool alphabetical = order == WalkOrder::Alphabetical;
  SetLabelColour(Label8, alphabetical ? theme::kLime : theme::kWhite);
  SetLabelColour(Label9, alphabetical ? theme::kWhite : theme::kLime);
  alphabeticalMarker_->setVisible(alphabetical);
  randomMarker_->setVisible(!alphabetical);
}

void ExerciseForm::BuildCompletion(const QRect& rect, bool withSecondLine) {
  Image6 = new PictureImage(this, "Image6", rect, [](QPainter& p, const QRectF& r) { theme::PaintCompletion(p, r); });
  // The text starts after a square as wide as the panel is high and ends 8 pixels before the right
  // edge. For a panel at x 20, 425 wide and 64 high, it starts at 84 and is 353 wide.
  const int textLeft = rect.left() + rect.height();
  const int textWidth = rect.width() - rect.height() - 8;
  Label3b = MakeLabel(this, "Label3b", {}, QRect(textLeft, rect.top() + 8, textWidth, 24), theme::kMaroon,
                      theme::InterfaceFont(12, true), Qt::AlignLeft | Qt::AlignVCenter);
  Label3b->setWordWrap(true);
  // Without a second line Label3c stays null, which is why ShowTexts and ShowCompletion test it.
  if (withSecondLine) {
    Label3c = MakeLabel(this, "Label3c", {}, QRect(textLeft, rect.top() + 34, textWidth, 22),
                        QColor(0x4a, 0x33, 0x00), theme::InterfaceFont(11), Qt::AlignLeft | Qt::AlignVCenter);
    Label3c->setWordWrap(true);
  }
  ShowCompletion(false);
}

void ExerciseForm::ShowTexts() {
  Label3b->setText(Text(ExerciseText::Congratulations));
  if (Label3c) Label3c->setText(Text(ExerciseText::AvailableAgain));
}

void ExerciseForm::ShowCompletion(bool shown) {
  Image6->setVisible(shown);
  Label3b->setVisible(shown);
  if (Label3c) Label3c->setVisible(shown);
  // raise() puts a widget above its siblings, so the picture goes first and the labels after it;
  // in the reverse order the picture would cover its own text.
  if (shown) {
    Image6->raise();
    Label3b->raise();
    if (Label3c) Label3c->raise();
  }
}

void ExerciseForm::ShowStart(const SessionScreen& screen) {
  Image31->SetEnabled(screen.StartEnabled);
  // The caption and the enabled state are independent: the button can read NEXT while it is
  // disabled and grey.
  Image31->SetCaption(Fixed(screen.StartCaptionNext ? ExerciseText::Next : ExerciseText::Start));
  Image31->SetCaptionColour(screen.StartEnabled ? theme::kLime : theme::kGray);
}

void ExerciseForm::ShowCounters(const SessionScreen& screen) { progress_->SetPicture(screen.Progress); }

// The screen is a reference into the session, so the painting steps must not make a move of the
// session themselves. Of the effects only Beep is acted on here; a caller that wants AutoRead
// spoken calls SpeakIfAutoRead afterwards.
void ExerciseForm::Render(const Effects& effects) {
  const SessionScreen& screen = Session().CommonScreen();
  ApplyFonts();
  ShowOrder(Session().Common().OrderMode);
  RenderSession();
  instruction_->setVisible(screen.InstructionVisible);
  ShowStatusLine(statusLine_, screen.Status);
  // ShowStatusLine sets words and colour only; StatusShown decides visibility, and a window may
  // override it.
  statusLine_->setVisible(StatusShown(screen));
  rightPicture_->setVisible(screen.RightPicture);
  ShowStart(screen);
  ShowCounters(screen);
  ShowCompletion(screen.Complete);
  if (effects.Beep) Beep();
}

void ExerciseForm::BuildReadingBoxes(const QPoint& at, const QString& fontHint, bool withAutoRead) {
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setGeometry(QRect(at, QSize(18, 18)));
  CheckBox1->setToolTip(Fixed(ExerciseText::AutoReadHint));
  autoCaption_ = MakeLabel(this, "AutoCaption", Fixed(ExerciseText::Auto), QRect(at + QPoint(19, 0), QSize(36, 18)),
                           theme::kCaptionColour, theme::InterfaceFont(11));
  // The box is built even when it is not wanted, and merely hidden, because PrepareSpeech and
  // SpeakIfAutoRead use it without a test.
  CheckBox1->setVisible(withAutoRead);
  autoCaption_->setVisible(withAutoRead);
  // The font box moves into the place of a hidden auto read box. With at.x() = 226 it stands at
  // 284 beside the auto read box, or at 226 without it.
  const QPoint fontAt = at + QPoint(withAutoRead ? 58 : 0, 0);
  CheckBox2 = new QCheckBox(this);
  CheckBox2->setObjectName("CheckBox2");
  CheckBox2->setGeometry(QRect(fontAt, QSize(18, 18)));
  CheckBox2->setChecked(true);
  CheckBox2->setToolTip(fontHint);
  MakeLabel(this, "FontCaption", Fixed(ExerciseText::Font), QRect(fontAt + QPoint(19, 0), QSize(36, 18)),
            theme::kCaptionColour, theme::InterfaceFont(11));
  // clicked comes from the user's action, not from setChecked, so code that changes the box must
  // refresh the fonts itself.
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
}

void ExerciseForm::FormShow() {
  ShowFrame(Fixed(ExerciseText::TitlePrefix) + FromUtf8(ctx_.ActiveWordList->ListName));
  ShowTexts();
  // Reseeded before Session().Show(), so that what the session draws at random while starting
  // already comes from the new seed.
  random_.Reseed(SeedFromTime());
  const Effects effects = Session().Show();
  PrepareSpeech();
  Render(effects);
}

// The speed is sent whether or not a voice is selected. Without a voice the read button and the
// auto read box are disabled, but the box keeps its tick.
void ExerciseForm::PrepareSpeech() {
  auto& speech = *ctx_.Speech;
  const bool selected = speech.VoiceSelected();
  if (selected) speech.OpenSelectedVoice(ctx_.settings[Settings::kVoice]);
  speech.SendSpeedTag(ctx_.Main.SpeechSpeed);
  readButton_->SetEnabled(selected);
  readButton_->SetCaptionColour(selected ? theme::kLime : theme::kBlack);
  CheckBox1->setEnabled(selected);
}

void ExerciseForm::Speak(const AnsiString& word) {
  // An empty word ends here, so it does not bring up the report of a missing voice either.
  if (word.empty()) return;
  ctx_.Speech->Voice(FromAnsi(word), report_);
}

void ExerciseForm::SpeakIfAutoRead(const Effects& effects) {
  if (CheckBox1->isChecked() && !effects.AutoRead.empty()) Speak(effects.AutoRead);
}

void ExerciseForm::Beep() { ctx_.Prompt().Beep(); }

QString ExerciseForm::Text(ExerciseText id) const { return Tr(id, Russian() ? 1 : 0); }

CountedExerciseForm::CountedExerciseForm(AppContext& context, const ExerciseSetup& setup)
    : ExerciseForm(context, setup) {
  Label18 = BuildRecordCount(this);
  // Label12, Label13, Label15, Image15 and Progress are references into Counters, so this one
  // assignment sets them as well.
  Counters = BuildCounterBand(this, Image1);
}

void CountedExerciseForm::ShowTexts() {
  ExerciseForm::ShowTexts();
  SetCounterCaptions(Counters, Russian() ? 1 : 0);
  // Read again at every show, since the count belongs to the list active at that time.
  Label18->setText(QString::number(ctx_.ActiveWordList->EntryCount));
}

void CountedExerciseForm::ShowCounters(const SessionScreen& screen) {
  ExerciseForm::ShowCounters(screen);
  ShowCounterView(Counters, screen.Counters);
}

}  // namespace zelto
