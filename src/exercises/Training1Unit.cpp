#include "exercises/Training1Unit.h"

#include "context/AppContext.h"
#include "platform/FontRegistry.h"
#include "platform/QtText.h"
#include "platform/speech/SpeakingRoutine.h"

namespace zelto {

namespace {

const QColor kFeedbackGrey = theme::kGray;
const QRect kQuestionPanel(20, 104, 610, 188);

}  // namespace

TTraining1Form::TTraining1Form(AppContext& context)
    : ExerciseForm(context, {"Training1Form", "Label20", "Back to main window", RestoreTarget::Training1, true, VoiceReport::TwoMessages}),
      session_(*context.ActiveWordList, random_) {
  Image1->AddPanel(kQuestionPanel);
  Label18 = BuildRecordCount(this);

  MakeLabel(this, "DirectionTitle", "Direction", QRect(40, 36, 120, 16), theme::kSilver,
            theme::InterfaceFont(11, true));
  Image17 = AddMarker("Image17", QPoint(26, 58));
  Label6 = new ClickLabel(this, "Label6", {}, QRect(42, 55, 136, 18), theme::kLime, theme::InterfaceFont(12, true));
  Image21 = AddMarker("Image21", QPoint(26, 79));
  Label7 = new ClickLabel(this, "Label7", {}, QRect(42, 76, 136, 18), theme::kLime, theme::InterfaceFont(12, true));
  Label6->setToolTip("Exercise direction");
  Label7->setToolTip("Exercise direction");
  connect(Label6, &ClickLabel::clicked, this, [this] { Label6Click(0); });
  connect(Label7, &ClickLabel::clicked, this, [this] { Label6Click(1); });

  BuildOrder("Image18", "Image19", QPoint(184, 36));
  connect(Label8, &ClickLabel::clicked, this, [this] { Label8Click(WalkOrder::Alphabetical); });
  connect(Label9, &ClickLabel::clicked, this, [this] { Label8Click(WalkOrder::Random); });

  Counters = BuildCounterBand(this, Image1);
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
  ListBox1->setUniformItemSizes(true);
  ListBox1->setStyleSheet(
      "QListWidget { background: white; color: #000080; outline: none; }"
      "QListWidget::item { height: 13px; padding: 0px 4px; }"
      "QListWidget::item:selected { background: #c9d8f2; color: #000080; }");
  connect(ListBox1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListBox1Click(ListBox1->row(item)); });

  Image9 = AddCommandButton({"Image9", "Image9Pressed", "Label3", "Image2"}, QRect(150, 296, 62, 24), "read",
                            "Read word");
  connect(Image9, &PictureButton::activated, this, [this] { Image9MouseUp(); });
  BuildReadingBoxes(QPoint(226, 299), "Change font stile", true);
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(612, 298, 17, 21);
  Edit1->setReadOnly(true);
  Edit1->setFrame(false);
  Edit1->setStyleSheet("QLineEdit { background: transparent; border: none; }");

  connect(Image31, &PictureButton::activated, this, [this] { Image31MouseUp(); });
  ShowOrder(session_.State().Session.OrderMode);
}

void TTraining1Form::SetCaptions() {
  SetCompletionCaptions();
  SetCounterCaptions(Counters, Russian());
  Label5->setText(Russian() ? QString::fromUtf8("Выберите соответствующий перевод") : "Select a right interpretation");
}

void TTraining1Form::FormShow() {
  const MainFields& main = ctx_.Main;
  const auto& list = *ctx_.ActiveWordList;
  ShowListFrame(FromUtf8(list.ListName));
  Label18->setText(QString::number(list.EntryCount));
  Label6->setText(main.Language1 + " --> " + main.Language2);
  Label7->setText(main.Language2 + " --> " + main.Language1);
  SetCaptions();
  random_.Reseed(SeedFromTime());
  const Effects effects = session_.Show();
  PrepareSpeech(Image9);
  Render(effects);
  Edit1->setFocus();
}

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

void TTraining1Form::Render(const Effects& effects) {
  const auto& screen = session_.Screen();
  const auto& state = session_.State();

  Label6->setEnabled(screen.DirectionEnabled[0]);
  Label7->setEnabled(screen.DirectionEnabled[1]);
  SetLabelColour(Label6, state.Direction == 0 ? theme::kLime : theme::kWhite);
  SetLabelColour(Label7, state.Direction == 1 ? theme::kLime : theme::kWhite);
  Image17->setVisible(state.Direction == 0);
  Image21->setVisible(state.Direction == 1);
  ShowOrder(state.Session.OrderMode);

  ApplyFonts();
  Label31->setText(FromAnsi(screen.Question));
  Label32->setText(FromAnsi(screen.Feedback));
  Label33->setText(FromAnsi(screen.FeedbackTranscription));
  Label5->setVisible(screen.InstructionVisible);
  ShowStatusLine(Label19, screen.Status);
  Label19->setVisible(screen.Status != StatusLine::Hidden);
  Image20->setVisible(screen.RightPicture);
  Image16->setVisible(screen.WrongPicture);

  QStringList choices;
  for (const auto& text : screen.ChoiceTexts) choices << FromAnsi(text);
  QStringList shown;
  for (int i = 0; i < ListBox1->count(); ++i) shown << ListBox1->item(i)->text();
  if (shown != choices) {
    ListBox1->clear();
    ListBox1->addItems(choices);
  }
  ListBox1->setEnabled(!screen.Complete);

  SetStartEnabled(screen.StartEnabled, screen.StartCaptionNext);
  ShowCounterView(Counters, screen.Counters);
  Progress->SetPicture(screen.Progress);
  ShowCompletion(screen.Complete);
  if (effects.Beep) Beep();
}

void TTraining1Form::Image31MouseUp() {
  const Effects effects = session_.PressStart();
  Render(effects);
  ListBox1->clearSelection();
  Edit1->setFocus();
}

void TTraining1Form::ListBox1Click(int position) {
  const Effects effects = session_.ClickChoice(position);
  Render(effects);
  SpeakIfAutoRead(effects);
  ListBox1->setFocus();
}

void TTraining1Form::Label6Click(int direction) {
  Render(session_.ClickDirection(direction));
}

void TTraining1Form::Label8Click(WalkOrder order) {
  session_.ClickOrder(order);
  ShowOrder(order);
}

void TTraining1Form::Image9MouseUp() { Speak(session_.CurrentWord()); }

void TTraining1Form::CheckBox2Click() { ApplyFonts(); }

}  // namespace zelto
