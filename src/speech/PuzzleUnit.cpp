/*
 * Hands the whole text of the memo to the shared speech object in ctx_ and steers its engine with
 * pause, resume and stop. ReaderActive says that a text was handed over and not stopped,
 * ReaderPlaying tells pause from play, and the buttons are switched along with them. No handler
 * here reacts to the end of the reading, so ReaderActive stays set until Stop or the next showing.
 */
#include "speech/PuzzleUnit.h"

#include <QScrollBar>

#include "context/AppContext.h"
#include "platform/PromptService.h"
#include "platform/QtText.h"
#include "platform/speech/SpeakingRoutine.h"
#include "core/TextFile.h"

namespace zelto {

namespace {
const QRect kTextPanel(20, 40, 610, 250);
}  // namespace

TPuzzleForm::TPuzzleForm(AppContext& context)
    : ModeForm(context, {"PuzzleForm", "Label20", "Back to main window", RestoreTarget::Puzzle, true}) {
  Image1->AddPanel(kTextPanel);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  // The memo lies 4 pixels inside the painted panel, at (24, 44) with a size of 602 by 242. Its
  // transparent background lets the panel show through.
  Memo1->setGeometry(kTextPanel.adjusted(4, 4, -4, -4));
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setStyleSheet("QPlainTextEdit { background: transparent; color: #101a30; }");
  Memo1->setFont(theme::InterfaceFont(13));

  Image8 = AddCommandButton({"Image8", "Image7", "Label8", {}}, QRect(24, 296, 110, 24), "Load Text");
  Image8->SetCaptionColour(theme::kYellow);
  Image2 = AddCommandButton({"Image2", "Image3", "Label2", {}}, QRect(142, 296, 90, 24), "Read");
  Image16 = AddCommandButton({"Image16", "Image15", "Label16", {}}, QRect(240, 296, 70, 24), "| |");
  Image31 = AddCommandButton({"Image31", "Image30", "Label10", {}}, QRect(318, 296, 90, 24), "Stop");
  connect(Image8, &PictureButton::activated, this, [this] { Image8MouseUp(); });
  connect(Image2, &PictureButton::activated, this, [this] { Image2MouseUp(); });
  connect(Image16, &PictureButton::activated, this, [this] { Image16MouseUp(); });
  connect(Image31, &PictureButton::activated, this, [this] { Image31MouseUp(); });
}

void TPuzzleForm::SetButton(PictureButton* button, bool enabled) {
  button->SetEnabled(enabled);
  button->SetCaptionColour(enabled ? theme::kLime : theme::kBlack);
}

void TPuzzleForm::FormShow() {
  ShowFrame("Zelto7 - Reader");
  Memo1->clear();
  ReaderActive = false;
  ReaderPlaying = false;
  SetButton(Image2, true);
  SetButton(Image16, false);
  SetButton(Image31, false);
  auto& speech = *ctx_.Speech;
  // The saved voice is opened before the speed is sent. The voice dialog sends a rate of its own
  // when shown, so the user's speed has to be sent again here.
  if (speech.VoiceSelected()) speech.OpenSelectedVoice(ctx_.settings[Settings::kVoice]);
  speech.SendSpeedTag(ctx_.Main.SpeechSpeed);
}

// A cancelled dialog or a file that cannot be read leaves the present text as it was.
void TPuzzleForm::Image8MouseUp() {
  const QString file = ctx_.Prompt().OpenFileName("Text files (*.txt *.TXT)");
  if (file.isEmpty()) return;
  const auto lines = ReadTextLines(ToUtf8(file));
  if (!lines) return;
  QStringList text;
  for (const auto& line : *lines) text << FromUtf8(line);
  Memo1->setPlainText(text.join('\n'));
  SetButton(Image2, true);
}

void TPuzzleForm::Image2MouseUp() {
  auto& speech = *ctx_.Speech;
  if (!speech.VoiceSelected() || !speech.VoiceEngine()) {
    ctx_.Prompt().Message("Select a Voice.");
    return;
  }
  ReaderActive = true;
  ReaderPlaying = true;
  SetButton(Image16, true);
  SetButton(Image31, true);
  SetButton(Image2, false);
  // The memo separates lines with "\n", and the speech object is given "\r\n": "one\ntwo" goes out
  // as "one\r\ntwo".
  speech.SendText(Memo1->toPlainText().split('\n').join("\r\n"));
}

// One button does both: the first press pauses, the next resumes. ReaderPlaying changes even when
// there is no engine to tell.
void TPuzzleForm::Image16MouseUp() {
  if (!ReaderActive) return;
  SpeechEngine* engine = ctx_.Speech->VoiceEngine();
  if (ReaderPlaying) {
    if (engine) engine->AudioPause();
    ReaderPlaying = false;
  } else {
    if (engine) engine->AudioResume();
    ReaderPlaying = true;
  }
}

void TPuzzleForm::Image31MouseUp() {
  if (SpeechEngine* engine = ctx_.Speech->VoiceEngine()) engine->AudioReset();
  ReaderActive = false;
  SetButton(Image2, true);
  SetButton(Image16, false);
  SetButton(Image31, false);
}

// The engine is reached through ctx_ and does not end with this window, so reading must be cut off
// on leaving. The flags are left for FormShow to reset.
void TPuzzleForm::BeforeLeaving() {
  if (!ReaderActive) return;
  if (SpeechEngine* engine = ctx_.Speech->VoiceEngine()) engine->AudioReset();
}

}  // namespace zelto
