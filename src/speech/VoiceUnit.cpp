/*
 * Lists the available voices, makes one of them the program's voice and tries it on a sample at a
 * chosen speed. A voice is known by its row in the enumerator's order, and that number is what the
 * settings keep. Each showing builds the list again and opens the saved voice; "Select" stores
 * another, and "Read" stores the speed and speaks the sample.
 */
#include "speech/VoiceUnit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>

#include "context/AppContext.h"
#include "platform/PromptService.h"
#include "platform/QtText.h"
#include "core/Settings.h"
#include "platform/speech/SpeakingRoutine.h"
#include "ui/Widgets.h"

namespace zelto {

namespace {

// The rate the dialog sets for the open voice whenever it is shown.
const QString kShowRate = "180";

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(x, y, 90, 28);
  return button;
}

}  // namespace

// Each slider step adds 10 to a base of 100, but the rate never falls below 120. Positions 0, 1
// and 2 thus all give 120, position 8 gives 180 and position 20 gives 300.
int SpeechRateForPosition(int position) { return std::max(10 * position + 100, 120); }

TVoiceForm::TVoiceForm(AppContext& context) : QDialog(nullptr), ctx_(context) {
  setObjectName("VoiceForm");
  setWindowTitle("Zelto - Voice Selection Dialog");
  setModal(true);
  setFixedSize(480, 360);

  Label1 = MakeDialogLabel(this, "Label1", "Select a Voice", QRect(12, 10, 150, 18));
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setGeometry(12, 30, 260, 170);

  Label2 = MakeDialogLabel(this, "Label2", "Active Voice", QRect(288, 10, 150, 18));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(288, 30, 180, 24);
  Edit1->setReadOnly(true);
  Button1 = MakeButton(this, "Button1", "Select", 288, 64);

  Label3 = MakeDialogLabel(this, "Label3", "Select a Speed", QRect(12, 208, 150, 18));
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName("TrackBar1");
  TrackBar1->setGeometry(12, 226, 260, 24);
  TrackBar1->setRange(0, 20);
  TrackBar1->setSingleStep(1);
  TrackBar1->setPageStep(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(1);
  // Position 8 corresponds to a rate of 180, the same as kShowRate, so a new dialog's slider
  // agrees with the rate sent when it is shown.
  TrackBar1->setValue(8);
  Label4 = MakeDialogLabel(this, "Label4", "100", QRect(12, 250, 30, 18));
  Label5 = MakeDialogLabel(this, "Label5", "200", QRect(128, 250, 30, 18));
  Label6 = MakeDialogLabel(this, "Label6", "300", QRect(248, 250, 30, 18));

  Label7 = MakeDialogLabel(this, "Label7", "Type a Sample here", QRect(12, 272, 150, 18));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(12, 292, 360, 56);
  Memo1->setPlainText("Zelto reads words and texts aloud.");

  Button2 = MakeButton(this, "Button2", "Read", 378, 292);
  Button3 = MakeButton(this, "Button3", "Close", 378, 322);

  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

TVoiceForm::~TVoiceForm() = default;

void TVoiceForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimized window is
  // restored. Skipping them keeps the window where the user put it and the list as it is.
  if (event->spontaneous()) return;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  FormShow();
}

// Fills the list, then shows and opens the saved voice. With no voices found it stops early, so
// nothing is opened and no rate is sent.
void TVoiceForm::FormShow() {
  // EngineCount stays at -1 unless at least one voice is found, and Button1Click stores a choice
  // only when it is above zero.
  EngineCount = -1;
  ListSelection = -1;
  ListBox1->clear();

  int found = 0;
  try {
    if (SpeechEnumerator* modes = ctx_.Speech->NewEnumerator()) {
      modes->Reset();
      SpeechMode mode;
      while (modes->Next(mode)) {
        ListBox1->addItem(FromUtf8(mode.name));
        ++found;
      }
    }
  } catch (...) {
    // A failing enumerator ends the listing; what was found stays listed.
  }
  if (found > 0) EngineCount = found;

  Button1->setFocus();
  if (found == 0) {
    Edit1->setText("No speech engines");
    return;
  }

  const Settings& settings = ctx_.settings;
  const std::string& selected = settings[Settings::kVoice];
  Edit1->setText("Select a Voice");
  if (ctx_.Speech->VoiceSelected()) {
    // The saved setting is text and may not be a number, or may name a row the list no longer has.
    // With "3" saved and two voices listed, the field keeps "Select a Voice".
    if (auto position = ParseDecimal(selected)) {
      ListSelection = *position;
      if (*position >= 0 && *position < ListBox1->count()) {
        Edit1->setText(ListBox1->item(*position)->text());
      }
    }
  }

  if (!ctx_.Main.Font1.isEmpty()) {
    QFont font = Memo1->font();
    font.setFamily(ctx_.Main.Font1);
    Memo1->setFont(font);
  }

  if (ctx_.Speech->VoiceSelected()) ctx_.Speech->OpenSelectedVoice(selected);
  // Only the open voice gets this rate. Main.SpeechSpeed and the slider keep their values.
  ctx_.Speech->SendSpeedTag(kShowRate);
}

void TVoiceForm::ListBox1Click() {
  // Pointing at a line only proposes it; "Select" makes it the voice.
}

void TVoiceForm::Button1Click() {
  const QListWidgetItem* item = ListBox1->currentItem();
  // A current item need not be selected, so both are required; otherwise the selection becomes -1
  // and the active voice stays as it was.
  ListSelection = item && item->isSelected() ? ListBox1->row(item) : -1;
  if (ListSelection < 0) return;
  Edit1->setText(item->text());
  if (EngineCount > 0) {
    // The row number is saved, not the name, so the list must keep the enumerator's order. Sorting
    // ListBox1 would make the number point to another voice.
    ctx_.settings.Set(Settings::kVoice, std::to_string(ListSelection));
    ctx_.Speech->OpenSelectedVoice(ListSelection);
  }
}

// Moving the slider alone changes nothing; the speed is taken up here. It is stored before the
// voice is checked, so it is kept for later even when the sample cannot be read.
void TVoiceForm::Button2Click() {
  const QString rate = QString::number(SpeechRateForPosition(TrackBar1->value()));
  ctx_.Main.SpeechSpeed = rate;
  ctx_.Speech->SendSpeedTag(rate);
  if (!ctx_.Speech->VoiceSelected() || !ctx_.Speech->VoiceEngine()) {
    ctx_.Prompt().Message("Select a Voice.");
    return;
  }
  QString sample = Memo1->toPlainText();
  sample.replace('\n', "\r\n");
  ctx_.Speech->SendText(sample);
}

void TVoiceForm::Button3Click() { close(); }

}  // namespace zelto
