/*
 * Lays out the word box exercise and passes mouse input to a WordBoxSession, which holds the
 * letters and decides what a click does. The handlers change the session first and then call
 * Render, so the controls follow its state rather than keeping their own. RenderSession copies the
 * translation, hint, letter rows and counters from the session to the screen. Buttons and progress
 * common to exercises come from ExerciseForm.
 */
#include "exercises/BoxUnit.h"

#include <QMouseEvent>
#include <QPainter>

#include "context/AppContext.h"
#include "platform/QtText.h"
#include "platform/speech/SpeakingRoutine.h"

namespace zelto {

namespace {

// Positions are fixed window coordinates, so the rectangles here and in the constructor have to be
// moved together.
const QRect kWordPanel(20, 104, 610, 188);
const QRect kProgressFrame(461, 49, 151, 49);
constexpr int kRowLeft = 37;  // the rows in the middle of the panel
constexpr int kSourceRowTop = 156;
constexpr int kAnswerRowTop = 214;

// Sizes in pixels keep the text in proportion to the fixed label rectangles whatever the screen's
// resolution setting.
QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

// The base class is constructed before session_, so its random_ is ready to be passed on here.
TBoxForm::TBoxForm(AppContext& context)
    : ExerciseForm(context, {"BoxForm", "Label2", Fixed(ExerciseText::BackToMainWindow), RestoreTarget::Box, false,
                             VoiceReport::TwoMessages}),
      session_(*context.ActiveWordList, random_) {
  Image1->AddPanel(kWordPanel);
  Image1->AddDecoration([](QPainter& p) {
    p.setPen(QColor(0x0a, 0x16, 0x33));
    p.drawRect(kProgressFrame);
  });
  connect(Image1, &FrameBackground::mouseMoved, this, [this] { Image1MouseMove(); });

  BuildOrder("Image18", "Image19", QPoint(184, 36));

  MakeLabel(this, "Label14", Fixed(ExerciseText::WordsTotal), QRect(272, 46, 80, 18), theme::kCaptionColour,
            theme::InterfaceFont(11));
  MakeLabel(this, "Label16", Fixed(ExerciseText::WordsDone), QRect(272, 70, 80, 18), theme::kCaptionColour,
            theme::InterfaceFont(11));
  Label13 = MakeLabel(this, "Label13", "0", QRect(356, 46, 70, 18), theme::kWhite, theme::InterfaceFont(12, true));
  Label15 = MakeLabel(this, "Label15", "0", QRect(356, 70, 70, 18), theme::kWhite, theme::InterfaceFont(12, true));
  MakeLabel(this, "ProgressTitle", Fixed(ExerciseText::Progress), QRect(462, 33, 150, 15), theme::kSilver,
            theme::InterfaceFont(11, true));
  // Set one pixel inside the frame line: the frame starts at (461, 49), so the view starts at
  // (462, 50) and leaves the left and top edges visible.
  Image20 = new ProgressView(this, "Image20", kProgressFrame.topLeft() + QPoint(1, 1));
  BuildCompletion(QRect(20, 36, 425, 64), false);

  Label31 = MakeLabel(this, "Label31", {}, QRect(30, 110, 548, 22), theme::kMaroon, PixelFont({}, 15, true));
  Label32 = MakeLabel(this, "Label32", {}, QRect(kRowLeft, 134, 420, 18), theme::kGray, theme::InterfaceFont(11));
  Image101 = new CubeRow(this, "Image101", QPoint(kRowLeft, kSourceRowTop), Fixed(ExerciseText::LettersRow),
                         Fixed(ExerciseText::CubeUnused));
  // The hint lies between the two rows: from 182 with a height of 28 it ends at 210, four pixels
  // above the answer row at 214.
  Label5 = MakeLabel(this, "Label5", {}, QRect(kRowLeft, 182, kCubeRowWidth, 28), theme::kNavy,
                     PixelFont({}, 19, false));
  Image102 = new CubeRow(this, "Image102", QPoint(kRowLeft, kAnswerRowTop), Fixed(ExerciseText::WordRow),
                         Fixed(ExerciseText::CubeUsed));
  // The rows report only an x position within themselves. CubeRow::PressCube sends the same signal
  // with the middle of a cube, so presses from assistive technology take this path as well.
  connect(Image101, &CubeRow::mouseDown, this, [this](int x) { Image101MouseDown(x); });
  connect(Image101, &CubeRow::mouseMoved, this, [this](int x) { Image101MouseMove(x); });
  connect(Image102, &CubeRow::mouseDown, this, [this](int x) { Image102MouseDown(x); });
  connect(Image102, &CubeRow::mouseMoved, this, [this](int x) { Image102MouseMove(x); });

  Label3 = MakeLabel(this, "Label3", {}, QRect(330, 252, 246, 20), theme::kNavy, theme::InterfaceFont(12, true),
                     Qt::AlignRight | Qt::AlignVCenter);
  Image2 = AddAnswerPicture("Image2", QRect(586, 244, 35, 36), true);

  Image10 = AddCommandButton({"Image10", "Image10Pressed", "Label6", "Image9"}, QRect(150, 296, 62, 24),
                             Fixed(ExerciseText::HintButton), Fixed(ExerciseText::GetAHint));
  connect(Image10, &PictureButton::activated, this, [this] { Image10MouseUp(); });
  Image16 = AddReadButton({"Image16", "Image16Pressed", "Label7", "Image15"}, QRect(218, 296, 62, 24),
                          Fixed(ExerciseText::ReadWordHint));
  BuildReadingBoxes(QPoint(294, 299), Fixed(ExerciseText::ChangeFontStileRussian), true);

  connect(Image31, &PictureButton::pressedDown, this, [this] { Image31MouseDown(); });
  connect(Image31, &PictureButton::activated, this, [this] { Image31MouseUp(); });
  SetScreenControls(Label32, Label3, Image2, Image20);
}

void TBoxForm::ShowTexts() {
  ExerciseForm::ShowTexts();
  Label32->setText(Text(ExerciseText::ComposeWord));
}

void TBoxForm::ApplyFonts() {
  const MainFields& main = ctx_.Main;
  // The translation uses Font2 and is bold while CheckBox2 is checked; the word and its cubes use
  // Font1.
  Label31->setFont(PixelFont(main.Font2, 15, CheckBox2->isChecked()));
  Label5->setFont(PixelFont(main.Font1, 19, false));
  Image101->SetFontFamily(main.Font1);
  Image102->SetFontFamily(main.Font1);
}

void TBoxForm::RenderSession() {
  const auto& screen = session_.Screen();
  const auto& state = session_.State();
  Label31->setText(FromAnsi(screen.Translation));
  Label5->setText(FromAnsi(screen.Hint));
  // Both rows are set on each call; a row whose letters are unchanged returns early without
  // repainting.
  Image101->SetLetters(state.RemainingLetters);
  Image102->SetLetters(state.ComposedLetters);
  Label13->setText(QString::number(screen.WordsTotal));
  Label15->setText(QString::number(screen.WordsDone));
}

void TBoxForm::ShowStart(const SessionScreen& screen) {
  ExerciseForm::ShowStart(screen);
  // Set after the base class has drawn the start state, so that this colour is the last one
  // applied.
  if (screen.Complete) Image31->SetCaptionColour(theme::kBlack);
}

bool TBoxForm::StatusShown(const SessionScreen& screen) const {
  // Both conditions must hold: ClickStart on a complete screen hides the status, while ClickStart
  // on an incomplete one is left to the base class.
  const bool askingForStart = screen.Status == StatusLine::ClickStart && screen.Complete;
  return ExerciseForm::StatusShown(screen) && !askingForStart;
}

// Only the caption changes on the press; the session moves on when the button is activated.
void TBoxForm::Image31MouseDown() { Image31->SetCaption(Fixed(ExerciseText::Next)); }

void TBoxForm::Image31MouseUp() { Render(session_.PressStart()); }

// The number of letters is passed along because the cubes present, not the row's full width,
// determine where a click can land.
void TBoxForm::ShowCursor(CubeRow* row, int x) {
  row->setCursor(HandCursorAt(x, row->Letters().size()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TBoxForm::Image101MouseDown(int x) {
  // The click may change the cubes under the pointer, so the hand is withdrawn until the next
  // mouse move tests the position again.
  Image101->setCursor(Qt::ArrowCursor);
  const Effects effects = session_.ClickSourceRow(x);
  // The effects of the click are drawn before any speech is started, and the same effects tell
  // SpeakIfAutoRead what happened.
  Render(effects);
  SpeakIfAutoRead(effects);
}

void TBoxForm::Image101MouseMove(int x) { ShowCursor(Image101, x); }

void TBoxForm::Image102MouseDown(int x) {
  Image102->setCursor(Qt::ArrowCursor);
  session_.ClickAnswerRow(x);
  // A click in the answer row passes on no effects and starts no speech.
  Render({});
}

void TBoxForm::Image102MouseMove(int x) { ShowCursor(Image102, x); }

// Movement over the background means the pointer has left the rows, which get no more moves of
// their own to reset the cursor.
void TBoxForm::Image1MouseMove() {
  Image101->setCursor(Qt::ArrowCursor);
  Image102->setCursor(Qt::ArrowCursor);
}

void TBoxForm::Image10MouseUp() {
  // The session records the hint, and RenderSession puts its text into Label5.
  session_.ShowHint();
  Render({});
}

}  // namespace zelto
