/*
 * Keeps three fields, a list of words and a column of command buttons in step with the active word
 * list, which holds the data. Entries are numbered from 1 and list rows from 0, so row and entry
 * always differ by one. FormShow sets up speech, layouts and button states and loads the first
 * entry; afterwards list clicks, typing, commands and the read timer each change the word list or
 * the fields and then move the selection. Two flags stop these paths from setting each other off:
 * selecting_ while code moves the selection, and LookupMode, which decides whether a change of
 * Edit1 starts a search.
 */
#include "editor/GlossaryUnit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "context/AppContext.h"
#include "core/editor/EntryLookup.h"
#include "core/editor/KeyboardLayoutTable.h"
#include "core/exercises/SessionRules.h"
#include "core/vocabulary/VocabularyTable.h"
#include "editor/PhoneticKeyboard.h"
#include "editor/WordListUnit.h"
#include "platform/FontRegistry.h"
#include "platform/PromptService.h"
#include "platform/QtText.h"
#include "platform/speech/SpeakingRoutine.h"
#include "ui/CodePageValidator.h"

namespace zelto {

namespace {

// The command column on the right; caption lefts are given per language.
constexpr int kCommandLeft = 570;
constexpr int kCommandWidth = 70;
constexpr int kCommandHeight = 20;
// The fields end at 262 + 294 = 556, which leaves 14 pixels before the command column at 570.
constexpr int kFieldLeft = 262;
constexpr int kFieldWidth = 294;
constexpr int kFieldHeight = 22;
const QRect kListArea(16, 38, 176, 258);
const QPoint kKeyboardAt(204, 118);
// The language indicator sits on a light plate of its own, so its navy reads.
const QRect kIndicatorPlate(424, 278, 44, 20);
const QColor kIndicatorPlateColour(0xea, 0xf0, 0xfb);

// The field text as it is stored and passed on: trimmed of blanks.
AnsiString Stored(const QLineEdit* field) { return TrimBlanks(ToAnsi(field->text())); }

// Shows a text of the list whole. The list keeps texts of up to 128
// characters (imports and the analyzer make them), more than the learner may
// type; a field that cut one would write it back cut, and a cut word would
// become an entry of its own.
void ShowStored(QLineEdit* field, const AnsiString& text) {
  // The limit has to be set before the text, because QLineEdit cuts whatever setText brings to the
  // limit in force. A text of 128 characters raises it to 128; one of 40 puts it back to 126.
  // Lowering it may cut the old text, which is replaced on the next line anyway.
  const QString shown = FromAnsi(text);
  field->setMaxLength(std::max(TGlossaryForm::kFieldLength, static_cast<int>(shown.size())));
  field->setText(shown);
}

// The window is laid out in fixed pixels, so fonts are sized in pixels too; point sizes would vary
// with the screen's resolution.
QFont PixelFont(const QString& family, int pixelSize) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  return font;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

}  // namespace

TGlossaryForm::TGlossaryForm(AppContext& context)
    : ModeForm(context, {"GlossaryForm", "Label10", Fixed(EditorText::MainHint), RestoreTarget::Glossary, true}) {
  // The chrome's minimise and close go by this window's own names and ways.
  Image23 = Image12;
  Image13 = Image5;
  Image23->Spot()->setObjectName("Image23");
  Image23->Pressed()->setObjectName("Image23Pressed");
  Image13->Spot()->setObjectName("Image13");
  Image13->Pressed()->setObjectName("Image13Pressed");
  Image23->SetHint(Fixed(EditorText::MinimiseHint));
  Image13->SetHint(Fixed(EditorText::CloseHint));
  // disconnect drops everything this window receives from the signal, so it must come before the
  // new connection. Without it a handler already tied to the button would run beside CloseZelto.
  disconnect(Image13, &PictureButton::activated, this, nullptr);
  connect(Image13, &PictureButton::activated, this, [this] { CloseZelto(); });
  Image63->SetCaption(Fixed(EditorText::Main));

  // The panel is 3 pixels larger than the list on each side: 16, 38 and 176 by 258 become 13, 35
  // and 182 by 264.
  Image1->AddPanel(kListArea.adjusted(-3, -3, 3, 3));

  const QFont caption = theme::InterfaceFont(12, true);
  Label6 = MakeLabel(this, "Label6", {}, QRect(204, 38, 56, kFieldHeight), theme::kCaptionColour, caption);
  Label7 = MakeLabel(this, "Label7", {}, QRect(204, 62, 56, kFieldHeight), theme::kCaptionColour, caption);
  Label8 = MakeLabel(this, "Label8", {}, QRect(204, 86, 56, kFieldHeight), theme::kCaptionColour, caption);
  Edit1 = MakeField("Edit1", 38);
  Edit2 = MakeField("Edit2", 62);
  Edit3 = MakeField("Edit3", 86);
  SetTextColour(Edit1, theme::kNavy);
  SetTextColour(Edit3, theme::kMaroon);
  Edit2->setFont(PixelFont(kPhoneticFontFamily, 13));
  // textChanged fires for setText as well as for typing, so Edit1Change also runs when the window
  // itself fills the field. LookupMode tells it whether to act.
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setGeometry(kListArea);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Needed beside currentRowChanged: a click on the line that is already current changes no row,
  // yet it must load the entry again over whatever was typed. When a click does change the row
  // both signals arrive, and the second merely shows the same entry once more.
  connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListClick(ListBox1->row(item)); });
  // Moving through the list with the keys selects as a click does; the
  // window's own moves of the selection do not.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!selecting_) ListClick(row);
  });

  Label9 = MakeLabel(this, "Label9", "0", QRect(16, 300, 36, 18), theme::kWhite, theme::InterfaceFont(12, true),
                     Qt::AlignRight | Qt::AlignVCenter);
  MakeLabel(this, "RecordsCaption", Fixed(EditorText::Records), QRect(56, 300, 80, 18), theme::kCaptionColour,
            theme::InterfaceFont(11));

  Keyboard = new PhoneticKeyboard(this, kKeyboardAt);
  connect(Keyboard, &PhoneticKeyboard::typed, this, [this](const QString& text) { KeyTyped(text); });
  connect(Keyboard, &PhoneticKeyboard::backspace, this, [this] { BackspaceKey(); });

  // The two boxes under the keyboard.
  CheckBox2 = new QCheckBox(this);
  CheckBox2->setObjectName("CheckBox2");
  CheckBox2->setGeometry(QRect(206, 266, 18, 18));
  CheckBox2->setToolTip(Fixed(EditorText::AutoAddHint));
  Label15 = MakeLabel(this, "Label15", {}, QRect(226, 258, 80, 16), theme::kCaptionColour, theme::InterfaceFont(11));
  Label16 = MakeLabel(this, "Label16", {}, QRect(226, 274, 80, 16), theme::kCaptionColour, theme::InterfaceFont(11));
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setGeometry(QRect(404, 258, 18, 18));
  CheckBox1->setChecked(true);
  CheckBox1->setToolTip(Fixed(EditorText::AutoKeyboardHint));
  MakeLabel(this, "AutoKbCaption", Fixed(EditorText::AutoKb), QRect(424, 258, 60, 18), theme::kCaptionColour,
            theme::InterfaceFont(11));
  Label11 = MakeLabel(this, "Label11", {}, kIndicatorPlate, theme::kNavy, theme::InterfaceFont(12, true),
                      Qt::AlignCenter);
  // A QLabel does not paint its Window colour by itself; without this the plate set below would
  // not show.
  Label11->setAutoFillBackground(true);
  QPalette plate = Label11->palette();
  plate.setColor(QPalette::Window, kIndicatorPlateColour);
  Label11->setPalette(plate);
  Label11->hide();
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { AutoKeyboardClick(); });

  // The command column.
  Image33 = MakeCommand("Image33", "Image32", "Label5", 38, EditorText::Insert, EditorText::InsertHint);
  Image14 = MakeCommand("Image14", "Image15", "Label18", 62, EditorText::Add, EditorText::AddHint);
  Label21 = MakeLabel(this, "Label21", {}, QRect(kCommandLeft, 88, kCommandWidth, 16), theme::kSilver,
                      theme::InterfaceFont(11, true));
  Image2 = MakeCommand("Image2", "Image3", "Label12", 106, EditorText::ReadWord, EditorText::ReadWordHint);
  Image7 = MakeCommand("Image7", "Image8", "Label13", 130, EditorText::ReadList, EditorText::ReadListHint);
  Label22 = MakeLabel(this, "Label22", {}, QRect(kCommandLeft, 158, kCommandWidth, 16), theme::kSilver,
                      theme::InterfaceFont(11, true));
  Image10 = MakeCommand("Image10", "Image11", "Label14", 176, EditorText::Import, EditorText::ImportHint);
  Image17 = MakeCommand("Image17", "Image18", "Label19", 200, EditorText::Export, EditorText::ExportHint);
  Image53 = MakeCommand("Image53", "Image54", "Label3", 238, EditorText::Delete, EditorText::DeleteHint);
  // Export gets its state here once, since neither voice nor vocabulary bears on it. Delete is
  // switched again by StartReading and StopReading. Import, the two read commands and add get
  // theirs in FormShow.
  SetCommand(Image17, true, theme::kLime);
  SetCommand(Image53, true, theme::kRed);
  connect(Image33, &PictureButton::activated, this, [this] { InsertClick(); });
  connect(Image14, &PictureButton::activated, this, [this] { AddClick(); });
  connect(Image2, &PictureButton::activated, this, [this] { ReadWordClick(); });
  connect(Image7, &PictureButton::activated, this, [this] { ReadListClick(); });
  connect(Image10, &PictureButton::activated, this, [this] { OpenTextWindow(true); });
  connect(Image17, &PictureButton::activated, this, [this] { OpenTextWindow(false); });
  connect(Image53, &PictureButton::activated, this, [this] { DeleteClick(); });

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // This interval holds until the first tick, which sets a new one by the length of the word it
  // shows.
  Timer1->setInterval(kFirstReadInterval);
  connect(Timer1, &QTimer::timeout, this, [this] { ReadTimerTick(); });

  ShowTexts();
}

// Builds a field with the typing limit, a validator that beeps on refused input, and this window
// as event filter, through which mouse presses and Enter reach the click methods and EnterPressed.
// Qt's parent links own both field and validator.
QLineEdit* TGlossaryForm::MakeField(const QString& name, int top) {
  auto* field = new QLineEdit(this);
  field->setObjectName(name);
  field->setGeometry(kFieldLeft, top, kFieldWidth, kFieldHeight);
  field->setMaxLength(kFieldLength);
  auto* validator = new CodePageValidator(field);
  field->setValidator(validator);
  connect(validator, &CodePageValidator::refused, this, [this] { ctx_.Prompt().Beep(); });
  field->installEventFilter(this);
  return field;
}

PictureButton* TGlossaryForm::MakeCommand(const QString& hotSpot, const QString& pressed, const QString& caption,
                                          int top, EditorText text, EditorText hint) {
  auto* button = AddCommandButton({hotSpot, pressed, caption, {}}, QRect(kCommandLeft, top, kCommandWidth,
                                                                           kCommandHeight),
                                  Fixed(text), Fixed(hint));
  return button;
}

// The index that Tr and LeftOf take for the language: 1 for Russian, 0 otherwise.
int TGlossaryForm::Interface() const { return Russian() ? 1 : 0; }

// Sets a button's caption from the left edge given for the language up to the right edge of its
// picture. QRect::right() is the last pixel inside, hence the + 1: for a picture at 570 that is 70
// wide, a left of 580 gives 639 + 1 - 580 = 60 pixels.
void TGlossaryForm::PlaceCaption(PictureButton* button, EditorText text) {
  QLabel* label = button->Caption();
  label->setText(Tr(text, Interface()));
  const QRect picture = button->Rest()->geometry();
  const int left = LeftOf(text, Interface());
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // A size smaller than the other windows' captions, so that the longest
  // Russian captions end inside their button from the lefts they are given.
  label->setFont(theme::InterfaceFont(11, true));
  label->setGeometry(left, picture.top(), picture.right() + 1 - left, picture.height());
}

// The same for a heading without a button: it runs from its own left edge to the end of the column
// at 640 and keeps its height and vertical place.
void TGlossaryForm::PlaceLabel(QLabel* label, EditorText text) {
  label->setText(Tr(text, Interface()));
  const int left = LeftOf(text, Interface());
  label->move(left, label->y());
  label->resize(kCommandLeft + kCommandWidth - left, label->height());
}

// Sets the texts that depend on the interface language. It runs again at each FormShow, so a
// language changed in the meantime takes effect then.
void TGlossaryForm::ShowTexts() {
  const int language = Interface();
  Label6->setText(Tr(EditorText::Word, language));
  Label7->setText(Tr(EditorText::Pronunciation, language));
  Label8->setText(Tr(EditorText::Interpretation, language));
  Label15->setText(Tr(EditorText::AddTo, language));
  Label16->setText(Tr(EditorText::Vocab, language));
  PlaceCaption(Image33, EditorText::Insert);
  PlaceCaption(Image14, EditorText::Add);
  PlaceLabel(Label21, EditorText::Read);
  PlaceCaption(Image2, EditorText::ReadWord);
  // The one button both starts and stops the reading, so its caption has to follow ReadingList.
  PlaceCaption(Image7, ReadingList ? EditorText::Stop : EditorText::ReadList);
  PlaceLabel(Label22, EditorText::Exercise);
  PlaceCaption(Image10, EditorText::Import);
  PlaceCaption(Image17, EditorText::Export);
  PlaceCaption(Image53, EditorText::Delete);
}

// A disabled command has a black caption. The button's own colour is not remembered here, so
// callers pass it each time, even when disabling.
void TGlossaryForm::SetCommand(PictureButton* button, bool enabled, const QColor& colour) {
  button->SetEnabled(enabled);
  button->SetCaptionColour(enabled ? colour : theme::kBlack);
}

// The vocabulary window while it is open, otherwise null. The callers test the result and ask
// again each time instead of keeping the pointer.
VocabularyLink* TGlossaryForm::Companion() const { return ctx_.VocabularyOpen ? ctx_.VocabularyWindow() : nullptr; }

// ---------------------------------------------------------------------------
// Show

void TGlossaryForm::FormShow() {
  // The order below matters. The voice is opened before the speed is sent, and a running reading
  // is stopped before the button states are set, because StopReading enables read word without
  // asking whether a voice is selected.
  auto& speech = *ctx_.Speech;
  const bool voice = speech.VoiceSelected();
  if (voice) speech.OpenSelectedVoice(ctx_.settings[Settings::kVoice]);
  speech.SendSpeedTag(ctx_.Main.SpeechSpeed);

  // A reading left running (the window was minimised while reading) ends
  // here, controls and all.
  if (ReadingList) StopReading();
  ShowTexts();
  SetCommand(Image2, voice, theme::kLime);
  SetCommand(Image7, voice, theme::kLime);

  if (auto* vocabulary = Companion()) vocabulary->BeginCompanion();
  // Asked again after BeginCompanion, so that the box and the add button go by the state that call
  // leaves behind.
  const bool companion = Companion() != nullptr;
  CheckBox2->setEnabled(companion);
  SetCommand(Image14, companion, theme::kYellow);

  auto& list = *ctx_.ActiveWordList;
  ShowFrame(Fixed(EditorText::TitlePrefix) + FromUtf8(list.ListName));
  Label9->setText(QString::number(list.EntryCount));
  selecting_ = true;
  ListBox1->clear();
  selecting_ = false;

  // Lookup must be off before the fields are filled below, or setting Edit1 would start a search
  // and report the word to the vocabulary window.
  LookupMode = false;
  LoadLayouts();
  Label11->hide();

  Edit1->setFont(PixelFont(ctx_.Main.Font1, 13));
  ListBox1->setFont(PixelFont(ctx_.Main.Font1, 13));
  Edit3->setFont(PixelFont(ctx_.Main.Font2, 13));
  SetCommand(Image10, true, theme::kLime);

  // With no entries there is nothing to select: the fields are emptied, entry 0 stands for none,
  // and the focus goes to the word field so that a first word can be typed.
  if (list.EntryCount == 0) {
    CurrentEntry = 0;
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit1->setFocus();
    return;
  }
  FillList(1);
  ShowEntry(1);
  ListBox1->setFocus();
  // Set directly and not through SetActiveField, so opening the window activates no layout and
  // leaves the indicator hidden. Phonetic keys are ignored until the transcription field is
  // chosen.
  ActiveField = 1;
}

void TGlossaryForm::LoadLayouts() {
  // Without a layout service each load gives an empty optional, and SetActiveField then activates
  // nothing.
  KeyboardLayouts* layouts = ctx_.Layouts();
  auto load = [layouts](std::string_view identifier) -> std::optional<KeyboardLayouts::Layout> {
    return layouts ? layouts->Load(std::string(identifier)) : std::nullopt;
  };
  const auto& list = *ctx_.ActiveWordList;
  const auto word = LayoutForCode(list.Language1);
  const auto translation = LayoutForCode(list.Language2);
  TranscriptionLayout = load(kUsEnglishLayout);
  // US English is the default for a field whose language code has no layout in the table; a code
  // that has one replaces it on the next line. Transcriptions always use US English.
  WordLayout = load(kUsEnglishLayout);
  if (word) WordLayout = load(*word);
  TranslationLayout = load(kUsEnglishLayout);
  if (translation) TranslationLayout = load(*translation);
  // Switching is offered only when both languages have a layout. Only the enabled state changes
  // here; SetActiveField goes by whether the box is checked.
  CheckBox1->setEnabled(word && translation);
}

void TGlossaryForm::SelectLine(int row) {
  // The old value is put back at the end, not false, because FillList calls this with the flag
  // already set and still needs it afterwards. A row that is not negative must exist in the list
  // box.
  const bool was = selecting_;
  selecting_ = true;
  if (row < 0) {
    ListBox1->setCurrentRow(-1);
    ListBox1->clearSelection();
  } else {
    QListWidgetItem* item = ListBox1->item(row);
    ListBox1->setCurrentItem(item);
    ListBox1->scrollToItem(item, QAbstractItemView::PositionAtTop);
  }
  selecting_ = was;
}

// Rebuilds the lines so that row n - 1 shows entry n, then selects the given entry; 0 or a number
// past the end selects none. With selecting_ set throughout, no row change reaches ListClick, so
// the fields keep their contents. After an insert the typed texts therefore stay in place.
void TGlossaryForm::FillList(int selectedEntry) {
  const bool was = selecting_;
  selecting_ = true;
  const auto& list = *ctx_.ActiveWordList;
  ListBox1->clear();
  for (std::uint16_t n = 1; n <= list.EntryCount; ++n) ListBox1->addItem(FromAnsi(list.GetEntry(n).word));
  Label9->setText(QString::number(list.EntryCount));
  SelectLine(selectedEntry >= 1 && selectedEntry <= list.EntryCount ? selectedEntry - 1 : -1);
  selecting_ = was;
}

// Loads an entry, numbered from 1, into the fields without moving the selection. If lookup is on,
// writing Edit1 also runs Edit1Change, which may select a line; the other two fields are written
// after it and so hold this entry's texts.
void TGlossaryForm::ShowEntry(int entry) {
  CurrentEntry = entry;
  const WordEntry shown = ctx_.ActiveWordList->GetEntry(static_cast<std::uint16_t>(entry));
  ShowStored(Edit1, shown.word);
  ShowStored(Edit2, shown.transcription);
  ShowStored(Edit3, shown.translation);
}

void TGlossaryForm::RefillFromList() {
  const auto& list = *ctx_.ActiveWordList;
  FillList(list.EntryCount > 0 ? 1 : 0);
  CurrentEntry = list.EntryCount > 0 ? 1 : 0;
  // Edit1 is cleared first: with lookup on, its change may fill the other two fields, which are
  // then emptied in turn.
  Edit1->clear();
  Edit2->clear();
  Edit3->clear();
}

// ---------------------------------------------------------------------------
// Fields and the entry list

bool TGlossaryForm::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field && (field == Edit1 || field == Edit2 || field == Edit3)) {
    // The press only marks the active field and then travels on, so the QLineEdit still takes the
    // focus and places the caret. Enter, in contrast, is used up here.
    if (event->type() == QEvent::MouseButtonPress) {
      if (field == Edit1) Edit1Click();
      if (field == Edit2) Edit2Click();
      if (field == Edit3) Edit3Click();
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        EnterPressed(field);
        return true;
      }
    }
  }
  return ModeForm::eventFilter(watched, event);
}

void TGlossaryForm::Edit1Click() {
  LookupMode = true;
  SetActiveField(1);
}

void TGlossaryForm::Edit2Click() { SetActiveField(0); }

void TGlossaryForm::Edit3Click() { SetActiveField(2); }

// Enter leads round the fields: word, transcription, translation, insert, and back to the word.
// During a reading the transcription field is disabled, so Enter in the word field leaves the
// focus where it is.
void TGlossaryForm::EnterPressed(QLineEdit* field) {
  if (field == Edit1) {
    SetActiveField(0);
    if (Edit2->isEnabled()) Edit2->setFocus();
  } else if (field == Edit2) {
    SetActiveField(2);
    Edit3->setFocus();
  } else {
    // While the list is read, Enter inserts nothing: insert is disabled.
    // An empty word inserts nothing, yet Enter still leads back to it.
    if (Image33->IsEnabled()) InsertFields();
    BackToWord();
  }
}

void TGlossaryForm::ListClick(int row) {
  if (row < 0 || row >= ctx_.ActiveWordList->EntryCount) return;
  // Off before ShowEntry, otherwise filling Edit1 would search for the word and could land on
  // another line, for instance when the same word is stored twice.
  LookupMode = false;
  ShowEntry(row + 1);
}

// Follows the learner's typing: the trimmed text goes to the open vocabulary window and is looked
// up in the list. A hit, say entry 5, selects row 4 and fills transcription and translation. Edit1
// is left alone because it is being typed in, and CurrentEntry does not change. Position 0 means
// no hit, and then line and fields stay as they were.
void TGlossaryForm::Edit1Change() {
  if (!LookupMode) return;
  const AnsiString typed = Stored(Edit1);
  if (auto* vocabulary = Companion()) vocabulary->SetLookUpText(FromAnsi(typed));
  const auto& list = *ctx_.ActiveWordList;
  const std::uint16_t position =
      LookUpEntry(typed, list.EntryCount, [&list](std::uint16_t n) { return list.GetEntry(n).word; });
  if (position == 0) return;
  SelectLine(position - 1);
  const WordEntry shown = list.GetEntry(position);
  ShowStored(Edit2, shown.transcription);
  ShowStored(Edit3, shown.translation);
}

// ---------------------------------------------------------------------------
// Commands

void TGlossaryForm::InsertClick() {
  if (InsertFields()) BackToWord();
}

bool TGlossaryForm::InsertFields() {
  AnsiString word = Stored(Edit1);
  if (word.empty()) return false;
  AnsiString transcription = Stored(Edit2);
  AnsiString translation = Stored(Edit3);
  // These copies are taken before the list's AddEntry is handed the three strings, so the
  // vocabulary receives what stood in the fields whatever happens to the strings there.
  const QString vocabularyWord = FromAnsi(word);
  const QString vocabularyTranscription = FromAnsi(transcription);
  const QString vocabularyTranslation = FromAnsi(translation);
  const std::uint16_t stored = ctx_.ActiveWordList->AddEntry(0, word, transcription, translation);
  CurrentEntry = stored;
  if (CheckBox2->isChecked()) {
    if (auto* vocabulary = Companion())
      vocabulary->AddEntry(vocabularyWord, vocabularyTranscription, vocabularyTranslation);
  }
  // A full list stores nothing: no line is selected then.
  FillList(stored);
  return true;
}

void TGlossaryForm::BackToWord() {
  LookupMode = true;
  SetActiveField(1);
  Edit1->setFocus();
}

void TGlossaryForm::AddClick() {
  auto* vocabulary = Companion();
  // The button is disabled without an open vocabulary, but this method is public and can be called
  // without the button.
  if (!vocabulary) return;
  vocabulary->AddEntry(FromAnsi(Stored(Edit1)), FromAnsi(Stored(Edit2)), FromAnsi(Stored(Edit3)));
}

void TGlossaryForm::DeleteClick() {
  auto& list = *ctx_.ActiveWordList;
  if (list.EntryCount == 0) {
    FillList(0);
    return;
  }
  const int row = ListBox1->currentRow();
  // A current row need not be a selected one, so both are checked before anything is deleted.
  if (row < 0 || !ListBox1->item(row)->isSelected()) return;
  const int n = row + 1;
  list.DeleteEntry(static_cast<std::uint16_t>(n));
  if (list.EntryCount == 0) {
    FillList(0);
    CurrentEntry = 0;
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    return;
  }
  // The entry before the deleted one is shown next: deleting entry 5 leads to entry 4. Deleting
  // entry 1 leads to the new entry 1, the former second. The list is known not to be empty at this
  // point.
  const int current = n > 1 ? n - 1 : 1;
  FillList(current);
  ShowEntry(current);
  // This call activates the transcription layout if switching is on. ActiveField then goes to 1,
  // so the phonetic keys stay without effect until the transcription field is chosen.
  SetActiveField(0);
  ActiveField = 1;
}

void TGlossaryForm::ReadWordClick() {
  const AnsiString word = Stored(Edit1);
  if (word.empty()) return;
  ctx_.Speech->Voice(FromAnsi(word), VoiceReport::Silent);
}

void TGlossaryForm::ReadListClick() {
  if (ReadingList) {
    StopReading();
  } else {
    StartReading();
  }
}

// Locks the commands and fields that would interfere with the reading and starts the timer; the
// first word follows at the first tick, not here. The word field, the list and export stay usable.
// Choosing another line meanwhile does not move ReadPosition, so the next tick carries on in its
// own order.
void TGlossaryForm::StartReading() {
  PlaceCaption(Image7, EditorText::Stop);
  Image7->SetCaptionColour(theme::kYellow);
  SetCommand(Image10, false, theme::kLime);
  Edit2->setEnabled(false);
  Edit3->setEnabled(false);
  SetCommand(Image33, false, theme::kLime);
  SetCommand(Image14, false, theme::kYellow);
  SetCommand(Image2, false, theme::kLime);
  SetCommand(Image53, false, theme::kRed);
  ReadingList = true;
  const int row = ListBox1->currentRow();
  // Starts at the selected line, or at entry 1 if none is selected.
  ReadPosition = row >= 0 && ListBox1->item(row)->isSelected() ? row + 1 : 1;
  Timer1->start();
}

// Undoes StartReading step by step, so a control locked there has to be released here too. Add
// comes back only while a vocabulary is open.
void TGlossaryForm::StopReading() {
  PlaceCaption(Image7, EditorText::ReadList);
  Image7->SetCaptionColour(theme::kLime);
  ReadingList = false;
  Timer1->stop();
  SetCommand(Image10, true, theme::kLime);
  Edit2->setEnabled(true);
  Edit3->setEnabled(true);
  SetCommand(Image33, true, theme::kLime);
  SetCommand(Image2, true, theme::kLime);
  SetCommand(Image53, true, theme::kRed);
  if (Companion()) SetCommand(Image14, true, theme::kYellow);
}

void TGlossaryForm::ReadTimerTick() {
  const auto& list = *ctx_.ActiveWordList;
  if (list.EntryCount == 0) return;
  // The list may have become shorter since the last tick, so the position is checked before it is
  // used.
  if (ReadPosition < 1 || ReadPosition > list.EntryCount) ReadPosition = 1;
  const WordEntry entry = list.GetEntry(static_cast<std::uint16_t>(ReadPosition));
  const AnsiString word = TrimBlanks(entry.word);
  // The pause grows with the word: 5 characters give 1600 + 500 = 2100 milliseconds. Setting the
  // interval of a running QTimer restarts it, so the pause counts from now. A blank word is shown
  // for 1600 milliseconds and not spoken.
  Timer1->setInterval(1600 + 100 * static_cast<int>(word.size()));
  ShowStored(Edit1, word);
  ShowStored(Edit2, entry.transcription);
  ShowStored(Edit3, TrimBlanks(entry.translation));
  // Comes after the fields because, with lookup on, filling Edit1 may have selected another line,
  // such as an earlier copy of the same word.
  SelectLine(ReadPosition - 1);
  if (!word.empty() && ctx_.Speech->VoiceSelected()) ctx_.Speech->Voice(FromAnsi(word), VoiceReport::Silent);
  ReadPosition = ReadPosition + 1;
  // The reading goes round until it is stopped: with three entries it runs 1, 2, 3, 1.
  if (ReadPosition > list.EntryCount) ReadPosition = 1;
}

void TGlossaryForm::OpenTextWindow(bool import) {
  // The cast relies on the window kept under this id being a TWordListForm.
  auto* window = static_cast<TWordListForm*>(ctx_.Window(TWordListForm::kId));
  if (!window) return;
  if (import)
    window->ShowImport([this] { RefillFromList(); });
  else
    window->ShowExport();
}

// ---------------------------------------------------------------------------
// Keyboard layouts and the phonetic keyboard

QString TGlossaryForm::Language(int field) const {
  const auto& list = *ctx_.ActiveWordList;
  if (field == 1) return FromAnsi(list.Language1);
  if (field == 2) return FromAnsi(list.Language2);
  // The transcription has no language code, so the indicator plate stays blank for it.
  return {};
}

void TGlossaryForm::SetActiveField(int field) {
  // Recorded even when switching is off, because KeyTyped and BackspaceKey depend on it. The focus
  // is not moved; callers do that where they want it.
  ActiveField = field;
  if (!CheckBox1->isChecked()) {
    Label11->hide();
    return;
  }
  Label11->show();
  KeyboardLayouts* layouts = ctx_.Layouts();
  const std::optional<KeyboardLayouts::Layout> layout =
      field == 0 ? TranscriptionLayout : field == 1 ? WordLayout : TranslationLayout;
  if (layouts) layouts->Activate(layout);
  Label11->setText(Language(field));
}

void TGlossaryForm::AutoKeyboardClick() {
  Label11->hide();
  // Whichever way the box was clicked, the transcription becomes the active field. If the box is
  // now checked, its layout is activated and the indicator shown again.
  SetActiveField(0);
}

void TGlossaryForm::KeyTyped(const QString& text) {
  if (ActiveField != 0) return;
  // The text is added at the end, wherever the caret stands.
  const QString appended = Edit2->text() + text;
  // The keys append past the typing limit.
  Edit2->setMaxLength(std::max(kFieldLength, static_cast<int>(appended.size())));
  Edit2->setText(appended);
}

void TGlossaryForm::BackspaceKey() {
  if (ActiveField != 0) return;
  QString text = Edit2->text();
  if (text.isEmpty()) return;
  text.chop(1);
  Edit2->setText(text);
  // The limit follows the text down: 128 characters become 127 and the limit with them, until it
  // rests at 126 again.
  Edit2->setMaxLength(std::max(kFieldLength, static_cast<int>(text.size())));
}

// ---------------------------------------------------------------------------
// Leaving

// The layouts the editor activates hold for the whole desktop; whatever
// takes the editor away (main, close, minimise, a close from outside) hides
// it, and the learner's own layout comes back with that.
void TGlossaryForm::FormHide() {
  ModeForm::FormHide();
  if (KeyboardLayouts* layouts = ctx_.Layouts()) layouts->Restore();
}

void TGlossaryForm::CloseZelto() {
  // Asks for the window itself and not for Companion(), so unsaved changes count even when the
  // vocabulary is not open.
  if (auto* vocabulary = ctx_.VocabularyWindow()) {
    // The program stays open with a vocabulary it could not save.
    if (vocabulary->Table().VocabularyModified && !vocabulary->SaveVocabulary()) return;
  }
  CloseProgram();
}

// Minimised, the editor closes the vocabulary window but keeps it as its
// companion: the icon bar brings both back.
void TGlossaryForm::BeforeMinimising() {
  // Tells BeforeLeaving that the window is only being minimised, so that it does not end the
  // companionship.
  minimising_ = true;
  if (auto* vocabulary = Companion()) vocabulary->CloseVocabulary();
}

void TGlossaryForm::BeforeLeaving() {
  if (ReadingList) StopReading();
  // exchange clears the flag as it reads it, so it spares the vocabulary once and the next real
  // leaving calls EndCompanion. A reading is stopped in either case.
  if (std::exchange(minimising_, false)) return;
  if (auto* vocabulary = Companion()) vocabulary->EndCompanion();
}

}  // namespace zelto
