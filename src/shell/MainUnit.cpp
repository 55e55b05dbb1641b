/*
 * Runs the main window: it loads the settings and the catalogue of word lists, opens, creates,
 * saves and deletes lists, and starts the mode windows. The constructor builds the controls, then
 * FormCreate() sets the start state; FormShow() applies position, language and fonts. ListOpen,
 * the shared ActiveWordList and Main.ActiveListName together describe the open list and must
 * change together. A mode window runs while this one is hidden and can ask for the program's end
 * through Main.QuitRequested. Ending goes through closeEvent(), which refuses to close while the
 * vocabulary or the list could not be saved.
 */
#include "shell/MainUnit.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QShortcut>

#include "context/AppContext.h"
#include "shell/DescriptionTexts.h"
#include "core/FileError.h"
#include "core/Modes.h"
#include "core/SafeWrite.h"
#include "core/vocabulary/VocabularyTable.h"
#include "platform/FontRegistry.h"
#include "shell/HelpUnit.h"
#include "shell/IconUnit.h"
#include "shell/NewGlosUnit.h"
#include "shell/OptionsUnit.h"
#include "shell/ShellTexts.h"
#include "shell/AboutUnit.h"
#include "platform/PromptService.h"
#include "platform/QtText.h"
#include "ui/BandedList.h"
#include "ui/WindowChrome.h"
#include "ui/WindowFrame.h"

namespace zelto {

namespace {

constexpr int kWidth = 650;
constexpr int kHeight = 326;

// The title and the active list line take what the window has beside them,
// room for a list name of 40 characters.
constexpr int kTitleWidth = 466;
const QRect kActiveListLine(22, 59, 495, 17);

// Layout of the window, in pixels.
constexpr int kSmallTop = 36;
constexpr int kSmallLeft = 20;
// A small button is 67 wide, which leaves a gap of 2 pixels; the eighth one starts at 20 + 7 * 69
// = 503.
constexpr int kSmallStep = 69;
constexpr int kLargeLeft = 527;
constexpr int kLargeTop = 60;
// Ten buttons 23 high at this step end at 60 + 9 * 25 + 23 = 308, level with the lower edge of
// both panels (78 + 230 and 196 + 112).
constexpr int kLargeStep = 25;
const QRect kCataloguePanel(20, 78, 214, 230);
const QRect kDescriptionPanel(244, 196, 273, 112);

const QColor kListLineColour(0xff, 0xe2, 0x8a);
const QColor kDescriptionText(0x1b, 0x2b, 0x4d);

QString CatalogueFileName() { return QString::fromUtf8(Catalogue::kFileName); }

// A button the open list allows, or black and disabled.
void Paint(PictureButton* button, bool usable, const QColor& usableColour) {
  // Black is how a disabled button looks, so caption and state are changed together. The hover
  // code recolours captions on its own and has to respect this.
  button->SetCaptionColour(usable ? usableColour : theme::kBlack);
  button->SetEnabled(usable);
}

}  // namespace

TMainForm::TMainForm(AppContext& context)
    : FramedWindow("MainForm", QSize(kWidth, kHeight), BigWindowOutlineFor(kWidth, kHeight)),
      ctx_(context) {
  setWindowTitle("Zelto5");
  // The window's own font is the label font that stands in for "DefFont".
  setFont(theme::InterfaceFont(11));
  // The controls come first, because FormCreate() writes to the labels, the list box and the
  // buttons.
  BuildControls();
  FormCreate();
}

TMainForm::~TMainForm() = default;

// Creates the controls and connects their signals without touching the settings or the word list,
// neither of which has been loaded yet. Controls made later lie above earlier ones, so the order
// of creation also decides what covers what.
void TMainForm::BuildControls() {
  using theme::Face;
  const WindowChrome chrome =
      AddWindowChrome(*this, {{"Image7", "Image6", {}, "Image5"},
                              {"Image4", "Image3", {}, "Image2"},
                              Fixed(ShellText::MinimiseHint),
                              Fixed(ShellText::CloseHint),
                              Fixed(ShellText::MainTitle),
                              kTitleWidth});
  Label17 = chrome.title;
  Image7 = chrome.minimise;
  Image4 = chrome.close;
  connect(Image7, &PictureButton::activated, this, [this] { Image7MouseUp(); });
  connect(Image4, &PictureButton::activated, this, [this] { Image4MouseUp(); });
  connect(Image4->Spot(), &HotSpot::mouseMoved, this, [this] { Image4MouseMove(); });

  Image1->AddPanel(kCataloguePanel);
  Image1->AddPanel(kDescriptionPanel);
  Image1->AddDecoration([](QPainter& p) { theme::PaintEmblem(p, QRectF(282, 84, 52, 52)); });
  connect(Image1, &FrameBackground::mouseMoved, this, [this] { Image1MouseMove(); });

  Label18 = MakeLabel(this, "Label18", Fixed(ShellText::SelectAList), kActiveListLine,
                      kListLineColour, theme::InterfaceFont(12, true));

  auto* brand = MakeLabel(this, "BrandTitle", Fixed(ShellText::MainTitle), QRect(344, 84, 160, 34), theme::kTitleColour,
                          theme::InterfaceFont(30, true));
  brand->setAccessibleName(Fixed(ShellText::MainTitle));
  BrandLine = MakeLabel(this, "BrandLine", {}, QRect(344, 118, 170, 18), theme::kSilver,
                        theme::InterfaceFont(11));

  Label26 = MakeLabel(this, "Label26", {}, QRect(253, 204, 258, 18), theme::kNavy,
                      theme::InterfaceFont(12, true));
  Label27 = MakeLabel(this, "Label27", {}, QRect(253, 228, 260, 18), kDescriptionText, theme::InterfaceFont(11));
  Label28 = MakeLabel(this, "Label28", {}, QRect(253, 248, 260, 18), kDescriptionText, theme::InterfaceFont(11));
  Label29 = MakeLabel(this, "Label29", {}, QRect(253, 268, 260, 18), kDescriptionText, theme::InterfaceFont(11));

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  // Three pixels smaller on each side than the panel (208 by 224 within 214 by 230), so that the
  // panel's edge stays visible.
  ListBox1->setGeometry(kCataloguePanel.adjusted(3, 3, -3, -3));
  ListBox1->setFrameShape(QFrame::NoFrame);
  ListBox1->setFont(theme::InterfaceFont(12));
  MakeBandedList(*ListBox1);
  ListBox1->setAccessibleName(Fixed(ShellText::CatalogueName));
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });

  // The progress of a list, from the catalogue's context menu or a key.
  const QKeySequence progressKey(Qt::CTRL | Qt::Key_P);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  ProgressItem = PopupMenu1->addAction(QString());
  ProgressItem->setObjectName("ProgressItem");
  ProgressItem->setShortcut(progressKey);
  // The same key also belongs to ProgressKey below. Two shortcuts active in one window would be
  // ambiguous to Qt and neither would fire, so the menu item keeps a narrow scope and mainly
  // displays the key.
  ProgressItem->setShortcutContext(Qt::WidgetShortcut);
  ProgressItem->setShortcutVisibleInContextMenu(true);
  ListBox1->installEventFilter(this);
  // The list box and its viewport are separate widgets, and a context menu event can arrive at
  // either: from the mouse at the viewport, from the keyboard at the list box.
  ListBox1->viewport()->installEventFilter(this);
  ProgressKey = new QShortcut(progressKey, this);
  ProgressKey->setContext(Qt::WindowShortcut);
  connect(ProgressKey, &QShortcut::activated, this, [this] { ProgressKeyPress(); });

  // Language switch and its shadow, left of the minimise button.
  Label23 = MakeLabel(this, "Label23", Tr(ShellText::LanguageSwitch, 0), QRect(515, 7, 24, 16), theme::kBlack,
                      theme::InterfaceFont(12, true), Qt::AlignCenter);
  Label24 = new ClickLabel(this, "Label24", Tr(ShellText::LanguageSwitch, 0), QRect(516, 8, 24, 16), theme::kAqua,
                           theme::InterfaceFont(12, true));
  Label24->setAlignment(Qt::AlignCenter);
  // A screen reader says the language in force and then what the switch is.
  Label24->setToolTip(Fixed(ShellText::LanguageSwitchHint));
  Label24->setAccessibleDescription(Fixed(ShellText::LanguageSwitchHint));
  Label24->setAccessibleName(Label24->text());
  connect(Label24, &ClickLabel::clicked, this, [this] { Label24Click(); });


  // One row describes one button; member is the address of the field that receives it. A null
  // action leaves the button unconnected, and a hoverCode of 0 keeps it out of small_ and without
  // a hover handler.
  struct SmallButton {
    PictureButton** member;
    ButtonNames names;
    ShellText caption;
    int hoverCode;
    void (TMainForm::*action)();
  };
  const SmallButton smalls[] = {
      {&Image10, {"Image10", "Image9", "Label3", {}}, ShellText::OpenButton, modes::kOpen, &TMainForm::Image10MouseUp},
      {&Image28, {"Image28", "Image26", "Label9", {}}, ShellText::NewButton, modes::kNew, &TMainForm::Image28MouseUp},
      {&Image25, {"Image25", "Image23", "Label8", {}}, ShellText::SaveButton, modes::kSave, &TMainForm::Image25MouseUp},
      {&Image22, {"Image22", "Image20", "Label7", {}}, ShellText::DeleteButton, modes::kDelete, &TMainForm::Image22MouseUp},
      {&Image52, {"Image52", "Image50", "Label19", {}}, ShellText::VoiceButton, modes::kNoDescription, nullptr},
      {&Image19, {"Image19", "Image17", "Label5", {}}, ShellText::FontsButton, modes::kFonts, &TMainForm::Image19MouseUp},
      {&Image16, {"Image16", "Image14", "Label6", {}}, ShellText::HelpButton, modes::kHelp, &TMainForm::Image16MouseUp},
      {&Image11, {"Image11", "Image12", "Label4", {}}, ShellText::AboutButton, modes::kAbout, &TMainForm::Image11MouseUp},
  };
  // The order of the table is the order on screen from left to right; each row moves x on, whether
  // its button has an action or not.
  int x = kSmallLeft;
  for (const auto& layout : smalls) {
    auto* button = new PictureButton(this, layout.names, QRect(x, kSmallTop, 67, 18),
                                     QRect(x + 2, kSmallTop + 2, 62, 14), Face::Small,
                                     Fixed(layout.caption));
    *layout.member = button;
    x += kSmallStep;
    if (layout.action) connect(button, &PictureButton::activated, this, layout.action);
    if (layout.hoverCode) {
      small_.push_back({button, layout.hoverCode});
      // The handler needs its own copy of the code, since layout refers to an array that is gone
      // when this function returns.
      const int code = layout.hoverCode;
      connect(button->Spot(), &HotSpot::mouseMoved, this, [this, code] { Image10MouseMove(code); });
    }
  }
  Image52->SetEnabled(false);
  Image52->SetCaptionColour(theme::kBlack);

  struct LargeButtonLayout {
    PictureButton** member;
    ButtonNames names;
    ShellText caption;
    int hoverCode;
  };
  const LargeButtonLayout larges[] = {
      {&Image31, {"Image31", "Image30", "Label10", {}}, ShellText::WordListButton, modes::kWordList},
      {&Image61, {"Image61", "Image60", "Label22", {}}, ShellText::WordShowButton, modes::kWordShow},
      {&Image34, {"Image34", "Image33", "Label11", {}}, ShellText::Training1Button, modes::kTraining1},
      {&Image37, {"Image37", "Image36", "Label12", {}}, ShellText::Training2Button, modes::kTraining2},
      {&Image58, {"Image58", "Image57", "Label21", {}}, ShellText::WordBoxButton, modes::kWordBox},
      {&Image40, {"Image40", "Image39", "Label13", {}}, ShellText::SpellingButton, modes::kSpelling},
      {&Image46, {"Image46", "Image45", "Label15", {}}, ShellText::AnalyzerButton, modes::kAnalyzer},
      {&Image43, {"Image43", "Image42", "Label14", {}}, ShellText::ReaderButton, modes::kNoDescription},
      {&Image55, {"Image55", "Image54", "Label20", {}}, ShellText::VocabularyButton, modes::kVocabulary},
      {&Image49, {"Image49", "Image48", "Label16", {}}, ShellText::ExitButton, modes::kExit},
  };
  int y = kLargeTop;
  for (const auto& layout : larges) {
    auto* button = new PictureButton(this, layout.names, QRect(kLargeLeft, y, 101, 23),
                                     QRect(kLargeLeft + 2, y + 2, 97, 18), Face::Large,
                                     Fixed(layout.caption));
    *layout.member = button;
    y += kLargeStep;
    // A button without a description is entered here too, unlike in small_; Image31MouseMove()
    // passes over code 0 when it highlights.
    large_.push_back({button, layout.hoverCode});
    const int code = layout.hoverCode;
    connect(button->Spot(), &HotSpot::mouseMoved, this, [this, code] { Image31MouseMove(code); });
  }
  // UpdateModeButtons() does not touch this button, so opening a list leaves it disabled.
  Image43->SetEnabled(false);
  Image43->SetCaptionColour(theme::kBlack);
  Image55->SetCaptionColour(theme::kLime);
  Image49->SetCaptionColour(theme::kWhite);

  // What each mode button opens.
  connect(Image31, &PictureButton::activated, this, [this] { OpenModeWindow(WindowId::Glossary); });
  connect(Image34, &PictureButton::activated, this,
          [this] { OpenModeWindow(WindowId::Training1); });
  connect(Image37, &PictureButton::activated, this,
          [this] { OpenModeWindow(WindowId::Training2); });
  connect(Image58, &PictureButton::activated, this, [this] { OpenModeWindow(WindowId::Box); });
  connect(Image40, &PictureButton::activated, this,
          [this] { OpenModeWindow(WindowId::Spelling); });
  connect(Image46, &PictureButton::activated, this, [this] { OpenModeWindow(WindowId::Analyzer); });
  connect(Image61, &PictureButton::activated, this, [this] { Image61MouseUp(); });
  connect(Image55, &PictureButton::activated, this, [this] { Image55MouseUp(); });
  connect(Image49, &PictureButton::activated, this, [this] { Image49MouseUp(); });
}

// Sets the state the program starts in. This runs once, from the constructor; what has to be
// renewed whenever the window appears belongs in FormShow().
void TMainForm::FormCreate() {
  // The layout is in fixed pixels and is accepted at exactly 96 dpi. At another value, such as
  // 120, FormShow() tells the user and closes the window.
  DpiOk = ctx_.LayoutDpi() == 96;

  Timer1.stop();
  Timer1.setInterval(1000);
  // A QTimer repeats by default. Stopping it first makes this a single attempt; otherwise a close
  // refused by closeEvent() would be tried again each second.
  connect(&Timer1, &QTimer::timeout, this, [this] {
    Timer1.stop();
    close();
  });
  ctx_.Main.InterfaceLanguage = 0;
  ctx_.Main.WordShowPosition = 1;
  WelcomeShown = false;
  LastHoverCode = 0;
  ShowDescription(0);

  auto& settings = ctx_.settings;
  ctx_.Main.BaseDir = ctx_.StartDir();
  // What a save killed before its rename left behind holds nothing the files
  // lack (the previous file stayed whole); it would only take up room.
  RemoveLeftoverTemporaryFiles(ToUtf8(ctx_.DataFile({})));
  // Failing to read the settings does not stop the program: it reports this and goes on with the
  // defaults, which the lines below then read.
  if (!settings.LoadFromFile(ToUtf8(ctx_.DataFile("Vocab.ini")))) {
    ctx_.Prompt().Message(Fixed(ShellText::CannotOpenSettings));
    settings.WriteDefaultSettings();
  }
  // Main holds the working copies of the fonts and the speech speed. WriteSettingsAndOfferSave()
  // puts them back into the settings, so a change made to the settings line alone would be
  // overwritten at the end.
  ctx_.Main.Font1 = FromUtf8(settings[Settings::kFont1]);
  ctx_.Main.Font2 = FromUtf8(settings[Settings::kFont2]);
  ctx_.Main.SpeechSpeed = FromUtf8(RepairStartLines(settings));
  ctx_.Main.Language1 = "Lang1";
  ctx_.Main.Language2 = "Lang2";

  // The callback captures this window, so the list must not report anything once the window is
  // gone.
  ctx_.ActiveWordList = std::make_unique<TVoc>(ctx_.clock(), [this](const std::string& message) {
    ctx_.Prompt().Message(FromUtf8(message));
  });
  ListOpen = 0;

  LoadCatalogue();

  ctx_.ActiveWordList->Clear();
  // The folder is set here for the whole run; opening a list later sets its ListName and nothing
  // about the folder.
  ctx_.ActiveWordList->BaseDir = ToUtf8(ctx_.Main.BaseDir);
  ctx_.Main.ActiveListName.clear();
  UpdateModeButtons(0);
}

// Runs at every showing, so also when the window returns from a mode or the icon bar. Work meant
// for one time needs its own guard, as WelcomeShown is for the welcome window.
void TMainForm::FormShow() {
  auto& settings = ctx_.settings;
  settings.Set(Settings::kVoice, " ");
  move(ctx_.SharedPosition());
  ctx_.Main.InterfaceLanguage = InterfaceLanguageOf(settings);

  DefaultFontName = font().family();
  // "DefFont" stands for this window's own font family. Since the working copy is replaced, the
  // real family name is what gets saved when the program ends.
  if (ctx_.Main.Font1 == "DefFont") ctx_.Main.Font1 = DefaultFontName;
  if (ctx_.Main.Font2 == "DefFont") ctx_.Main.Font2 = DefaultFontName;

  if (!DpiOk) {
    ctx_.Prompt().Message(Fixed(ShellText::ChangeSystemFont));
    // Queued, so that the window closes from the event loop and not in the middle of being shown.
    // The rest of this function still runs.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }

  if (settings.IsFirstStart() && !WelcomeShown) {
    // The mark goes at once, so that the next start is an ordinary one even
    // if this run ends without the welcome window.
    WelcomeShown = true;
    settings.ClearFirstStartMark();
    // The cast gives null both for a missing window and for one that is not a dialog. In that case
    // the timer is not started and the program carries on as usual.
    if (auto* welcome = qobject_cast<QDialog*>(ctx_.Window(WindowId::Welcome))) {
      welcome->exec();
      // However it closed, the program ends a second later, writing the
      // settings it chose.
      Timer1.start();
    }
  }

  ShowLanguageSwitch();
  BrandLine->setText(Tr(ShellText::BrandLine, ctx_.Main.InterfaceLanguage));

  // At start these two wait until this window's first frame is on screen
  // (this window needs neither font); at every later showing they run here.
  ctx_.AfterFirstFrame([this] { ctx_.Fonts().RegisterFonts(); });
  // The vocabulary window comes along if the settings line says "0" or if it is in use in this
  // run. Image61MouseUp() resets both when the word show takes its place.
  if (settings[Settings::kMainVisible] == "0" || ctx_.VocabularyOpen) {
    // Not when a mode window has taken this one's place meanwhile: it brings
    // the vocabulary back with this window as it returns.
    if (ctx_.WaitingForFirstFrame()) {
      // At start the vocabulary window comes in steps after the first frame
      // (made; its file read on another thread and taken in, the list
      // filled; shown), so that the learner is answered between them even
      // with the largest vocabulary.
      ctx_.AfterFirstFrame([this] {
        if (isVisible()) ctx_.VocabularyWindow();
      });
      ctx_.AfterFirstFrameEnds([this](const AppContext::Done& done) {
        VocabularyLink* vocabulary = isVisible() ? ctx_.VocabularyWindow() : nullptr;
        if (vocabulary) {
          vocabulary->LoadVocabularyAhead(done);
        } else {
          // The step lasts until done is called. LoadVocabularyAhead() takes over that duty, and
          // without a vocabulary window it falls to this branch.
          done();
        }
      });
    }
    // Registered after the loading steps, so that the window is shown last. At a later showing
    // those steps are left out and this one stands alone.
    ctx_.AfterFirstFrame([this] {
      if (!isVisible()) return;
      if (VocabularyLink* vocabulary = ctx_.VocabularyWindow()) vocabulary->ShowVocabulary();
    });
  }
}

// ---------------------------------------------------------------------------
// Catalogue

QStringList TMainForm::CatalogueRows() const {
  QStringList rows;
  for (int i = 0; i < ListBox1->count(); ++i) rows << ListBox1->item(i)->text();
  return rows;
}

// Fills catalogue_ and ListBox1 with the same rows in the same order. Image22MouseUp() depends on
// that when it uses a list box row as the index into catalogue_. If loading fails, both end up
// empty.
void TMainForm::LoadCatalogue() {
  ListBox1->clear();
  auto loaded = Catalogue::Load(ToUtf8(ctx_.DataFile(CatalogueFileName())));
  if (!loaded) ctx_.Prompt().Message(Fixed(ShellText::CannotOpenCatalogue));
  catalogue_ = loaded ? std::move(*loaded) : Catalogue();
  for (const auto& row : catalogue_.Rows()) ListBox1->addItem(FromUtf8(row));
}

void TMainForm::AddCatalogueRow(const QString& name) {
  // Insert() chooses the place and the list box follows it, which keeps the row numbers of the two
  // equal.
  const auto row = catalogue_.Insert(ToUtf8(name));
  ListBox1->insertItem(static_cast<int>(row), name);
}

bool TMainForm::WriteCatalogue() {
  try {
    // An empty name makes DataFile() return the Data folder itself, which is created if it is not
    // there yet.
    QDir().mkpath(ctx_.DataFile({}));
    catalogue_.Save(ToUtf8(ctx_.DataFile(CatalogueFileName())));
    return true;
  } catch (const FileError& e) {
    // The new state stays in catalogue_ and on screen even though it did not reach the file.
    ctx_.Prompt().Error(QString::fromUtf8(e.what()));
    return false;
  }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu && (watched == ListBox1 || watched == ListBox1->viewport())) {
    ListBox1ContextPopup(static_cast<QContextMenuEvent*>(event));
    // Returning true ends the handling here, so that the event is not passed on and answered a
    // second time.
    return true;
  }
  return FramedWindow::eventFilter(watched, event);
}

// A right click means the row under the pointer; the menu key means the selected row, with the
// menu at its centre. Without such a row no menu opens.
void TMainForm::ListBox1ContextPopup(QContextMenuEvent* event) {
  QListWidgetItem* row = nullptr;
  QPoint where;
  if (event->reason() == QContextMenuEvent::Mouse) {
    // The event may have come through the list box or its viewport, whose origins can differ.
    // Going by the global position gives the right row for both.
    const QPoint at = ListBox1->viewport()->mapFromGlobal(event->globalPos());
    row = ListBox1->itemAt(at);
    where = at;
  } else if (QListWidgetItem* current = ListBox1->currentItem(); current && current->isSelected()) {
    row = current;
    where = ListBox1->visualItemRect(current).center();
  }
  if (!row) return;  // the menu is about a row
  ListBox1->setCurrentItem(row);
  // Taken before the menu opens: exec() runs an event loop of its own, and afterwards nothing
  // relies on the item still being there.
  const QString name = row->text();
  ProgressItem->setText(Tr(ShellText::ProgressMenuItem, ctx_.Main.InterfaceLanguage));
  // exec() returns the chosen action, or null if the menu was dismissed, so this one comparison
  // covers both outcomes.
  if (PopupMenu1->exec(ListBox1->viewport()->mapToGlobal(where)) == ProgressItem) ShowProgress(name);
}

// The selected row comes first, then the open list. With neither, the key does nothing.
void TMainForm::ProgressKeyPress() {
  QListWidgetItem* selected = ListBox1->currentItem();
  if (selected && selected->isSelected()) {
    ShowProgress(selected->text());
  } else if (ListOpen == 1 && !ctx_.Main.ActiveListName.isEmpty()) {
    ShowProgress(ctx_.Main.ActiveListName);
  }
}

void TMainForm::ShowProgress(const QString& listName) {
  ProgressLink* progress = ctx_.ProgressWindow();
  if (!progress) return;
  progress->ShowProgressOf(listName);
  // The keyboard comes back here, so that Ctrl+P works again at once.
  activateWindow();
}

// ---------------------------------------------------------------------------
// The active list

void TMainForm::CopyLanguagesIntoList() {
  // Main holds the language names in use, and the list has its own copy. It has to be brought up
  // to date before the list is saved or asked whether it was modified.
  ctx_.ActiveWordList->Language1 = ToAnsi(ctx_.Main.Language1);
  ctx_.ActiveWordList->Language2 = ToAnsi(ctx_.Main.Language2);
}

// Catches std::exception and not just FileError, so that other standard failures also end as a
// message and a result of false.
bool TMainForm::SaveActiveList() {
  CopyLanguagesIntoList();
  try {
    ctx_.ActiveWordList->SaveToFile();
    return true;
  } catch (const std::exception& e) {
    ctx_.Prompt().Error(QString::fromUtf8(e.what()));
    return false;
  }
}

// True means the caller may go on and replace the list: it was unmodified, it has been saved, or
// the user chose not to save. False means that the save failed and the list must be kept.
bool TMainForm::AskToSaveModifiedList() {
  CopyLanguagesIntoList();
  if (!ctx_.ActiveWordList->Modified) return true;
  const QString question =
      Tr(ShellText::SaveQuestion, ctx_.Main.InterfaceLanguage).arg(ctx_.Main.ActiveListName);
  if (!ctx_.Prompt().AskYesNo(question)) return true;
  return SaveActiveList();
}

bool TMainForm::ListHasEntries() const { return ctx_.ActiveWordList->EntryCount > 0; }

// Main.ActiveListName must already hold the new name, and changes to the previous list must have
// been dealt with, because Clear() drops its entries.
void TMainForm::OpenActiveList() {
  auto& list = *ctx_.ActiveWordList;
  list.ListName = ToUtf8(ctx_.Main.ActiveListName);
  list.Clear();
  list.LoadFromFile();
  // A list without language names gets "Lng1" and "Lng2", so that the names are not empty from
  // here on.
  ctx_.Main.Language1 = list.Language1.empty() ? QString("Lng1") : FromAnsi(list.Language1);
  ctx_.Main.Language2 = list.Language2.empty() ? QString("Lng2") : FromAnsi(list.Language2);
  // The buttons come after the load, because what is available is worked out from the loaded list.
  // Both calls set the same buttons, so the second decides how they end up.
  UpdateModeButtons(0);
  UpdateModeButtons(1);
  Label17->setText(Fixed(ShellText::MainTitlePrefix) + ctx_.Main.ActiveListName);
}

void TMainForm::Image10MouseUp() {
  // A failed save keeps the modified list rather than replacing it.
  if (!AskToSaveModifiedList()) return;
  QListWidgetItem* selected = ListBox1->currentItem();
  // An item can be current without being selected, so both are checked; with nothing selected the
  // open list stays as it is.
  if (!selected || !selected->isSelected()) return;
  ctx_.Main.ActiveListName = selected->text();
  Label18->setText(ctx_.Main.ActiveListName);
  ListOpen = 1;
  OpenActiveList();
}

void TMainForm::ListBox1DblClick() { Image10MouseUp(); }

// Puts the present list away, lets the dialog name a new one, and then saves and catalogues it.
// The old list is cleared before the dialog opens, so if no list is created there, none is open
// afterwards.
void TMainForm::Image28MouseUp() {
  if (!AskToSaveModifiedList()) return;
  auto& list = *ctx_.ActiveWordList;
  UpdateModeButtons(0);
  Label18->clear();
  ctx_.Main.ActiveListName.clear();
  ListOpen = 0;
  list.Clear();
  // Reset before the dialog runs, so that a value left from an earlier creation is not taken for
  // success below.
  ctx_.Main.NewListCreated = 0;
  CopyLanguagesIntoList();
  list.ReservedValue = 0;

  ctx_.Get<TNewGlosForm>().exec();
  if (ctx_.Main.NewListCreated == 0) return;

  list.ListName = ToUtf8(ctx_.Main.ActiveListName);
  // Copied a second time in case the dialog changed the language names.
  CopyLanguagesIntoList();
  // The file is written before the catalogue names it, so a failed save
  // never leaves a catalogue row without its file.
  if (!SaveActiveList()) return;
  // Reads back the file just written, so that what is in memory is what opening the list later
  // would give.
  list.LoadFromFile();
  list.Modified = 0;

  Label18->setText(ctx_.Main.ActiveListName + Fixed(ShellText::ActiveSuffix));
  AddCatalogueRow(ctx_.Main.ActiveListName);
  WriteCatalogue();
  for (int row = 0; row < ListBox1->count(); ++row) {
    if (ListBox1->item(row)->text().startsWith(ctx_.Main.ActiveListName, Qt::CaseInsensitive)) {
      ListBox1->setCurrentRow(row);
      break;
    }
  }
  ListOpen = 1;
  UpdateModeButtons(1);
}

void TMainForm::Image25MouseUp() {
  if (ListOpen == 1) SaveActiveList();
}

// Removes the selected row from the catalogue and the screen. The word list's own file is not
// touched here. The open list is closed if it is the one removed.
void TMainForm::Image22MouseUp() {
  QListWidgetItem* selected = ListBox1->currentItem();
  if (!selected || !selected->isSelected()) return;
  // The question names the row that goes.
  const QString name = selected->text();
  const QString question = Tr(ShellText::DeleteQuestion, ctx_.Main.InterfaceLanguage).arg(name);
  if (!ctx_.Prompt().AskYesNo(question)) return;
  const int row = ListBox1->row(selected);
  // Works because catalogue_ and ListBox1 hold the same rows in the same order. The row number has
  // to be taken before the item goes.
  catalogue_.RemoveAt(static_cast<std::size_t>(row));
  // takeItem() hands the item over to the caller, which must delete it.
  delete ListBox1->takeItem(row);
  // Qt moves the selection to a neighbouring row, which "open" would then
  // open: after a delete nothing is chosen.
  ListBox1->setCurrentRow(-1);
  ListBox1->clearSelection();
  WriteCatalogue();
  if (ListOpen == 1 && name != ctx_.Main.ActiveListName) return;  // another list stays open
  ListOpen = 0;
  ctx_.ActiveWordList->Clear();
  Label18->clear();
  ctx_.Main.ActiveListName.clear();
  UpdateModeButtons(0);
}

void TMainForm::Image19MouseUp() {
  auto& options = ctx_.Get<TOptionsForm>();
  // Placed relative to this window: with the main window at (100, 100) the options open at (120,
  // 160).
  options.move(pos() + QPoint(20, 60));
  options.exec();
}

void TMainForm::Image16MouseUp() {
  auto& help = ctx_.Get<THelpForm>();
  // Help is not modal and may already be open behind other windows, so it is also raised and given
  // the keyboard.
  help.show();
  help.raise();
  help.activateWindow();
}

void TMainForm::Image11MouseUp() { ctx_.Get<TAboutForm>().exec(); }

// ---------------------------------------------------------------------------
// Modes

void TMainForm::OpenModeWindow(WindowId id) {
  // The cast is not checked at run time, so an id passed here must belong to a FramedWindow. Null
  // passes through and is caught below.
  auto* window = static_cast<FramedWindow*>(ctx_.Window(id));
  if (!window) return;  // a mode whose window the program does not have
  ctx_.StoreSharedPosition(*this);
  // Cleared before the mode runs, because the value is read after ShowModal() to decide whether
  // the program ends.
  ctx_.Main.QuitRequested = 0;
  // The vocabulary window saves as it closes and comes back with this one.
  if (ctx_.VocabularyOpen) {
    if (VocabularyLink* vocabulary = ctx_.VocabularyWindow()) vocabulary->CloseVocabulary();
  }
  hide();
  window->ShowModal();
  if (id == WindowId::Glossary) {
    // The word list editor can change the entries, and with them the modes that are available.
    UpdateModeButtons(0);
    UpdateModeButtons(1);
  }
  if (ctx_.Main.QuitRequested == 1) close();
}

void TMainForm::Image61MouseUp() {
  auto* display = static_cast<FramedWindow*>(ctx_.Window(WindowId::Screen));
  if (!display) return;  // a program without the word show
  ctx_.StoreSharedPosition(*this);
  ctx_.Main.QuitRequested = 0;
  if (ctx_.VocabularyOpen) {
    // The show takes the vocabulary window's place: it is saved and closed,
    // and its button is free again.
    Image55->SetEnabled(true);
    Image55->SetCaptionColour(theme::kLime);
    if (VocabularyLink* vocabulary = ctx_.VocabularyWindow()) vocabulary->SaveVocabulary();
    // Unlike in OpenModeWindow(), the flag is cleared and the settings line set to "1", so
    // FormShow() does not bring the vocabulary back after the show.
    ctx_.VocabularyOpen = false;
    ctx_.settings.Set(Settings::kMainVisible, "1");
    if (VocabularyLink* vocabulary = ctx_.VocabularyWindow()) vocabulary->CloseVocabulary();
  }
  hide();
  // The display starts its show idle ("START") on the strip.
  display->ShowModal();
}

void TMainForm::Image55MouseUp() {
  // The button stays disabled while the vocabulary is in use, so it cannot be opened a second time
  // from here.
  EnableVocabularyButton(false);
  ctx_.VocabularyOpen = true;
  if (VocabularyLink* vocabulary = ctx_.VocabularyWindow()) vocabulary->ShowVocabulary();
}

void TMainForm::EnableVocabularyButton(bool enabled) {
  Image55->SetEnabled(enabled);
  Image55->SetCaptionColour(enabled ? theme::kLime : theme::kBlack);
}

// True when the program may end as far as the vocabulary goes: its window was never made, its
// table is unmodified, or the save succeeded. Asking for the window only if made avoids creating
// it just to find nothing to save.
bool TMainForm::SaveVocabularyBeforeEnd() {
  VocabularyLink* vocabulary = ctx_.VocabularyWindowIfMade();
  return !vocabulary || !vocabulary->Table().VocabularyModified || vocabulary->SaveVocabulary();
}

void TMainForm::Image49MouseUp() {
  // Checked before close() is tried; closeEvent() checks again for the ways of closing that do not
  // pass through here.
  if (SaveVocabularyBeforeEnd()) close();
}

void TMainForm::Image4MouseUp() {
  if (SaveVocabularyBeforeEnd()) close();
}

void TMainForm::Image7MouseUp() {
  ctx_.StoreSharedPosition(*this);
  hide();
  if (ctx_.VocabularyOpen) {
    // Hidden without clearing VocabularyOpen, which tells the icon bar to bring it back with this
    // window.
    if (QWidget* vocabulary = ctx_.Window(WindowId::Vocabulary)) vocabulary->hide();
  }
  auto& iconBar = ctx_.Get<TIconForm>();
  // Set before the bar is shown, since it still holds the target of whichever window used the bar
  // last.
  iconBar.RestoreTarget = RestoreTarget::Main;
  iconBar.ShowModal();
}

// ---------------------------------------------------------------------------
// Buttons, colours and descriptions

void TMainForm::UpdateModeButtons(int mode) {
  // Mode 1 asks for what the open list allows, and another value asks as if no list were open,
  // whatever ListOpen says.
  const modes::Available a = modes::AvailableModes(mode == 1, *ctx_.ActiveWordList);
  Paint(Image22, a.Delete, theme::kSilver);
  Paint(Image25, a.Save, theme::kSilver);
  Paint(Image31, a.WordList, theme::kLime);
  Paint(Image46, a.Analyzer, theme::kLime);
  Paint(Image61, a.WordShow, theme::kLime);
  Paint(Image34, a.Training1, theme::kLime);
  Paint(Image37, a.Training2, theme::kLime);
  Paint(Image40, a.Spelling, theme::kLime);
  Paint(Image58, a.WordBox, theme::kLime);
}

void TMainForm::ApplyAllLearntRule() {
  // Only ever takes a button away: returning from an exercise does not give
  // one back before the list is opened again.
  const modes::Trainable t = modes::TrainableModes(*ctx_.ActiveWordList);
  auto disableUnless = [](PictureButton* button, bool trainable) {
    if (trainable) return;
    button->SetCaptionColour(theme::kBlack);
    button->SetEnabled(false);
  };
  disableUnless(Image34, t.Training1);
  disableUnless(Image37, t.Training2);
  disableUnless(Image40, t.Spelling);
  disableUnless(Image58, t.WordBox);
}

// Takes back the yellow of the last highlight before a new one is set. Without an open list the
// list buttons are left alone, and with an empty list the buttons that need entries are too, so
// that they stay black.
void TMainForm::ColourLargeCaptions() {
  if (ListOpen) {
    Image31->SetCaptionColour(theme::kLime);
    if (ListHasEntries()) {
      for (auto* b : {Image34, Image37, Image40, Image58, Image61}) b->SetCaptionColour(theme::kLime);
    }
    Image46->SetCaptionColour(theme::kLime);
  }
  Image49->SetCaptionColour(theme::kWhite);
  if (Image55->IsEnabled()) Image55->SetCaptionColour(theme::kLime);
}

void TMainForm::Image31MouseMove(int buttonCode) {
  // Entry-dependent buttons only describe themselves while the list has
  // entries; READER never does.
  const int code = modes::LargeButtonHoverCode(buttonCode, ListHasEntries());
  // Mouse moves come in a stream over the same button; the captions are redone only when the code
  // changes.
  if (code == LastHoverCode) return;
  ColourLargeCaptions();
  for (const auto& large : large_) {
    if (large.hoverCode != code || code == 0) continue;
    if (large.button == Image55 && !Image55->IsEnabled()) continue;
    large.button->SetCaptionColour(theme::kYellow);
  }
  // With code 0 the previous description stays, whereas ShowDescription(0) would clear it.
  if (code != 0) ShowDescription(code);
  // Must follow the colouring above, which turns captions lime or yellow without asking whether
  // the mode can be trained; this makes the untrainable ones black again.
  ApplyAllLearntRule();
  LastHoverCode = code;
}

void TMainForm::Image10MouseMove(int code) {
  if (code == LastHoverCode) return;
  for (auto* b : {Image10, Image28, Image19, Image16, Image11}) b->SetCaptionColour(theme::kSilver);
  // Save and Delete follow the open list, so without one they are not turned silver here.
  if (ListOpen) {
    Image25->SetCaptionColour(theme::kSilver);
    Image22->SetCaptionColour(theme::kSilver);
  }
  for (const auto& [button, buttonCode] : small_) {
    if (buttonCode == code) button->SetCaptionColour(theme::kYellow);
  }
  ShowDescription(code);
  LastHoverCode = code;
}

void TMainForm::Image1MouseMove() { ShowDescription(modes::kNoDescription); }

void TMainForm::Image4MouseMove() { ShowDescription(modes::kExit); }

void TMainForm::ShowDescription(int code) {
  const auto lines = DescriptionFor(code, ctx_.Main.InterfaceLanguage);
  Label26->setText(lines[0]);
  Label27->setText(lines[1]);
  Label28->setText(lines[2]);
  Label29->setText(lines[3]);
}

// Changes the settings line and the working copy together. The switch is redrawn at once; the
// descriptions follow at the next hover and the brand line when the window is next shown.
void TMainForm::Label24Click() {
  auto& settings = ctx_.settings;
  const bool toRussian = ctx_.Main.InterfaceLanguage != 1;
  settings.Set(Settings::kInterfaceLanguage, toRussian ? "1" : "0");
  ctx_.Main.InterfaceLanguage = toRussian ? 1 : 0;
  ShowLanguageSwitch();
}

void TMainForm::ShowLanguageSwitch() {
  // Line 15 is read once, into InterfaceLanguage, when the window is shown.
  Label24->setText(Tr(ShellText::LanguageSwitch, ctx_.Main.InterfaceLanguage));
  // Label23 is the shadow of Label24 and must carry the same text, or two different words would
  // overlap.
  Label23->setText(Label24->text());
  Label24->setAccessibleName(Label24->text());
}

// ---------------------------------------------------------------------------
// Shutdown

bool TMainForm::WriteSettingsAndOfferSave() {
  auto& settings = ctx_.settings;
  settings.Set(Settings::kFont1, ToUtf8(ctx_.Main.Font1));
  settings.Set(Settings::kFont2, ToUtf8(ctx_.Main.Font2));
  ctx_.StoreSharedPosition(*this);
  settings.Set(Settings::kSpeechSpeed, ToUtf8(ctx_.Main.SpeechSpeed));
  try {
    QDir().mkpath(ctx_.DataFile({}));
    settings.SaveToFile(ToUtf8(ctx_.DataFile("Vocab.ini")));
  } catch (const FileError& e) {
    // Settings that could not be written are reported but do not hold up the end; the result
    // depends on the word list alone.
    ctx_.Prompt().Error(QString::fromUtf8(e.what()));
  }
  // A list whose save failed stays open with the program, so nothing the
  // learner typed is lost.
  return AskToSaveModifiedList();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Once an ending has been accepted, a further close event passes without saving, asking or
  // calling Quit() again.
  if (closing_) {
    event->accept();
    return;
  }
  // However the program ends (a mode window's close, the window manager),
  // a vocabulary or list whose save failed keeps it open, so nothing the
  // learner typed is lost.
  if (!SaveVocabularyBeforeEnd() || !WriteSettingsAndOfferSave()) {
    event->ignore();
    // The window may be hidden at this point, as when a mode window asked for the end. Without
    // this call the program would run on with no window to use.
    show();
    return;
  }
  closing_ = true;
  event->accept();
  ctx_.Quit();
}

}  // namespace zelto
