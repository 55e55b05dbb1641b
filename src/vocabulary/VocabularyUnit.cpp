/*
 * Drives a small window over one in-memory vocabulary table and keeps the list, the text boxes and
 * the header in step with it. A command changes the table first and gets back a result with row
 * positions; the form then tells the list model what changed, moves the selection with Select and
 * fills the boxes with ShowEntry. Typed, captured and passed-in words share one look-up path,
 * Edit1Change, while clicks in the list go through ListBox1Click. The vocabulary file can be read
 * ahead on a worker thread, but its result enters the table on the window's thread. The controls
 * must exist before FormCreate and FormShow run, since both use them.
 */
#include "vocabulary/VocabularyUnit.h"

#include <QAbstractListModel>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QSignalBlocker>
#include <sys/resource.h>
#include <unistd.h>

#include "context/AppContext.h"
#include "core/FileError.h"
#include "core/TextFile.h"
#include "core/exchange/Stores.h"
#include "formats/WordFiles.h"
#include "platform/FontRegistry.h"
#include "platform/PromptService.h"
#include "platform/QtText.h"
#include "platform/speech/SpeakingRoutine.h"
#include "shell/IconUnit.h"
#include "ui/CodePageValidator.h"
#include "ui/WindowFrame.h"
#include "vocabulary/AddVocUnit.h"
#include "vocabulary/NewVocUnit.h"
#include "vocabulary/VocabularyTexts.h"
#include "vocabulary/WordCapture.h"

namespace zelto {

namespace {

constexpr int kWidth = 253;
constexpr int kHeight = 324;
// The list box is 132 pixels high, so about eight rows of this height show at once.
constexpr int kItemHeight = 16;
constexpr int kFieldPointSize = 10;

// Corners of the window's shape in window pixels. The first point comes again at the end to close
// the polygon, and the lowest points lie on y = 323, the last pixel row of a window kHeight = 324
// high.
QPolygon Outline() {
  return QPolygon({QPoint(6, 0), QPoint(246, 0), QPoint(249, 2), QPoint(251, 6), QPoint(251, 317),
                   QPoint(249, 321), QPoint(245, 323), QPoint(7, 323), QPoint(2, 321), QPoint(0, 317),
                   QPoint(0, 6), QPoint(2, 2), QPoint(6, 0)});
}

// The command buttons' pictures; the text buttons' captions start at the
// left edge their language gives.
const QRect kCreate(10, 36, 72, 17);
const QRect kOpen(10, 55, 72, 17);
const QRect kInsert(92, 36, 72, 17);
const QRect kClose(92, 55, 72, 17);
const QRect kDelete(172, 36, 72, 17);
const QRect kRead(172, 55, 72, 17);
const QRect kMinimise(196, 10, 22, 17);
const QRect kCloseProgram(222, 10, 22, 17);

// A translation keeps its line breaks as CR LF; the box shows them as its
// own line ends.
QString TranslationForBox(const QString& stored) {
  QString text = stored;
  text.replace("\r\n", "\n");
  return text;
}

QString TranslationForTable(const QString& typed) {
  QString text = typed;
  // Existing CR LF pairs are folded to LF first; otherwise the next step would turn "a\r\nb" into
  // "a\r\r\nb". With both steps, "a\nb" and "a\r\nb" give the same stored text.
  text.replace("\r\n", "\n");
  text.replace('\n', "\r\n");
  return text;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  // Starts from the widget's own palette, so that only the text colour changes and the other roles
  // stay.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

QFont FieldFont(const QString& family) {
  QFont font(family);
  font.setPointSize(kFieldPointSize);
  return font;
}

}  // namespace

// The list's rows are the table's words: the view asks only for the rows it
// shows, so a full table appears at once.
class VocabularyListModel : public QAbstractListModel {
 public:
  // Holds a reference and no copy of the words, so a read gives the table's present state. The
  // view still has to be told of a change through one of the four methods below.
  VocabularyListModel(QObject* parent, const VocabularyTable& table) : QAbstractListModel(parent), table_(table) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    // A flat list has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : table_.VocabularyCount();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    // The table shrinks before Removed tells the view, so a row the view still believes in can lie
    // past the end; it gets an empty value.
    if (!index.isValid() || index.row() >= table_.VocabularyCount()) return {};
    if (role == Qt::DisplayRole) return FromAnsi(AnsiString(table_.Word(index.row())));
    // A width of 1 keeps long words from widening the scrollable area.
    if (role == Qt::SizeHintRole) return QSize(1, kItemHeight);
    return {};
  }

  // The table has changed already; the view catches up.
  void Reset() {
    beginResetModel();
    endResetModel();
    revision_ = table_.Revision();
  }
  void Inserted(int row) {
    // First and last row are the same because one entry comes in at a time; the empty parent index
    // stands for the top level.
    beginInsertRows({}, row, row);
    endInsertRows();
    revision_ = table_.Revision();
  }
  void Removed(int row) {
    // The row is the place the entry had before it left the table.
    beginRemoveRows({}, row, row);
    endRemoveRows();
    revision_ = table_.Revision();
  }
  void Changed(int row) {
    emit dataChanged(index(row), index(row));
    revision_ = table_.Revision();
  }
  // Tells whether the table has moved on since the view was last informed, for instance through a
  // save that had to add an entry.
  bool Stale() const { return revision_ != table_.Revision(); }

 private:
  const VocabularyTable& table_;
  std::uint64_t revision_ = 0;
};

// Both callbacks given to the table reach the user through ctx_. That works because ctx_ is
// declared before table_ in the class and is bound by the time the table is built.
TVocabularyForm::TVocabularyForm(AppContext& context)
    : FramedWindow("VocabularyForm", QSize(kWidth, kHeight), Outline()),
      ctx_(context),
      table_(
          context.settings, ToUtf8(context.Main.BaseDir.isEmpty() ? context.StartDir() : context.Main.BaseDir),
          [this](const std::string& message) { ctx_.Prompt().Message(FromUtf8(message)); },
          // Every save of the table comes here, whichever window or command
          // starts it.
          [this](const VocabularyTable::ReplaceQuery& query) {
            // Read when the question is asked, so a language chosen after the window was made is
            // used.
            const int language = ctx_.Main.InterfaceLanguage;
            const QString question =
                query.backupPath.empty()
                    ? Tr(VocabularyText::ReplaceAfterFailedLoad, language).arg(FromUtf8(query.path))
                    : Tr(VocabularyText::ReplaceBackupAfterFailedLoad, language)
                          .arg(FromUtf8(query.path), FromUtf8(query.backupPath));
            return ctx_.Prompt().AskYesNo(question);
          }) {
  // Done while the window is still hidden, because Qt hides a visible widget when its flags
  // change.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  BuildControls();
  FormCreate();
}

TVocabularyForm::~TVocabularyForm() {
  // The reader posts its result through this object, so the object must outlive it. Destroying a
  // std::thread that is still joinable would also end the program.
  if (reader_.joinable()) reader_.join();
}

void TVocabularyForm::BuildControls() {
  Label5 = MakeLabel(this, "Label5", {}, QRect(14, 17, 178, 16), theme::kWhite, theme::InterfaceFont(12, true));

  // Takes the member pointer by reference and fills it in. The caption set here is a first one:
  // ShowCaptions replaces it on five buttons for the interface language, and leaves Image63,
  // Image7 and Image4 as they are.
  auto command = [this](PictureButton*& button, const ButtonNames& names, const QRect& picture,
                        VocabularyText caption, VocabularyText hint, const QColor& colour) {
    button = new PictureButton(this, names, picture, picture, theme::Face::Command, Fixed(caption));
    button->Caption()->setFont(theme::InterfaceFont(11, true));
    button->SetCaptionColour(colour);
    button->SetHint(Fixed(hint));
  };
  command(Image22, {"Image22", "Image21", "Label8", {}}, kCreate, VocabularyText::Create, VocabularyText::CreateHint,
          theme::kLime);
  command(Image16, {"Image16", "Image15", "Label6", {}}, kOpen, VocabularyText::Open, VocabularyText::OpenHint,
          theme::kLime);
  command(Image19, {"Image19", "Image18", "Label7", {}}, kInsert, VocabularyText::Insert, VocabularyText::InsertHint,
          theme::kLime);
  command(Image13, {"Image13", "Image12", "Label4", {}}, kDelete, VocabularyText::Delete, VocabularyText::DeleteHint,
          theme::kLime);
  command(Image10, {"Image10", "Image9", "Label3", {}}, kRead, VocabularyText::Read, VocabularyText::ReadHint,
          theme::kBlack);
  // Off, with a black caption, until FormShow finds a selected voice.
  Image10->SetEnabled(false);
  command(Image63, {"Image63", "Image62", "Label10", {}}, kClose, VocabularyText::Close, VocabularyText::CloseHint,
          theme::kAqua);
  command(Image7, {"Image7", "Image6", "Label2", {}}, kMinimise, VocabularyText::Minimise,
          VocabularyText::MinimiseHint, theme::kWhite);
  command(Image4, {"Image4", "Image2", "Label1", {}}, kCloseProgram, VocabularyText::CloseProgram,
          VocabularyText::CloseProgramHint, theme::kWhite);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(8, 75, 233, 44);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetTextColour(Memo1, theme::kMaroon);

  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  Edit2->setGeometry(8, 119, 233, 21);
  // The phonetic font is set once here, while the fonts of the other boxes and the list are taken
  // from the main fields at each FormShow.
  Edit2->setFont(FieldFont(kPhoneticFontFamily));
  SetTextColour(Edit2, theme::kGray);

  model_ = new VocabularyListModel(this, table_);
  ListBox1 = new QListView(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setGeometry(8, 140, 233, 132);
  ListBox1->setUniformItemSizes(true);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // setModel gives the view a new selection model, so the connection to selectionModel() further
  // down must be made after this.
  ListBox1->setModel(model_);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(8, 272, 233, 21);
  SetTextColour(Edit1, theme::kNavy);

  // Every text box keeps to what a record can hold; a refused character
  // beeps instead of turning into "?" later.
  for (QLineEdit* box : {Edit1, Edit2}) {
    auto* validator = new CodePageValidator(box);
    box->setValidator(validator);
    connect(validator, &CodePageValidator::refused, this, [this] { ctx_.Prompt().Beep(); });
  }
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
    const QString text = Memo1->toPlainText();
    const QString fitting = CodePageValidator::Fitting(text);
    // Text that fits is left alone, so that ordinary typing keeps its cursor position and undo
    // history.
    if (fitting == text) return;
    // Without the blocker, setPlainText would emit textChanged and run this handler again from
    // within itself.
    const QSignalBlocker blocker(Memo1);
    Memo1->setPlainText(fitting);
    // setPlainText puts the cursor at the start; typing goes on at the end.
    Memo1->moveCursor(QTextCursor::End);
    ctx_.Prompt().Beep();
  });

  const QFont boxFont = theme::InterfaceFont(9);
  auto check = [this](QCheckBox*& box, const char* name, int left, const QString& hint) {
    box = new QCheckBox(this);
    box->setObjectName(name);
    box->setGeometry(left, 300, 14, 14);
    box->setToolTip(hint);
  };
  check(CheckBox1, "CheckBox1", 10, Fixed(VocabularyText::CaptureHint));
  check(CheckBox3, "CheckBox3", 56, Fixed(VocabularyText::SoundHint));
  check(CheckBox4, "CheckBox4", 106, {});
  check(CheckBox2, "CheckBox2", 156, Fixed(VocabularyText::ShowHideMainHint));
  // Set before toggled is connected, so CheckBox2Click does not run and write the settings while
  // the window is being built.
  CheckBox2->setChecked(true);
  Label9 = MakeLabel(this, "Label9", Fixed(VocabularyText::Capture), QRect(25, 298, 30, 16), theme::kWhite, boxFont);
  Label12 = MakeLabel(this, "Label12", Fixed(VocabularyText::Sound), QRect(71, 298, 34, 16), theme::kWhite, boxFont);
  Label11 = MakeLabel(this, "Label11", Fixed(VocabularyText::OnTop), QRect(121, 298, 34, 16), theme::kWhite, boxFont);
  Label13 = MakeLabel(this, "Label13", Fixed(VocabularyText::Translation), QRect(176, 298, 40, 16), theme::kWhite,
                      boxFont);
  Label13->hide();

  Timer1.setObjectName("Timer1");
  // FormShow starts the timer, so Timer1Timer runs half a second after a showing.
  Timer1.setInterval(500);
  Timer1.setSingleShot(true);

  capture_ = std::make_unique<WordCapture>(*this, ctx_.Prompt(),
                                           [this](const QString& text) { TakeCapture(text); });
  capture_->CaptureTimer.setObjectName("Timer2");

  // textChanged also fires for setText, unlike textEdited, so SetLookUpText and TakeCapture get
  // their look-up from this connection.
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  // Covers moves by key and by mouse. Moves made by Select are left out through selecting_, as its
  // callers show the entry themselves.
  connect(ListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (!selecting_) ListBox1Click();
  });
  // A click on the row that is already current changes no current index; this connection still
  // brings the stored entry back into the boxes.
  connect(ListBox1, &QListView::clicked, this, [this] { ListBox1Click(); });
  connect(Image22, &PictureButton::activated, this, [this] { Image22MouseUp(); });
  connect(Image16, &PictureButton::activated, this, [this] { Image16MouseUp(); });
  connect(Image19, &PictureButton::activated, this, [this] { Image19MouseUp(); });
  connect(Image13, &PictureButton::activated, this, [this] { Image13MouseUp(); });
  connect(Image10, &PictureButton::activated, this, [this] { Image10MouseUp(); });
  connect(Image63, &PictureButton::activated, this, [this] { Image63MouseUp(); });
  connect(Image7, &PictureButton::activated, this, [this] { Image7MouseUp(); });
  connect(Image4, &PictureButton::activated, this, [this] { Image4MouseUp(); });
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
  connect(CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TVocabularyForm::FormCreate() {
  table_.VocabularyModified = false;
  // Makes the first FormShow read the file, unless LoadVocabularyAhead has brought it in by then.
  table_.VocabularyLoaded = false;
  // VocabularyOpen is the context's and starts clear there: this window is
  // made when first asked for, which may be just after the VOCABULARY button
  // has set it.
  CaptureOn = false;
  capture_->CaptureTimer.stop();
  {
    const QSignalBlocker blocker(CheckBox1);
    CheckBox1->setChecked(false);
  }
  CheckBox4->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Showing and hiding

void TVocabularyForm::FormShow() {
  setWindowTitle(kWindowTitle);
  // Qt leaves out a title equal to the one it set last, so a capture signal
  // the library left while the window was hidden would stay and be taken
  // for a capture: the title is written to the window itself as well.
  capture_->RestoreTitle();
  // The window manager's class of this window is its own name, not the
  // program's: word capture looks the window up by it.
  capture_->MarkWindowClass();
  CheckBox3->setChecked(false);
  CheckBox3->setEnabled(false);
  // Checked at each showing, so the read button follows a voice chosen or dropped since the last
  // one.
  const bool voice = ctx_.Speech->VoiceSelected();
  Image10->SetCaptionColour(voice ? theme::kLime : theme::kBlack);
  Image10->SetEnabled(voice);
  ShowCaptions();

  if (loadedAhead_) {
    // What LoadVocabulary does beyond the table and the list, which came
    // ahead of this showing.
    loadedAhead_ = false;
    Edit1->setFocus();
  } else if (!table_.VocabularyLoaded) {
    LoadVocabulary();
  }
  // Set on both paths, so that a later showing keeps the table in memory and does not read the
  // file again.
  table_.VocabularyLoaded = true;
  ctx_.VocabularyOpen = true;
  Timer1.start();

  const MainFields& main = ctx_.Main;
  Memo1->setFont(FieldFont(main.Font2));
  ListBox1->setFont(FieldFont(main.Font1));
  Edit1->setFont(FieldFont(main.Font1));

  // Needed when the table was already loaded: the boxes may still hold the text of the last
  // showing. The first entry is then shown, if there is one.
  ClearFields();
  if (table_.VocabularyCount() > 0) {
    Select(0, 0);
    ShowEntry(0);
  }

  // CaptureOn outlives hiding. FormHide removes the hook but keeps the flag, so capture comes back
  // with the window.
  if (CaptureOn) capture_->Install();

  SpeakingRoutine& speech = *ctx_.Speech;
  // The voice is opened before the speed tag is sent; the tag is sent even when no voice is
  // selected.
  if (voice) speech.OpenSelectedVoice(ctx_.settings[Settings::kVoice]);
  speech.SendSpeedTag(main.SpeechSpeed);
}

void TVocabularyForm::FormHide() {
  if (CaptureOn) capture_->Remove();
}

void TVocabularyForm::FormClose() { SaveVocabulary(); }

void TVocabularyForm::ShowCaptions() {
  const int language = ctx_.Main.InterfaceLanguage;
  const std::pair<PictureButton*, VocabularyText> captions[] = {
      {Image22, VocabularyText::Create}, {Image16, VocabularyText::Open},  {Image19, VocabularyText::Insert},
      {Image13, VocabularyText::Delete}, {Image10, VocabularyText::Read},
  };
  for (const auto& [button, text] : captions) {
    button->SetCaption(Tr(text, language));
    QLabel* caption = button->Caption();
    const QRect picture = button->Rest()->geometry();
    const int left = LeftOf(text, language);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The caption runs from its language's left edge to the picture's right edge. QRect::right()
    // is the last pixel inside, hence the + 1: a picture at x = 10 and 72 wide has right() = 81,
    // so a left edge of 20 gives a width of 82 - 20 = 62.
    caption->setGeometry(left, picture.top(), picture.right() + 1 - left, picture.height());
  }
}

// ---------------------------------------------------------------------------
// The link other windows use

void TVocabularyForm::ShowVocabulary() {
  show();
  // show() does nothing for a window that is already visible, so raise() is what brings it forward
  // then.
  raise();
}

void TVocabularyForm::LoadVocabularyAhead(std::function<void()> loaded) {
  // One reader at a time: assigning to a std::thread that is still joinable ends the program, so a
  // call during a read starts no second one.
  if (table_.VocabularyLoaded || reader_.joinable()) {
    if (loaded) loaded();
    return;
  }
  // The path is taken here, on the caller's thread, so the worker works from its own copy and does
  // not touch table_.
  reader_ = std::thread([this, path = table_.FilePath(), loaded = std::move(loaded)] {
    // Behind the window's own thread and the display server on a machine
    // with few cores: the learner is answered first, the list comes a
    // little later.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
    // The result can only be moved, while the posted lambda may have to be copied; the shared
    // pointer around it allows both.
    auto prepared = std::make_shared<std::unique_ptr<VocabularyTable::Prepared>>(VocabularyTable::Prepare(path));
    // Posted to this window: if it goes first, the result goes with it.
    QMetaObject::invokeMethod(
        this, [this, prepared, loaded] { TakeLoadedAhead(std::move(*prepared), loaded); }, Qt::QueuedConnection);
  });
}

void TVocabularyForm::TakeLoadedAhead(std::unique_ptr<VocabularyTable::Prepared> prepared,
                                      const std::function<void()>& loaded) {
  // Runs on the window's thread through the queued call. After the join reader_ is no longer
  // joinable, so a later LoadVocabularyAhead may start again.
  reader_.join();  // the reader has nothing left to do but end
  // The window may have been shown during the read. FormShow has then loaded the file itself, and
  // taking this result would overwrite entries changed since, so it is dropped.
  if (!table_.VocabularyLoaded) {
    // Line 2 is read again here: a read of another file than the one it
    // names now is not taken, and the file is read afresh.
    table_.LoadVocabulary(std::move(prepared));
    RefreshList();
    table_.VocabularyLoaded = true;
    // Tells the next FormShow that table and list are ready and only the focus remains to be set.
    loadedAhead_ = true;
  }
  // Called in both cases, so the caller also hears back when the result was dropped.
  if (loaded) loaded();
}

void TVocabularyForm::CloseVocabulary() { close(); }

void TVocabularyForm::BeginCompanion() {
  // companion_ is set before the window appears. Timer1Timer may change CheckBox2 after the
  // showing, and CheckBox2Click then returns without writing settings.
  SetCompanion(true);
  ShowVocabulary();
}

void TVocabularyForm::EndCompanion() {
  // The window goes first, so the buttons become usable again only for its next showing.
  close();
  SetCompanion(false);
}

void TVocabularyForm::SetCompanion(bool on) {
  companion_ = on;
  // These commands would hide, close or insert on their own while another window leads. Their
  // handlers test companion_ too, since they are public and can be called without the button.
  for (PictureButton* button : {Image7, Image4, Image63, Image19}) button->SetEnabled(!on);
  CheckBox2->setEnabled(!on);
  // Black marks a disabled button. The other colours repeat those given in BuildControls and must
  // be changed together with them.
  Image7->SetCaptionColour(on ? theme::kBlack : theme::kWhite);
  Image4->SetCaptionColour(on ? theme::kBlack : theme::kWhite);
  Image63->SetCaptionColour(on ? theme::kBlack : theme::kAqua);
  Image19->SetCaptionColour(on ? theme::kBlack : theme::kLime);
}

// The look-up follows from textChanged, as for typed text; text equal to what the field already
// holds gives no signal and so no look-up.
void TVocabularyForm::SetLookUpText(const QString& text) { Edit1->setText(text); }

void TVocabularyForm::AddEntry(const QString& word, const QString& transcription, const QString& translation) {
  const AddResult result = table_.AddVocabularyEntry(ToAnsi(word), ToAnsi(transcription),
                                                     ToAnsi(TranslationForTable(translation)));
  // The model is told exactly what happened: a new row for an insert, a repaint of one row for a
  // replacement. With any other outcome the list, the boxes and the header stay as they are.
  if (result.outcome == AddOutcome::Inserted) {
    model_->Inserted(result.index);
  } else if (result.outcome == AddOutcome::Replaced) {
    model_->Changed(result.index);
  } else {
    return;
  }
  Select(result.index, result.topLine);
  ShowEntry(result.index);
  ShowHeader();
}

bool TVocabularyForm::SaveVocabulary() {
  // The window's own saves go through here, so that the list can catch up afterwards. A false
  // result makes the open and close-the-program commands stop before the table is lost.
  const bool saved = table_.SaveVocabulary();
  // A save of an empty table stores the entry "a".
  if (model_->Stale()) RefreshList();
  return saved;
}

// ---------------------------------------------------------------------------
// The table and the list

QStringList TVocabularyForm::ListWords() const {
  QStringList words;
  for (int i = 0; i < model_->rowCount(); ++i) words << model_->index(i).data().toString();
  return words;
}

int TVocabularyForm::SelectedRow() const {
  const QModelIndex current = ListBox1->currentIndex();
  // A row can be current without being selected, for example after a Ctrl+click takes the
  // selection away; that counts as none.
  return current.isValid() && ListBox1->selectionModel()->isSelected(current) ? current.row() : -1;
}

void TVocabularyForm::RefreshList() {
  // A reset also drops the view's current row, so a caller that wants one selected calls Select
  // afterwards.
  model_->Reset();
  ShowHeader();
}

void TVocabularyForm::ShowHeader() { Label5->setText(FromUtf8(table_.HeaderLabel())); }

void TVocabularyForm::ClearFields() {
  // Clearing Edit1 would otherwise start a look-up of the empty text, which could select a row and
  // fill the boxes again.
  const QSignalBlocker lookup(Edit1);
  const QSignalBlocker memo(Memo1);
  Edit1->clear();
  Edit2->clear();
  Memo1->clear();
}

void TVocabularyForm::Select(int row, int topLine) {
  if (row < 0 || row >= model_->rowCount()) return;
  // A flag is used and not a signal blocker, because the view itself needs the selection model's
  // signals to repaint.
  selecting_ = true;
  ListBox1->setCurrentIndex(model_->index(row));
  selecting_ = false;
  // A topLine of -1, as Image13MouseUp passes, asks for no particular top row; setCurrentIndex
  // alone then decides the scrolling.
  if (topLine >= 0 && topLine < model_->rowCount()) {
    ListBox1->scrollTo(model_->index(topLine), QAbstractItemView::PositionAtTop);
  }
}

void TVocabularyForm::ShowEntry(int row) {
  // Out-of-range rows are ignored here and in Select, so callers may pass row 0 without checking
  // for an empty table.
  if (row < 0 || row >= table_.VocabularyCount()) return;
  // Stored text goes in without the check for fitting characters, which would beep and move the
  // cursor if it found one to refuse. Edit1 is left alone, so what the learner is typing stays.
  const QSignalBlocker memo(Memo1);
  Memo1->setPlainText(TranslationForBox(FromAnsi(AnsiString(table_.Translation(row)))));
  Edit2->setText(FromAnsi(AnsiString(table_.Transcription(row))));
}

void TVocabularyForm::LoadVocabulary() {
  table_.LoadVocabulary();
  // The view must learn of the new rows before Select can point it at one of them.
  RefreshList();
  ClearFields();
  if (table_.VocabularyCount() > 0) {
    Select(0, 0);
    ShowEntry(0);
  }
  Edit1->setFocus();
}

void TVocabularyForm::Edit1Change() {
  // Refills Memo1 and Edit2 from the entry found, so a translation typed before the word is
  // changed is replaced by the stored one.
  const LookupResult result = table_.LookUpVocabulary(ToAnsi(Edit1->text()));
  if (!result.done) return;
  Select(result.position, result.topLine);
  ShowEntry(result.position);
}

void TVocabularyForm::ListBox1Click() {
  const int row = SelectedRow();
  if (row < 0) return;
  // Select does not set the table's own position, so a row chosen by the user is passed on here.
  table_.VocabularyIndex = row;
  ShowEntry(row);
}

// ---------------------------------------------------------------------------
// Commands

// Another vocabulary's file is replaced at the next save; the active one,
// made anew without its entries, loses them at once (even before its file
// was first written), and the next start's backup would follow.
bool TVocabularyForm::MayReplace(const QString& name, bool keepEntries) {
  const std::string utf8 = ToUtf8(name);
  const bool active = table_.FilePath() == table_.PathFor(utf8);
  // The active vocabulary asks only when its entries are dropped; another name asks whenever that
  // vocabulary exists, whether or not entries are kept. A name that is neither active nor existing
  // gives no question.
  const bool replaces = active ? !keepEntries : table_.VocabularyExists(utf8);
  return !replaces ||
         ctx_.Prompt().AskYesNo(Tr(VocabularyText::ReplaceVocabulary, ctx_.Main.InterfaceLanguage).arg(name));
}

void TVocabularyForm::Image22MouseUp() {
  auto& dialog = ctx_.Get<TNewVocForm>();
  // Cleared before the dialog runs, so a confirmation left from an earlier run cannot count for
  // this one.
  dialog.Confirmed = false;
  dialog.exec();
  if (!dialog.Confirmed) return;
  const QString name = dialog.Edit1->text();
  const bool keep = dialog.CheckBox1->isChecked();
  // Asked before CreateVocabulary, so a refusal leaves table, list and boxes untouched.
  if (!MayReplace(name, keep)) return;
  if (!table_.CreateVocabulary(ToUtf8(name), keep)) return;
  RefreshList();
  // With the entries kept, the boxes still fit the table and are left alone.
  if (!keep) {
    ClearFields();
    Select(0, 0);
    ShowEntry(0);
  }
  Edit1->setFocus();
}

void TVocabularyForm::Image16MouseUp() {
  // A table that could not be saved (reported) stays rather than being
  // replaced by another vocabulary.
  if (table_.VocabularyModified && !SaveVocabulary()) return;
  const QString path = ctx_.Prompt().OpenFileName(
      Fixed(VocabularyText::OpenFilter) + ";;" + Tr(VocabularyText::OutsideFilter, ctx_.Main.InterfaceLanguage),
      ctx_.DataFile({}));
  if (path.isEmpty()) return;
  const QFileInfo file(path);
  // Only the last extension is cut off: "my.words.txd" gives the vocabulary name "my.words".
  const QString name = file.completeBaseName();
  // Lower case, so that "LIST.VOC" is opened like "list.voc".
  const QString extension = file.suffix().toLower();
  if (extension == "voc") {
    // The setting names the file the table reads, so it must be in place before LoadVocabulary.
    ctx_.settings.Set(Settings::kVocabularyPath, ToUtf8(path));
    LoadVocabulary();
  } else if (extension == "txd") {
    auto& dialog = ctx_.Get<TAddVocForm>();
    if (dialog.exec() != QDialog::Accepted) return;
    const bool intoNew = !dialog.CheckBox1->isChecked();
    // The question comes before the setting is changed, so that a No leaves the active vocabulary
    // active.
    if (intoNew && !MayReplace(name, false)) return;
    if (intoNew) ctx_.settings.Set(Settings::kVocabularyPath, table_.PathFor(ToUtf8(name)));
    ImportText(path, intoNew);
  } else if (extension == "kvtml" || extension == "csv" || extension == "tsv") {
    ImportOutsideFile(path, name, true);
  } else if (extension == "txt") {
    // A text export of a flash card program; the program's own text, and a
    // file that cannot be read, leave it as any other extension does.
    ImportOutsideFile(path, name, false);
  }
}

bool TVocabularyForm::ImportOutsideFile(const QString& path, const QString& name, bool reportUnreadable) {
  const std::string utf8 = ToUtf8(path);
  // An empty result means the file could not be read. For a "txt" file that ends the import
  // silently; for the other formats ReadWordFile tries again to get an error with a reason.
  const auto bytes = ReadFileBytes(utf8);
  formats::ReadWordFileResult read;
  try {
    if (!bytes) {
      if (!reportUnreadable) return false;
      read = formats::ReadWordFile(utf8);  // reports why
    } else {
      read = formats::ReadWordFileBytes(*bytes, utf8);
    }
  } catch (const FileError& error) {
    ctx_.Prompt().Message(QString::fromUtf8(error.what()));
    // True means the file has been dealt with, here by a message, and in the returns below also
    // when the learner cancels.
    return true;
  }
  if (read.kind == exchange::FileKind::Text) return false;
  // Asked only after the file has been parsed, so nobody answers questions about a file that then
  // turns out to be damaged.
  auto& dialog = ctx_.Get<TAddVocForm>();
  if (dialog.exec() != QDialog::Accepted) return true;
  const bool intoNew = !dialog.CheckBox1->isChecked();
  const int language = ctx_.Main.InterfaceLanguage;
  if (intoNew) {
    if (!MayReplace(name, false)) return true;
    // Once the setting names the new vocabulary, the entries added below belong to it.
    ctx_.settings.Set(Settings::kVocabularyPath, table_.PathFor(ToUtf8(name)));
    ClearFields();
  }
  ImportResult result;
  const auto counts = exchange::AddToVocabulary(table_, read.file.entries, intoNew, &result);
  RefreshList();
  if (result.select >= 0) {
    Select(result.select, result.topLine);
    ShowEntry(result.select);
  }
  // Collects one line for each count above zero and shows them in a single message. With 2
  // replaced characters and nothing left out or cut, it has one line; with all counts at zero
  // there is no message.
  QStringList told;
  if (read.file.replaced > 0) told.append(TrCount(VocabularyText::ReplacedCharacters, read.file.replaced, language));
  if (counts.leftOut > 0) told.append(TrCount(VocabularyText::EntriesLeftOut, counts.leftOut, language));
  if (counts.cutTexts > 0) told.append(TrCount(VocabularyText::TextsCut, counts.cutTexts, language));
  if (counts.commentsLeftOut > 0) {
    told.append(TrCount(VocabularyText::CommentsLeftOut, counts.commentsLeftOut, language));
  }
  if (!told.isEmpty()) ctx_.Prompt().Message(told.join('\n'));
  Edit1->setFocus();
  return true;
}

void TVocabularyForm::ImportText(const QString& path, bool intoNew) {
  // For a new vocabulary the old entry's text must not stay in the boxes if the import gives no
  // row to select.
  if (intoNew) ClearFields();
  const ImportResult result = table_.ImportVocabularyText(ToUtf8(path), intoNew);
  RefreshList();
  // A negative select means there is no row to show.
  if (result.select >= 0) {
    Select(result.select, result.topLine);
    ShowEntry(result.select);
  }
  if (result.replacedCharacters > 0) {
    ctx_.Prompt().Message(
        TrCount(VocabularyText::ReplacedCharacters, result.replacedCharacters, ctx_.Main.InterfaceLanguage));
  }
  Edit1->setFocus();
}

void TVocabularyForm::Image19MouseUp() {
  if (companion_) return;
  // "  cat " is stored as "cat", and a field of blanks inserts nothing. Transcription and
  // translation are passed on as typed.
  const QString word = Edit1->text().trimmed();
  if (word.isEmpty()) return;
  AddEntry(word, Edit2->text(), Memo1->toPlainText());
}

void TVocabularyForm::Image13MouseUp() {
  // SelectedRow gives -1 when nothing is selected; the removed flag then decides whether anything
  // follows.
  const DeleteResult result = table_.DeleteVocabularyEntry(SelectedRow());
  if (!result.removed) return;
  // The view drops the row before Select runs, because result.select counts rows as they stand
  // after the deletion.
  model_->Removed(result.removedIndex);
  ClearFields();
  if (result.select >= 0) {
    Select(result.select, -1);
    ShowEntry(result.select);
  }
  ShowHeader();
  Edit1->setFocus();
}

void TVocabularyForm::Image10MouseUp() {
  SpeakingRoutine& speech = *ctx_.Speech;
  if (!speech.VoiceSelected()) {
    ctx_.Prompt().Message(Fixed(VocabularyText::SelectAVoice));
    return;
  }
  const int row = SelectedRow();
  if (row < 0) return;
  // Reads the word of the selected row, not the text in Edit1, which may be only the beginning of
  // a word.
  speech.Voice(FromAnsi(AnsiString(table_.Word(row))), VoiceReport::EnglishMessage);
}

void TVocabularyForm::Image63MouseUp() {
  if (companion_) return;
  if (MainWindowLink* main = ctx_.MainWindow()) main->EnableVocabularyButton(true);
  if (QWidget* main = ctx_.Window(WindowId::Main)) main->show();
  SaveVocabulary();
  ctx_.VocabularyOpen = false;
  // The main window stays shown after this one closes. If the setting stayed at "0", Timer1Timer
  // would hide the main window again half a second after the next showing.
  ctx_.settings.Set(Settings::kMainVisible, "1");
  close();
}

void TVocabularyForm::Image7MouseUp() {
  if (companion_) return;
  QWidget* main = ctx_.Window(WindowId::Main);
  if (main) {
    // The position is stored while the main window is still on screen.
    ctx_.StoreSharedPosition(*main);
    main->hide();
  }
  hide();
  if (auto* iconBar = static_cast<TIconForm*>(ctx_.Window(WindowId::Icon))) {
    // Set before ShowModal, so the icon bar knows what to bring back as soon as it appears.
    iconBar->RestoreTarget = RestoreTarget::Main;
    iconBar->ShowModal();
  }
}

void TVocabularyForm::Image4MouseUp() {
  if (companion_) return;
  // The program stays open with a vocabulary it could not save.
  if (!SaveVocabulary()) return;
  // Reached only after a successful save; the main window is closed last.
  ctx_.VocabularyOpen = false;
  close();
  if (QWidget* main = ctx_.Window(WindowId::Main)) main->close();
}

void TVocabularyForm::CheckBox2Click() {
  if (companion_) return;
  QWidget* main = ctx_.Window(WindowId::Main);
  // Runs for the user's click and for a change made by Timer1Timer. The main window's vocabulary
  // button is disabled as this window is already open; Image63MouseUp enables it again.
  if (CheckBox2->isChecked()) {
    ctx_.settings.Set(Settings::kMainVisible, "1");
    if (MainWindowLink* link = ctx_.MainWindow()) link->EnableVocabularyButton(false);
    if (main) main->show();
  } else {
    ctx_.settings.Set(Settings::kMainVisible, "0");
    if (main) main->hide();
  }
  WriteSettings();
}

void TVocabularyForm::WriteSettings() {
  try {
    // Creates the data directory if it does not exist yet, since saving into a missing one would
    // fail.
    QDir().mkpath(ctx_.DataFile({}));
    ctx_.settings.SaveToFile(ToUtf8(ctx_.DataFile("Vocab.ini")));
  } catch (const FileError& e) {
    ctx_.Prompt().Error(QString::fromUtf8(e.what()));
  }
}

void TVocabularyForm::Timer1Timer() {
  Timer1.stop();
  if (ctx_.settings[Settings::kMainVisible] == "0") {
    // Hidden directly and not through CheckBox2: if the box is already unchecked,
    // setChecked(false) gives no signal and CheckBox2Click would not run.
    if (QWidget* main = ctx_.Window(WindowId::Main)) main->hide();
    CheckBox2->setChecked(false);
  } else {
    CheckBox2->setChecked(true);
  }
}

// ---------------------------------------------------------------------------
// Word capture

void TVocabularyForm::CheckBox1Click() {
  if (CheckBox1->isChecked()) {
    CheckBox4->setEnabled(true);
    capture_->Install();
    // Records the choice for FormShow and FormHide, which put the hook in and take it out as the
    // window comes and goes.
    CaptureOn = true;
  } else {
    CheckBox3->setEnabled(false);
    CheckBox4->setEnabled(false);
    capture_->Remove();
    CaptureOn = false;
  }
}

void TVocabularyForm::CheckBox4Click() {
  QWidget* popUp = ctx_.Window(WindowId::PopUp);
  if (!popUp) return;
  // The capture window follows the box directly; TakeCapture shows it again at the next captured
  // word if it was hidden meanwhile.
  popUp->setVisible(CheckBox4->isChecked());
}

void TVocabularyForm::TakeCapture(const QString& text) {
  // Cleared first so that the same word captured twice still changes the text and is looked up
  // again; setText with equal text would give no signal.
  Edit1->clear();
  Edit1->setText(text);
  if (CheckBox4->isChecked()) {
    if (QWidget* popUp = ctx_.Window(WindowId::PopUp)) popUp->show();
  }
  if (CheckBox3->isChecked()) {
    SpeakingRoutine& speech = *ctx_.Speech;
    if (!speech.VoiceSelected()) {
      ctx_.Prompt().Message(Fixed(VocabularyText::SelectAVoice));
    } else {
      // Speaks the field's text in lower case without outer blanks, so " Cat " is read as "cat".
      speech.Voice(Edit1->text().toLower().trimmed(), VoiceReport::EnglishMessage);
    }
  }
}

}  // namespace zelto
