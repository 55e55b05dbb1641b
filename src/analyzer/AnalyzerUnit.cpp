/*
 * Takes the window through a chain of states: loading fills prepared_, creation turns it into
 * list_ and clears it, and the later commands mask, cut, translate, add or save that list. list_
 * holds the data in its own order while listItems_ holds the rows as shown, perhaps sorted A to Z,
 * so a handler that changes one has to bring the other along. Slow steps go through StartWork,
 * which disables the commands, runs a job on a thread and posts its result back to the window's
 * thread, where a finish function updates the members and widgets. EndWork restores the command
 * states before finish runs, so what finish sets is what stays.
 */
#include "analyzer/AnalyzerUnit.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMetaObject>
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "analyzer/AnalyzerTexts.h"
#include "context/AppContext.h"
#include "core/FileError.h"
#include "core/store/VocClassUnit.h"
#include "core/vocabulary/VocabularyTable.h"
#include "platform/PromptService.h"
#include "platform/QtText.h"

namespace zelto {

namespace an = analyzer;

// ---------------------------------------------------------------------------
// The list boxes' rows

int ItemListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

// Roles other than the display text get an empty value, which leaves font and colours to the view.
// The row is checked here because Text indexes the vector directly.
QVariant ItemListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return Text(index.row());
}

// The row must lie in 0 to rowCount() - 1; nothing is checked here. The bytes are decoded on each
// call and the result is not kept.
QString ItemListModel::Text(int row) const { return FromAnsi(items_[static_cast<std::size_t>(row)]); }

// A reset makes the attached view drop its current row and selection, so a caller that wants a row
// selected must set it after this call.
void ItemListModel::SetItems(std::vector<AnsiString> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

// A range that runs past the end is clamped: with 10 rows, first 7 and count 5, last becomes
// min(10, 12) - 1 = 9 and rows 7 to 9 go. A start outside the list or a count below 1 changes
// nothing. Unlike SetItems, this keeps the view's state for the rows that remain.
void ItemListModel::RemoveRows(int first, int count) {
  const int size = rowCount();
  if (first < 0 || first >= size || count <= 0) return;
  const int last = std::min(size, first + count) - 1;
  // The view must hear of the removal before the vector changes and again after it. Both bounds
  // are inclusive here, whereas erase wants one past the last, hence the + 1 below.
  beginRemoveRows({}, first, last);
  items_.erase(items_.begin() + first, items_.begin() + last + 1);
  endRemoveRows();
}

void PickListView::keyPressEvent(QKeyEvent* event) {
  // Only a key that moves the current row picks it, as a click would.
  const QModelIndex before = currentIndex();
  // The base class moves the current row, so the row before and the row after can be compared
  // around this call.
  QListView::keyPressEvent(event);
  const QModelIndex after = currentIndex();
  if (after.isValid() && after != before) emit picked(after.row());
}

// ---------------------------------------------------------------------------
// Building the window

namespace {

// The light panel the lists (and the memo over them) sit on.
const QRect kListPanel(22, 104, 476, 208);
const QColor kListGreen(0x00, 0x80, 0x00);

QLabel* PanelLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                   bool bold = true, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  return MakeLabel(parent, name, text, geometry, theme::kNavy, theme::InterfaceFont(11, bold), align);
}

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
  return MakeLabel(parent, name, text, geometry, theme::kCaptionColour, theme::InterfaceFont(11));
}

// Starts at "0" and is right-aligned, so the number keeps its distance from the caption beside it
// as digits are added.
QLabel* Counter(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour) {
  return MakeLabel(parent, name, "0", geometry, colour, theme::InterfaceFont(11, true),
                   Qt::AlignRight | Qt::AlignVCenter);
}

// The view does not own its model: the form passes in its own member models, which it fills
// through SetItems.
PickListView* ListBox(QWidget* parent, const QString& name, const QRect& geometry, QAbstractItemModel* model,
                      const QColor& text) {
  auto* list = new PickListView(parent);
  list->setObjectName(name);
  list->setGeometry(geometry);
  list->setModel(model);
  // With equal row heights the view measures one row instead of all of them, which matters for
  // lists of tens of thousands of rows.
  list->setUniformItemSizes(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The double-click and cut handlers work on the one current row, so no more than one may be
  // selected.
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setStyleSheet(QString("QListView { background: white; color: %1; border: 1px solid #7f8fb0; }"
                              "QListView::item:selected { background: #000080; color: white; }")
                          .arg(text.name()));
  return list;
}

QCheckBox* Box(QWidget* parent, const QString& name, const QPoint& at, bool checked) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(name);
  box->setGeometry(QRect(at, QSize(16, 16)));
  box->setChecked(checked);
  return box;
}

}  // namespace

// Builds the widgets, wires them to the handlers and reads the mask file. Texts that follow the
// interface language are left empty here and filled by ShowTexts at each showing. A problem with
// the mask file is only remembered, and told by ShowMaskNotice once the window is shown.
TAnalyzerForm::TAnalyzerForm(AppContext& context)
    : ModeForm(context, {"AnalyzerForm", "Label22", Fixed(AnalyzerText::BackToMainWindow), RestoreTarget::Analyzer,
                         true}),
      title_(Fixed(AnalyzerText::Title)) {
  Image1->AddPanel(kListPanel);
  // Room for the loaded file's path, up to the chrome's buttons.
  Label17->resize(500, Label17->height());
  // "Back to main window" has its own button in the command column.
  for (QWidget* part : {static_cast<QWidget*>(Image63->Rest()), static_cast<QWidget*>(Image63->Pressed()),
                        static_cast<QWidget*>(Image63->Caption()), static_cast<QWidget*>(Image63->Spot())}) {
    if (part) part->hide();
  }
  Image63->SetEnabled(false);

  // Counters and the sort, font and progress row.
  Label6 = Counter(this, "Label6", QRect(30, 58, 56, 16), theme::kWhite);
  Label7 = Caption(this, "Label7", {}, QRect(90, 58, 92, 16));
  Label3 = Counter(this, "Label3", QRect(30, 76, 56, 16), theme::kWhite);
  Label5 = Caption(this, "Label5", {}, QRect(90, 76, 92, 16));
  Label16 = Caption(this, "Label16", Fixed(AnalyzerText::Index), QRect(190, 46, 50, 16));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(QRect(188, 66, 52, 22));
  Edit1->setReadOnly(true);
  Label8 = Caption(this, "Label8", {}, QRect(250, 38, 150, 16));
  Button10 = AddCommandButton({"Button10", "Button10Pressed", "Button10Caption", {}}, QRect(248, 58, 72, 22),
                              Fixed(AnalyzerText::AToZ));
  Button11 = AddCommandButton({"Button11", "Button11Pressed", "Button11Caption", {}}, QRect(324, 58, 76, 22), {});
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(QRect(408, 56, 220, 14));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setAccessibleName(Fixed(AnalyzerText::ProgressName));
  Button8 = AddCommandButton({"Button8", "Button8Pressed", "Button8Caption", {}}, QRect(408, 76, 64, 22),
                             Fixed(AnalyzerText::Font), Fixed(AnalyzerText::FontHint));

  // The frequency list.
  Label14 = PanelLabel(this, "Label14", {}, QRect(32, 107, 84, 15));
  CheckBox3 = Box(this, "CheckBox3", QPoint(118, 107), true);
  Label21 = PanelLabel(this, "Label21", Fixed(AnalyzerText::AddDelete), QRect(136, 107, 72, 15), false);
  Label9 = PanelLabel(this, "Label9", "0", QRect(206, 107, 34, 15), true, Qt::AlignRight | Qt::AlignVCenter);
  Label10 = PanelLabel(this, "Label10", Fixed(AnalyzerText::Words), QRect(242, 107, 34, 15), false);
  Label11 = MakeLabel(this, "Label11", Fixed(AnalyzerText::AddModeHint), QRect(32, 122, 244, 15), theme::kGray,
                      theme::InterfaceFont(10));
  ListBox1 = ListBox(this, "ListBox1", QRect(32, 138, 241, 165), &listItems_, kListGreen);
  Label12 = PanelLabel(this, "Label12", Fixed(AnalyzerText::Arrows), QRect(276, 144, 16, 16));

  // The mask.
  Label15 = PanelLabel(this, "Label15", {}, QRect(292, 107, 150, 15));
  Label2 = PanelLabel(this, "Label2", "0", QRect(438, 107, 24, 15), true, Qt::AlignRight | Qt::AlignVCenter);
  Label18 = PanelLabel(this, "Label18", Fixed(AnalyzerText::Words), QRect(464, 107, 32, 15), false);
  Label13 = MakeLabel(this, "Label13", Fixed(AnalyzerText::MaskListHint), QRect(292, 122, 200, 15), theme::kGray,
                      theme::InterfaceFont(10));
  ListBox2 = ListBox(this, "ListBox2", QRect(292, 138, 200, 165), &maskItems_, theme::kNavy);

  // The memo covers both lists while a loaded text is shown.
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(QRect(28, 108, 469, 198));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setToolTip(Fixed(AnalyzerText::MemoHint));
  Memo1->setStyleSheet("QPlainTextEdit { background: white; color: #101a30; border: 1px solid #7f8fb0; }");
  Memo1->hide();

  // The command column.
  Button1 = AddCommandButton({"Button1", "Button1Pressed", "Button1Caption", {}}, QRect(503, 112, 136, 24), {},
                             Fixed(AnalyzerText::LoadHint));
  CheckBox1 = Box(this, "CheckBox1", QPoint(508, 142), true);
  Label19 = Caption(this, "Label19", {}, QRect(526, 142, 40, 16));
  CheckBox2 = Box(this, "CheckBox2", QPoint(562, 142), false);
  Label20 = Caption(this, "Label20", {}, QRect(580, 142, 56, 16));
  // The table holds the addresses of the button members, so that the loop can assign them as well
  // as name and place them. Its order is the order on screen, top to bottom, not the order of the
  // button numbers.
  const struct {
    PictureButton** button;
    const char* name;
    AnalyzerText hint;
  } column[] = {
      {&Button2, "Button2", AnalyzerText::CreateHint},    {&Button4, "Button4", AnalyzerText::ApplyMaskHint},
      {&Button5, "Button5", AnalyzerText::CutHint},       {&Button3, "Button3", AnalyzerText::TranslateHint},
      {&Button6, "Button6", AnalyzerText::AddHint},       {&Button7, "Button7", AnalyzerText::SaveHint},
  };
  // The six buttons start at 162 and step by 20: the last begins at 162 + 5 * 20 = 262 and, 19
  // high, ends before Button9 at 284.
  int y = 162;
  for (const auto& c : column) {
    const QString name = c.name;
    *c.button = AddCommandButton({name, name + "Pressed", name + "Caption", {}}, QRect(503, y, 136, 19), {},
                                 Fixed(c.hint));
    y += 20;
  }
  Button9 = AddCommandButton({"Button9", "Button9Pressed", "Button9Caption", {}}, QRect(503, 284, 136, 22), {});
  // The longer captions of the column fit its width in a smaller face.
  for (PictureButton* button : {Button1, Button2, Button4, Button5, Button3, Button6, Button7, Button9}) {
    button->Caption()->setFont(theme::InterfaceFont(11, true));
  }

  connect(Button1, &PictureButton::activated, this, [this] { Button1Click(); });
  connect(Button2, &PictureButton::activated, this, [this] { Button2Click(); });
  connect(Button4, &PictureButton::activated, this, [this] { Button4Click(); });
  connect(Button5, &PictureButton::activated, this, [this] { Button5Click(); });
  connect(Button3, &PictureButton::activated, this, [this] { Button3Click(); });
  connect(Button6, &PictureButton::activated, this, [this] { Button6Click(); });
  connect(Button7, &PictureButton::activated, this, [this] { Button7Click(); });
  connect(Button8, &PictureButton::activated, this, [this] { Button8Click(); });
  connect(Button9, &PictureButton::activated, this, [this] { LeaveToMain(); });
  connect(Button10, &PictureButton::activated, this, [this] { Button10Click(); });
  connect(Button11, &PictureButton::activated, this, [this] { Button11Click(); });
  // A mouse click and a move with the keyboard are separate signals, so both are wired to the same
  // handler to keep the Index in step with the current row.
  connect(ListBox1, &QListView::clicked, this, [this](const QModelIndex& index) { ListBox1Click(index.row()); });
  connect(ListBox1, &PickListView::picked, this, [this](int row) { ListBox1Click(row); });
  connect(ListBox1, &QListView::doubleClicked, this, [this] { ListBox1DblClick(); });
  connect(ListBox2, &QListView::doubleClicked, this, [this] { ListBox2DblClick(); });
  // clicked fires for the learner's own clicks and not for a state set from code, so the handler
  // runs only on a real change of mode.
  connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });

  // The first showing: only loading, the font and the way back.
  for (PictureButton* button : {Button2, Button3, Button4, Button5, Button6, Button7, Button10, Button11}) {
    SetButton(button, false);
  }
  CheckBox3->setEnabled(false);

  const std::string maskPath = an::MaskPath(BaseDir());
  const an::LoadedMask loaded = an::LoadMask(maskPath);
  mask_ = loaded.mask;
  // An empty reason means the read did not fail. Otherwise SaveMaskFile leaves the file alone for
  // as long as this window exists.
  maskWritable_ = loaded.unreadable.empty();
  maskFiled_ = loaded.fromFile;
  // A snapshot of the mask as read. SaveMaskFile compares the mask with it to see whether there is
  // anything to write.
  maskAsFiled_ = loaded.mask.Items();
  maskUnreadable_ = loaded.unreadable;
  maskReplaced_ = loaded.replaced;
  ShowMaskCount();
}

// A std::thread destroyed while still joinable ends the program, and the job may be reading
// members such as prepared_ and cancel_, so the worker is joined before they go.
TAnalyzerForm::~TAnalyzerForm() { StopWork(); }

// The start directory stands in while no base directory is set. The mask is loaded and saved
// relative to this path.
std::string TAnalyzerForm::BaseDir() const {
  return ToUtf8(ctx_.Main.BaseDir.isEmpty() ? ctx_.StartDir() : ctx_.Main.BaseDir);
}

// Sets state and caption colour together. Changing the state through the button alone would leave
// the caption in the colour of the other state.
void TAnalyzerForm::SetButton(PictureButton* button, bool enabled) {
  button->SetEnabled(enabled);
  button->SetCaptionColour(enabled ? theme::kLime : theme::kBlack);
}

// Runs at each showing, so a language changed since the last one takes effect. Captions made with
// Fixed in the constructor are the same in both languages and are not touched.
void TAnalyzerForm::ShowTexts() {
  const int language = ctx_.Main.InterfaceLanguage;
  const struct {
    QLabel* label;
    AnalyzerText text;
  } labels[] = {
      {Label7, AnalyzerText::Symbols},   {Label5, AnalyzerText::WordsTotal},   {Label8, AnalyzerText::SortWordList},
      {Label14, AnalyzerText::WordList}, {Label15, AnalyzerText::Mask},        {Label19, AnalyzerText::Words},
      {Label20, AnalyzerText::FindPhrases},
  };
  for (const auto& l : labels) l.label->setText(Tr(l.text, language));
  const struct {
    PictureButton* button;
    AnalyzerText text;
  } buttons[] = {
      {Button11, AnalyzerText::Rank},        {Button1, AnalyzerText::LoadText},
      {Button2, AnalyzerText::CreateWordList}, {Button4, AnalyzerText::ApplyMask},
      {Button5, AnalyzerText::CutWordList},  {Button3, AnalyzerText::Translate},
      {Button6, AnalyzerText::AddToExercise}, {Button7, AnalyzerText::SaveWordList},
      {Button9, AnalyzerText::BackToMainWindow},
  };
  for (const auto& b : buttons) b.button->SetCaption(Tr(b.text, language));
}

void TAnalyzerForm::ApplyFont() {
  // A copy, so that the fixed pixel size applies to this window and not to the font in the
  // settings. A choice other than 1 means Font2.
  QFont font(fontChoice_ == 1 ? ctx_.Main.Font1 : ctx_.Main.Font2);
  font.setPixelSize(13);
  for (QWidget* widget : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(ListBox2),
                          static_cast<QWidget*>(Memo1)}) {
    widget->setFont(font);
  }
}

// Counts the entries of list_, not the rows of the model, so list_ has to be up to date before
// this is called.
void TAnalyzerForm::ShowListCount() { Label9->setText(QString::number(list_.size())); }

// Refills the rows as well as the counter. The refill is a model reset, so the selection in the
// mask list is lost and has to be set afterwards.
void TAnalyzerForm::ShowMaskCount() {
  maskItems_.SetItems(mask_.Items());
  Label2->setText(QString::number(mask_.size()));
}

// Keeps the view the learner chose: masking a list shown A to Z gives an A to Z list again. A
// caller that wants the list's own order must clear sortedAz_ first, as FinishCreation and
// Button11Click do.
void TAnalyzerForm::ShowItems(std::vector<AnsiString> items) {
  listItems_.SetItems(sortedAz_ ? an::SortedAz(std::move(items)) : std::move(items));
}

void TAnalyzerForm::ShowProgress(int percent) { ProgressBar1->setValue(percent); }

// ---------------------------------------------------------------------------
// Showing and leaving

void TAnalyzerForm::FormShow() {
  // title_ outlives a hiding of the window, so a path set by FinishLoading is shown again.
  ShowFrame(title_);
  Memo1->hide();
  SetButton(Button3, false);
  // Work that went on while the window was minimised gives it back closed too.
  for (auto& [button, enabled] : commandsBefore_) {
    if (button == Button3) enabled = false;
  }
  translated_ = false;
  fontChoice_ = 1;
  ApplyFont();
  ShowTexts();
  if (ctx_.VocabularyOpen) {
    // Paired with EndCompanion in FormClose. The link is tested as well as the flag because it can
    // be null.
    if (VocabularyLink* vocabulary = ctx_.VocabularyWindow()) vocabulary->BeginCompanion();
  }
  if (maskNoticeDue_) ShowMaskNotice();
}

void TAnalyzerForm::ShowMaskNotice() {
  // Cleared before the message is put up, so the notice appears once per form even if the form is
  // shown again. An unreadable file takes precedence over a count of replaced characters.
  maskNoticeDue_ = false;
  const int language = ctx_.Main.InterfaceLanguage;
  const QString path = FromUtf8(an::MaskPath(BaseDir()));
  if (!maskUnreadable_.empty()) {
    ctx_.Prompt().Message(Tr(AnalyzerText::MaskUnreadable, language).arg(path, FromUtf8(maskUnreadable_)));
  } else if (maskReplaced_ > 0) {
    ctx_.Prompt().Message(TrCount(AnalyzerText::MaskCharactersReplaced, maskReplaced_, language).arg(path));
  }
}

// The mask is kept for the close.
void TAnalyzerForm::BeforeMinimising() {
  // The worker is left running: a minimised window finishes its work, and only closing or
  // destroying it stops the job.
  if (ctx_.VocabularyOpen) {
    if (VocabularyLink* vocabulary = ctx_.VocabularyWindow()) vocabulary->CloseVocabulary();
  }
}

// The order matters: the worker is stopped first, so no result can arrive during the close, then
// the mask is written, the vocabulary window released, and the base class closes last.
void TAnalyzerForm::FormClose() {
  StopWork();
  SaveMaskFile();
  if (ctx_.VocabularyOpen) {
    if (VocabularyLink* vocabulary = ctx_.VocabularyWindow()) vocabulary->EndCompanion();
  }
  ModeForm::FormClose();
}

void TAnalyzerForm::SaveMaskFile() {
  // A file that could not be read stays the learner's; one that holds the
  // mask as it is stays as it is, so that characters read as "?" reach it
  // only with a change the learner made.
  if (!maskWritable_ || (maskFiled_ && mask_.Items() == maskAsFiled_)) return;
  try {
    an::SaveMask(an::MaskPath(BaseDir()), mask_);
    // Set only once SaveMask has returned. If it throws, the old snapshot stays and the next close
    // tries again.
    maskFiled_ = true;
    maskAsFiled_ = mask_.Items();
  } catch (const FileError& error) {
    // The window closes all the same; the previous file stays as it was.
    ctx_.Prompt().Error(FromUtf8(error.what()));
  }
}

// ---------------------------------------------------------------------------
// Work on the worker thread

template <class Result>
void TAnalyzerForm::StartWork(std::function<Result(an::Progress*)> job, std::function<void(Result&)> finish) {
  // Callers must check Working() first: assigning to worker_ while it is joinable would end the
  // program. Everything up to the start of the thread runs on the window's thread.
  commandsBefore_.clear();
  // The font button and the way back are left out, so both stay usable during work. Each state is
  // recorded before the button is disabled, since EndWork gives back exactly these pairs.
  for (PictureButton* button : {Button1, Button2, Button4, Button5, Button3, Button6, Button7, Button10, Button11}) {
    commandsBefore_.emplace_back(button, button->IsEnabled());
    SetButton(button, false);
  }
  modeBoxBefore_ = CheckBox3->isEnabled();
  CheckBox3->setEnabled(false);

  // Cleared before the thread starts, or a flag left by the previous StopWork would cancel this
  // job too.
  cancel_ = false;
  // The number tells this run's reports from older ones. If run 3 is stopped and run 4 started
  // while a report of run 3 is still queued, 3 does not match 4 and the report is dropped.
  const int run = ++run_;
  // The job and finish are moved in, so nothing depends on the caller's locals. On the worker this
  // body runs the job and posts calls; widgets are touched only in the queued lambdas, which run
  // on the window's thread.
  worker_ = std::thread([this, run, job = std::move(job), finish = std::move(finish)] {
    an::Progress progress(
        [this, run](int percent) {
          QMetaObject::invokeMethod(
              this,
              [this, percent, run] {
                // A report still on its way when the run was stopped is old news.
                if (run == run_ && Working()) ShowProgress(percent);
              },
              Qt::QueuedConnection);
        },
        &cancel_);
    // Shared, so that the queued call can be copied without copying the result, which may be a
    // large list. It stays null when the job is cancelled or throws, and a cancelled job also
    // leaves failure empty, so nothing is reported for it.
    std::shared_ptr<Result> result;
    QString failure;
    try {
      result = std::make_shared<Result>(job(&progress));
    } catch (const an::Cancelled&) {
    } catch (const std::exception& error) {
      failure = FromUtf8(error.what());
    }
    QMetaObject::invokeMethod(
        this,
        [this, run, result, failure, finish] {
          // StopWork joins the thread but cannot recall a call already queued. Such a call finds
          // Working() false, or a newer run number, and must not join or finish again.
          if (run != run_ || !Working()) return;  // stopped and already wound up
          // The worker has nothing left to do after posting this call, so the wait is short.
          // Joining makes Working() false, which finish and listeners of workEnded can rely on.
          worker_.join();
          // Has to come before finish: the finish functions set buttons for the new state, and
          // restoring the old states afterwards would undo that.
          EndWork();
          if (result) {
            finish(*result);
          } else if (!failure.isEmpty()) {
            ctx_.Prompt().Error(failure);
          }
          emit workEnded();
        },
        Qt::QueuedConnection);
  });
}

// Called once the worker has been joined. Clearing the saved states keeps FormShow from editing
// pairs that no longer matter.
void TAnalyzerForm::EndWork() {
  ShowProgress(0);
  for (const auto& [button, enabled] : commandsBefore_) SetButton(button, enabled);
  commandsBefore_.clear();
  CheckBox3->setEnabled(modeBoxBefore_);
}

// Must be called on the window's thread, which blocks at the join until the job returns or throws.
// finish does not run for a stopped job, even if it had just completed. workEnded is emitted here
// because the queued report returns early.
void TAnalyzerForm::StopWork() {
  if (!Working()) return;
  cancel_ = true;
  worker_.join();
  EndWork();
  emit workEnded();
}

// ---------------------------------------------------------------------------
// Loading and creating

void TAnalyzerForm::Button1Click() {
  if (Working()) return;
  const QString file = ctx_.Prompt().OpenFileName(Fixed(AnalyzerText::TextFilter));
  // A dismissed dialog gives an empty name, and the text and list shown so far stay as they are.
  if (file.isEmpty()) return;
  Memo1->show();
  Memo1->clear();
  prepared_.clear();
  // A text that cannot be read is reported with its reason; the memo stays
  // empty and the rest as it was.
  StartWork<an::PreparedText>([path = ToUtf8(file)](an::Progress* progress) { return an::LoadText(path, progress); },
                              [this, file](an::PreparedText& text) { FinishLoading(file, std::move(text)); });
}

// Runs after the old button states have been restored and replaces them with those of a text
// without a list. The counter shows the size of the prepared text, which is what the list is made
// from; the memo gets a text of its own.
void TAnalyzerForm::FinishLoading(const QString& file, an::PreparedText text) {
  prepared_ = std::move(text.prepared);
  title_ = Fixed(AnalyzerText::TitleLoadedPrefix) + QFileInfo(file).absoluteFilePath();
  Label17->setText(title_);
  Label6->setText(QString::number(prepared_.size()));
  Memo1->setPlainText(FromAnsi(text.memo));

  // The list is gone with its text: nothing below can act on it any more.
  list_ = {};
  sortedAz_ = false;
  listItems_.SetItems({});
  Edit1->clear();
  Label3->setText("0");
  Label9->setText("0");
  for (PictureButton* button : {Button10, Button11, Button3, Button5, Button6, Button7}) SetButton(button, false);
  CheckBox3->setEnabled(false);
  SetButton(Button2, true);
  // The message comes last, when the window already shows its final state behind it.
  if (text.replaced > 0) {
    ctx_.Prompt().Message(TrCount(AnalyzerText::TextCharactersReplaced, text.replaced, ctx_.Main.InterfaceLanguage));
  }
}

void TAnalyzerForm::Button2Click() {
  // The choices are read once and captured by value, since both boxes stay enabled and may be
  // clicked while the worker runs.
  const bool words = CheckBox1->isChecked();
  const bool phrases = CheckBox2->isChecked();
  if (!words && !phrases) return;
  if (Working()) return;
  if (an::NeedsLongTextWarning(prepared_)) ctx_.Prompt().Message(FromUtf8(std::string(an::kLongTextWarning)));
  Memo1->hide();
  // The old list goes before the run starts, so a creation that is stopped or fails leaves an
  // empty list, not one that no longer belongs to the text.
  listItems_.SetItems({});
  list_ = {};
  translated_ = false;
  // The worker reads prepared_ alone until it reports back: loading is
  // disabled meanwhile. A stopped run keeps the text, so that the list can
  // be created again.
  StartWork<an::CreatedList>(
      [this, words, phrases](an::Progress* progress) {
        return an::CreateWordList(prepared_, words, phrases, progress);
      },
      [this](an::CreatedList& created) { FinishCreation(std::move(created)); });
}

void TAnalyzerForm::FinishCreation(an::CreatedList created) {
  list_ = std::move(created.list);
  SetButton(Button4, true);
  Label3->setText(QString::number(created.tokenCount));
  ShowListCount();
  // Must precede ShowItems, which would otherwise sort the new rows if the previous list had been
  // shown A to Z.
  sortedAz_ = false;
  ShowItems(an::Items(list_, an::ItemStyle::Created));
  // The text is used up by its list. Creating another one takes a new load, so the Create button
  // is disabled with it.
  prepared_.clear();
  SetButton(Button2, false);
  const bool filled = !list_.empty();
  for (PictureButton* button : {Button10, Button5, Button6, Button7}) SetButton(button, filled);
  SetButton(Button11, false);
  // Translating needs both entries to translate and an open vocabulary. This is the one place that
  // enables the button.
  SetButton(Button3, filled && ctx_.VocabularyOpen);
  if (filled) CheckBox3->setEnabled(true);
  if (created.leftOut > 0) {
    ctx_.Prompt().Message(TrCount(AnalyzerText::EntriesLeftOut, created.leftOut, ctx_.Main.InterfaceLanguage)
                              .arg(static_cast<qulonglong>(an::kListCapacity)));
  }
}

// ---------------------------------------------------------------------------
// The two views and the Index

void TAnalyzerForm::Button10Click() {
  if (Working() || list_.empty()) return;
  sortedAz_ = true;
  // Sorts the rows as they stand, which keeps the form they are shown in. list_ itself keeps its
  // order, and Button11Click rebuilds the rows from it.
  ShowItems(listItems_.Items());
  // Cutting removes everything from a row number on, which has a meaning only when rows and list_
  // share an order. The Index is cleared for the same reason.
  SetButton(Button5, false);
  SetButton(Button10, false);
  SetButton(Button11, true);
  Edit1->clear();
}

void TAnalyzerForm::Button11Click() {
  if (Working() || list_.empty()) return;
  SetButton(Button11, false);
  SetButton(Button10, true);
  SetButton(Button5, true);
  // Set before ShowItems, or the rows would be sorted again. They are rebuilt from list_ because
  // the sorted rows no longer tell their former order.
  sortedAz_ = false;
  ShowItems(an::Items(list_, an::ItemStyle::Created));
  Edit1->clear();
}

// The Index is the row number counted from 0: the third row shows 2. In the A to Z view it stays
// empty, since a row there says nothing about the place in list_.
void TAnalyzerForm::ListBox1Click(int row) {
  if (Working() || list_.empty() || sortedAz_ || row < 0) return;
  Edit1->setText(QString::number(row));
}

// ---------------------------------------------------------------------------
// The mask, double-clicks and cutting

void TAnalyzerForm::CheckBox3Click() {
  Label11->setText(Fixed(CheckBox3->isChecked() ? AnalyzerText::AddModeHint : AnalyzerText::DeleteModeHint));
}

void TAnalyzerForm::ListBox1DblClick() {
  // A translated list takes no double-clicks, neither to fill the mask nor to delete.
  if (Working() || list_.empty() || translated_) return;
  const QModelIndex selected = ListBox1->currentIndex();
  // A view can have a current row that is not selected, so both are checked before the row is
  // acted on.
  if (!selected.isValid() || !ListBox1->selectionModel()->isSelected(selected)) return;
  const int row = selected.row();
  // The entry is taken out of the row's text before the row can be removed. Deleting from list_
  // goes by this entry and not by the row number, so it also works in the A to Z view.
  const AnsiString entry = an::EntryOfItem(listItems_.Items()[static_cast<std::size_t>(row)]);
  if (CheckBox3->isChecked()) {
    // An empty result means there is no position to show, and the mask list stays as it is.
    // Otherwise the position is that of the word in the mask.
    if (const auto at = mask_.AddWord(entry)) {
      ShowMaskCount();
      // Comes after ShowMaskCount, whose model reset would drop the selection.
      ListBox2->setCurrentIndex(maskItems_.index(static_cast<int>(*at)));
    }
  } else {
    listItems_.RemoveRows(row, 1);
    an::DeleteEntry(list_, entry);
  }
  ShowListCount();
  // Deleting the last entry leaves nothing to act on, so the commands that use the list are
  // disabled.
  if (list_.empty()) {
    for (PictureButton* button : {Button10, Button11, Button3, Button4, Button5, Button6, Button7}) {
      SetButton(button, false);
    }
  }
}

void TAnalyzerForm::ListBox2DblClick() {
  // Not while work runs: the mask may be being applied.
  if (Working() || mask_.empty()) return;
  const QModelIndex selected = ListBox2->currentIndex();
  if (!selected.isValid() || !ListBox2->selectionModel()->isSelected(selected)) return;
  // The row can serve as the position in the mask because ShowMaskCount fills the rows from
  // mask_.Items() in order.
  mask_.Remove(static_cast<std::size_t>(selected.row()));
  ShowMaskCount();
  if (mask_.empty()) SetButton(Button4, false);
}

void TAnalyzerForm::Button4Click() {
  if (Working() || list_.empty()) return;
  // The worker masks a copy; the window's list stays as it is until then.
  StartWork<an::FrequencyList>(
      [list = list_, mask = mask_](an::Progress* progress) mutable {
        an::ApplyMask(list, mask, progress);
        // list is a capture and not a local variable, so a plain return would copy it. The move
        // empties the capture, which is fine for a job that runs once.
        return std::move(list);
      },
      [this](an::FrequencyList& masked) {
        list_ = std::move(masked);
        ShowItems(an::Items(list_, an::ItemStyle::Masked));
        ShowListCount();
        if (list_.empty()) {
          for (PictureButton* button : {Button3, Button5, Button6, Button7}) SetButton(button, false);
        }
      });
}

// Cuts at the Index, not at the selected row, though a row below the first must be current. n has
// to lie between 1 and the list's size - 1, so a cut leaves something and removes something.
void TAnalyzerForm::Button5Click() {
  if (Working()) return;
  const QModelIndex selected = ListBox1->currentIndex();
  if (list_.size() <= 1 || Edit1->text().isEmpty() || !selected.isValid() || selected.row() <= 0) return;
  bool ok = false;
  const int n = Edit1->text().toInt(&ok);
  if (!ok || n <= 0 || static_cast<std::size_t>(n) >= list_.size()) return;
  an::CutAfter(list_, static_cast<std::size_t>(n));
  // With 12 rows and Index 5, rows 5 to 11 go, 12 - 5 = 7 of them, and rows 0 to 4 stay. The list
  // and its rows are trimmed separately and must end at the same place.
  listItems_.RemoveRows(n, listItems_.rowCount() - n);
  ShowListCount();
}

// ---------------------------------------------------------------------------
// Translating, adding, saving, the font

void TAnalyzerForm::Button3Click() {
  if (Working() || list_.empty()) return;
  VocabularyLink* link = ctx_.VocabularyWindow();
  if (!link) return;
  // The vocabulary is the vocabulary window's: its words are copied here,
  // and the worker translates a copy of the list.
  const VocabularyTable& table = link->Table();
  const int count = table.VocabularyCount();
  std::vector<an::VocabularyWord> vocabulary;
  vocabulary.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    vocabulary.push_back({AnsiString(table.Word(i)), AnsiString(table.Translation(i))});
  }
  struct Translated {
    an::FrequencyList list;
    std::size_t count = 0;
  };
  StartWork<Translated>(
      [list = list_, vocabulary = std::move(vocabulary)](an::Progress* progress) mutable {
        const std::size_t translated = an::Translate(list, vocabulary, progress);
        return Translated{std::move(list), translated};
      },
      [this](Translated& done) {
        // A translated list can no longer be masked or have its double-click mode switched. Both
        // are set after EndWork has given the earlier states back.
        SetButton(Button4, false);
        CheckBox3->setEnabled(false);
        translated_ = true;
        list_ = std::move(done.list);
        // The entries are shown as they are, without an item style, and sorted if the A to Z view
        // is on.
        ShowItems(list_.entries);
        // The hint label above the list doubles as the place for the count, and keeps this text
        // until the mode box is clicked.
        Label11->setText(FromUtf8(an::TranslatedMessage(done.count)));
      });
}

void TAnalyzerForm::Button6Click() {
  if (Working() || list_.empty()) return;
  const TVoc& words = *ctx_.ActiveWordList;
  // Refused as a whole, before the worker starts, if the two counts together are judged too many.
  if (an::TooManyWords(list_.size(), words.EntryCount)) {
    ctx_.Prompt().Message(FromUtf8(std::string(an::kTooManyWords)));
    return;
  }
  // The words held before adding starts, the last entry included.
  std::vector<AnsiString> held;
  held.reserve(words.EntryCount);
  // Entries are numbered from 1 to EntryCount inclusive. The words are copied out here so that the
  // worker does not read the active list.
  for (std::uint16_t i = 1; i <= words.EntryCount; ++i) held.push_back(words.GetEntry(i).word);
  StartWork<std::vector<an::WordToAdd>>(
      [list = list_, held = std::move(held)](an::Progress* progress) {
        return an::WordsToAdd(list, held, progress);
      },
      [this](std::vector<an::WordToAdd>& toAdd) {
        // Looked up again on the window's thread instead of being held across the run. The worker
        // only chose the words; the list is changed here.
        TVoc& active = *ctx_.ActiveWordList;
        for (an::WordToAdd& add : toAdd) {
          AnsiString transcription;
          // A full list refuses this entry; the others are still tried.
          active.AddEntry(0, add.word, transcription, add.translation);
        }
        // Keeps the same list from being added twice. FinishCreation enables the button again with
        // the next list.
        SetButton(Button6, false);
        ctx_.Prompt().Beep();
      });
}

void TAnalyzerForm::Button7Click() {
  if (Working()) return;
  const QString chosen = ctx_.Prompt().SaveFileName(Fixed(AnalyzerText::TextFilter));
  if (chosen.isEmpty()) return;
  try {
    // Writes list_ and not the rows, so the A to Z view does not affect the file. This runs on the
    // window's thread, and a failure is shown while the list stays as it was.
    an::SaveList(an::ListFilePath(ToUtf8(chosen)), list_);
  } catch (const FileError& error) {
    ctx_.Prompt().Error(FromUtf8(error.what()));
  }
}

// Switches between the two fonts from the settings. It does not check Working(), since it touches
// neither the list nor the text, and FormShow goes back to the first font.
void TAnalyzerForm::Button8Click() {
  fontChoice_ = fontChoice_ == 1 ? 2 : 1;
  ApplyFont();
}

}  // namespace zelto
