/*
 * Runs a modal window that shows a word list as text lines, either to save them or to load lines
 * and add them to the active list. ShowExport and ShowImport set the mode before exec(), because
 * showEvent calls FormShow, which sets the title and buttons from it. A load leaves either plain
 * lines in ListBox1 or, for an outside file, the full entries in outside_ with the lines as their
 * display. Whether outside_ has entries later decides how "Add to Word List" works. File errors
 * end in a message and leave the window open.
 */
#include "editor/WordListUnit.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "core/FileError.h"
#include "core/exchange/Stores.h"
#include "core/store/WordListText.h"
#include "formats/WordFiles.h"
#include "platform/PromptService.h"
#include "platform/QtText.h"
#include "editor/WordListTexts.h"
#include "ui/Theme.h"

namespace zelto {

namespace {

// Row height and list font size are both in pixels, and the font has to fit the row: 13 in 16
// leaves little to spare.
constexpr int kRowHeight = 16;
constexpr int kListFontPixels = 13;

// Rows of one fixed height whatever the font, so that a larger language font
// does not change how many lines the window shows.
class FixedRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
  }
};

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {}) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // In a dialog, Enter would otherwise press an auto-default button, so a stray key could start a
  // save or close the window.
  button->setAutoDefault(false);
  if (!hint.isEmpty()) button->setToolTip(hint);
  // Room around the caption; the first button is measured with its longer
  // caption, which it carries at creation.
  button->setMinimumWidth(button->sizeHint().width() + 16);
  return button;
}

// A language name the list holds only until it is given one.
bool IsPlaceholderLanguage(const QString& name) {
  // The match is exact, case included: "Lng1" counts as a placeholder, while "lng1" would be kept
  // as a real name.
  return name.isEmpty() || name == QLatin1String("Lng1") || name == QLatin1String("Lng2") ||
         name == QLatin1String("Lang1") || name == QLatin1String("Lang2");
}

// Gives one line for each count above zero. With 2 entries left out, 0 texts cut and 1 comment
// left out it returns two lines; with all three at zero it returns an empty string, which the
// caller takes as nothing to tell.
QString Counts(const exchange::StoreCounts& counts) {
  QStringList lines;
  if (counts.leftOut > 0) lines.append(TrCount(WordListText::EntriesLeftOut, counts.leftOut, 0));
  if (counts.cutTexts > 0) lines.append(TrCount(WordListText::TextsCut, counts.cutTexts, 0));
  if (counts.commentsLeftOut > 0) lines.append(TrCount(WordListText::CommentsLeftOut, counts.commentsLeftOut, 0));
  return lines.join('\n');
}

}  // namespace

TWordListForm::TWordListForm(AppContext& context) : QDialog(nullptr), ctx_(context) {
  setObjectName("WordListForm");
  setModal(true);
  setFont(theme::InterfaceFont(12));
  resize(560, 440);
  setMinimumSize(360, 200);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  // The list does not take ownership of a delegate set on it; being its parent is what gets the
  // delegate deleted.
  ListBox1->setItemDelegate(new FixedRowDelegate(ListBox1));
  ListBox1->setUniformItemSizes(true);
  ListBox1->setFont(theme::InterfaceFont(kListFontPixels));

  // Created with the save caption even though FormShow may change it to "Load Text", so the
  // minimum width suits both.
  SpeedButton1 = MakeButton(this, "SpeedButton1", Fixed(WordListText::SaveButton), Fixed(WordListText::SaveHint));
  SpeedButton3 = MakeButton(this, "SpeedButton3", Fixed(WordListText::AddButton), Fixed(WordListText::SaveHint));
  SpeedButton2 =
      MakeButton(this, "SpeedButton2", Fixed(WordListText::ChangeFontButton), Fixed(WordListText::ChangeFontHint));
  Button1 = MakeButton(this, "Button1", Fixed(WordListText::CloseButton));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  layout->addWidget(ListBox1, 1);
  auto* panel = new QHBoxLayout;
  panel->addWidget(SpeedButton1);
  panel->addWidget(SpeedButton3);
  panel->addWidget(SpeedButton2);
  panel->addStretch();
  panel->addWidget(Button1);
  layout->addLayout(panel);

  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
  connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// The mode and the empty callback are set before exec(), which shows the window and returns only
// after it is closed. Clearing refillEditor_ drops a callback left from an earlier import.
void TWordListForm::ShowExport() {
  ListBox1->clear();
  ImportMode = 0;
  refillEditor_ = {};
  for (const auto& line : wordlisttext::ExportLines(*ctx_.ActiveWordList)) ListBox1->addItem(FromAnsi(line));
  exec();
}

// The list starts empty and fills only through LoadText. The callback is kept until the next
// ShowExport or ShowImport, so what it refers to must outlive this call; an empty function is
// allowed and is skipped.
void TWordListForm::ShowImport(std::function<void()> refillEditor) {
  ListBox1->clear();
  ImportMode = 1;
  refillEditor_ = std::move(refillEditor);
  exec();
}

void TWordListForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Subtracting the window's own middle puts its centre on the screen's. At 560 x 440 that
    // middle is (279, 219), so an available area centred on (959, 519) gives a top left corner of
    // (680, 300).
    move(screen->availableGeometry().center() - rect().center());
  }
  FormShow();
}

void TWordListForm::FormShow() {
  setWindowTitle(Fixed(WordListText::CaptionPrefix) + FromUtf8(ctx_.ActiveWordList->ListName));
  // There is nothing to add until a load has put at least one line into the list.
  SpeedButton3->setEnabled(false);
  SpeedButton1->setText(Fixed(ImportMode == 1 ? WordListText::LoadButton : WordListText::SaveButton));
  FontState = 1;
}

void TWordListForm::SpeedButton1Click() {
  if (ImportMode == 1) {
    LoadText();
  } else {
    SaveAsText();
  }
}

void TWordListForm::SaveAsText() {
  // The kind chosen in the dialog decides the format: the program's own
  // text, as ever, unless the learner picks KVTML, CSV or TSV.
  const QString text = Fixed(WordListText::FileFilter);
  const QString kvtml = Fixed(WordListText::KvtmlFilter);
  const QString csv = Fixed(WordListText::CsvFilter);
  const QString tsv = Fixed(WordListText::TsvFilter);
  QString kind;
  // The dialog reports the chosen filter as text, and the comparisons below match it whole, so the
  // same strings must serve for both. A kind that equals none of the three falls through to the
  // program's own text.
  const QString chosen = ctx_.Prompt().SaveFileNameOfKind(QStringList{text, kvtml, csv, tsv}.join(";;"), &kind);
  if (chosen.isEmpty()) return;
  if (kind == kvtml || kind == csv || kind == tsv) {
    const auto format = kind == kvtml ? formats::WriteFormat::Kvtml
                        : kind == csv ? formats::WriteFormat::Csv
                                      : formats::WriteFormat::Tsv;
    // These formats are written from the entries of the active list, not from the lines shown, so
    // word, transcription and translation stay separate fields.
    const TVoc& list = *ctx_.ActiveWordList;
    std::vector<exchange::Entry> entries;
    entries.reserve(list.EntryCount);
    // Entries are numbered from 1, so the loop includes EntryCount itself.
    for (std::uint16_t i = 1; i <= list.EntryCount; ++i) {
      const WordEntry e = list.GetEntry(i);
      entries.push_back({e.word, e.transcription, e.translation, {}});
    }
    try {
      formats::WriteWordFile(formats::SaveNameFor(ToUtf8(chosen), format), format, entries, list.ListName,
                             ToAnsi(ctx_.Main.Language1), ToAnsi(ctx_.Main.Language2));
    } catch (const FileError& error) {
      ctx_.Prompt().Message(Fixed(WordListText::NotSaved).arg(QString::fromUtf8(error.what())));
    }
    return;
  }
  // The program's own text is written from the lines as shown, converted back from the list box.
  const std::string path = wordlisttext::SaveName(ToUtf8(chosen));
  std::vector<AnsiString> lines;
  lines.reserve(static_cast<std::size_t>(ListBox1->count()));
  for (int i = 0; i < ListBox1->count(); ++i) lines.push_back(ToAnsi(ListBox1->item(i)->text()));
  // Saying nothing when the file could not be written would let the learner
  // believe the list is safe in a file that does not exist.
  try {
    wordlisttext::WriteLines(path, lines);
  } catch (const FileError& error) {
    ctx_.Prompt().Message(Fixed(WordListText::NotSaved).arg(QString::fromUtf8(error.what())));
  }
}

void TWordListForm::LoadText() {
  // The old lines and entries go before the dialog opens, so a cancelled or failed load leaves the
  // list empty. Resetting outside_ also keeps entries of an earlier file from being added in place
  // of new plain lines.
  ListBox1->clear();
  outside_ = {};
  const QString chosen = ctx_.Prompt().OpenFileName(Fixed(WordListText::FileFilter) + ";;" +
                                                    Fixed(WordListText::OutsideOpenFilter));
  if (chosen.isEmpty()) return;
  try {
    // The outside formats are tried first. False means the file is the program's own text, which
    // is then read again below as lines; a FileError ends the load without that second attempt.
    if (LoadOutsideFile(chosen)) return;
  } catch (const FileError& error) {
    ctx_.Prompt().Message(Fixed(WordListText::NotLoaded).arg(QString::fromUtf8(error.what())));
    return;
  }
  wordlisttext::ReadResult read;
  try {
    read = wordlisttext::ReadLines(ToUtf8(chosen));
  } catch (const FileError& error) {
    ctx_.Prompt().Message(Fixed(WordListText::NotLoaded).arg(QString::fromUtf8(error.what())));
    return;
  }
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(read.lines.size()));
  for (const auto& line : read.lines) lines.append(FromAnsi(line));
  ListBox1->addItems(lines);
  if (ListBox1->count() > 0) SpeedButton3->setEnabled(true);
  if (read.replaced > 0) {
    ctx_.Prompt().Message(TrCount(WordListText::CharactersReplaced, read.replaced, 0));
  }
}

// A FileError from the reader passes through to LoadText, which reports it. outside_ is filled
// only after the kind is known, so a plain text file leaves it empty.
bool TWordListForm::LoadOutsideFile(const QString& path) {
  auto read = formats::ReadWordFile(ToUtf8(path));
  if (read.kind == exchange::FileKind::Text) return false;
  outside_ = std::move(read.file);
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(outside_.entries.size()));
  // The lines are only a view: AddOutsideEntries works from outside_.entries, which keep what a
  // line may not show.
  for (const auto& entry : outside_.entries) lines.append(FromAnsi(wordlisttext::ExportLine(exchange::ForWordList(entry))));
  ListBox1->addItems(lines);
  if (ListBox1->count() > 0) SpeedButton3->setEnabled(true);
  if (outside_.replaced > 0) {
    ctx_.Prompt().Message(TrCount(WordListText::CharactersReplaced, outside_.replaced, 0));
  }
  return true;
}

void TWordListForm::AddOutsideEntries() {
  TVoc& list = *ctx_.ActiveWordList;
  const auto counts = exchange::AddToWordList(list, outside_.entries);
  // The file's languages name a list that has none of its own yet.
  MainFields& main = ctx_.Main;
  // Each language is decided separately. With "Lng1" and "French" set and a file naming both
  // languages, only the first is replaced. The name goes into both the main fields and the list so
  // that the two agree.
  if (!outside_.language1.empty() && IsPlaceholderLanguage(main.Language1)) {
    main.Language1 = FromAnsi(outside_.language1);
    list.Language1 = outside_.language1;
  }
  if (!outside_.language2.empty() && IsPlaceholderLanguage(main.Language2)) {
    main.Language2 = FromAnsi(outside_.language2);
    list.Language2 = outside_.language2;
  }
  // Runs after the entries and language names are in place, so the callback finds the finished
  // list.
  if (refillEditor_) refillEditor_();
  // One load is added once; another load is needed to enable the button again.
  SpeedButton3->setEnabled(false);
  ctx_.Prompt().Beep();
  const QString told = Counts(counts);
  if (!told.isEmpty()) ctx_.Prompt().Message(told);
}

void TWordListForm::SpeedButton3Click() {
  // Entries from an outside file take precedence over the lines that display them. Without any,
  // the lines themselves are turned back into AnsiString and added.
  if (!outside_.entries.empty()) {
    AddOutsideEntries();
    return;
  }
  std::vector<AnsiString> lines;
  lines.reserve(static_cast<std::size_t>(ListBox1->count()));
  for (int i = 0; i < ListBox1->count(); ++i) lines.push_back(ToAnsi(ListBox1->item(i)->text()));
  wordlisttext::AddLines(*ctx_.ActiveWordList, lines);
  if (refillEditor_) refillEditor_();
  SpeedButton3->setEnabled(false);
  ctx_.Prompt().Beep();
}

void TWordListForm::SpeedButton2Click() {
  const MainFields& main = ctx_.Main;
  QFont font = ListBox1->font();
  // Only the family changes, so the size stays. From FontState 1 the first press selects Font2 and
  // the second Font1, after which the cycle repeats.
  font.setFamily(FontState == 1 ? main.Font2 : main.Font1);
  ListBox1->setFont(font);
  FontState = FontState == 1 ? 2 : 1;
}

// Ends exec() in ShowExport or ShowImport; neither looks at the result.
void TWordListForm::Button1Click() { accept(); }

}  // namespace zelto
