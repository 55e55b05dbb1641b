/*
 * Shows how far the learner has come with one word list, what returns for review in the coming
 * days, and the totals of the whole catalogue. ShowProgressOf reads the figures from the files,
 * builds a chip per list, fills the widgets and only then shows the window. Choosing a chip goes
 * through ShowRow, which takes figures already in memory and fills the widgets again. names_,
 * rows_ and Chips run in parallel, so one index serves all three; shownRow_ is that index, or -1
 * for a list outside the catalogue.
 */
#include "progress/ProgressUnit.h"

#include <QDate>
#include <cmath>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

#include "context/AppContext.h"
#include "core/FileNames.h"
#include "platform/QtText.h"
#include "progress/ProgressTexts.h"
#include "shell/ShellTexts.h"
#include "ui/WindowChrome.h"
#include "ui/WindowFrame.h"

namespace zelto {

namespace {

using progressview::kSlotColours;

constexpr int kWidth = 650;
constexpr int kHeight = 326;

// The panels keep 6 pixels between them and 14 to the window's sides: 14 + 362 + 6 = 382, and both
// right edges fall on 636 of 650. Widgets are placed in window coordinates, so moving a panel
// means moving its contents too.
const QRect kExercisesPanel(14, 36, 362, 178);
const QRect kForecastPanel(382, 36, 254, 178);
const QRect kCataloguePanel(14, 220, 622, 96);
// Five rows start at 60, 90, 120, 150 and 180. A row is 28 high, so the last ends at 208, inside
// the panel's bottom edge at 214.
constexpr int kRowTop = 60;
constexpr int kRowStep = 30;
constexpr int kBarLeft = 150;
constexpr int kBarWidth = 218;
const QSize kChipSize(132, 52);
// Chip width 132 plus a gap of 6.
constexpr int kChipStep = 138;

const QColor kText(0x1b, 0x2b, 0x4d);
const QColor kNoteColour(0x80, 0x00, 0x00);

// Gives the "#rrggbb" form that the style attribute in ShowCatalogueLine needs.
QString ColourName(const QColor& colour) { return colour.name(QColor::HexRgb); }

// The day a day count of the word list files stands for (1899-12-30 is 0).
QDate DateOfDay(double day) { return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(day))); }

}  // namespace

// Only builds the widgets; their list-dependent texts stay empty until ShowProgressOf. The list's
// name later goes into Label17 and the accessible name, not into this window title.
TProgressForm::TProgressForm(AppContext& context)
    : FramedWindow("ProgressForm", QSize(kWidth, kHeight), BigWindowOutlineFor(kWidth, kHeight)),
      ctx_(context) {
  setWindowTitle("Zelto5");
  setFont(theme::InterfaceFont(11));
  BuildControls();
}

// Runs once, from the constructor. The widgets get this window as parent, so Qt deletes them with
// it; the chips are the exception, being rebuilt by FillChips on a strip of their own.
void TProgressForm::BuildControls() {
  const WindowChrome chrome = AddWindowChrome(*this, {{"Image12", "Image13", {}, {}},
                                                       {"Image5", "Image4", {}, {}},
                                                       {},
                                                       Fixed(ProgressText::CloseHint),
                                                       {},
                                                       436});
  Label17 = chrome.title;
  Image5 = chrome.close;
  // The window stands over the main window for a moment's look: it has no
  // icon bar of its own to go to, so no minimise button.
  for (QWidget* part : {static_cast<QWidget*>(chrome.minimise->Rest()), static_cast<QWidget*>(chrome.minimise->Pressed()),
                        static_cast<QWidget*>(chrome.minimise->Spot())}) {
    part->hide();
  }
  const QRect mainPicture(488, 5, 54, 19);
  Image63 = new PictureButton(this, {"Image63", "Image62", "Label63", {}}, mainPicture,
                              mainPicture.adjusted(2, 2, -2, -2), theme::Face::Command, Fixed(ShellText::MainButton));
  Image63->SetCaptionColour(theme::kLime);
  Image63->SetHint(Fixed(ProgressText::MainHint));
  // Both buttons do the same: the main window lies beneath, so closing this one is the way back to
  // it.
  connect(Image63, &PictureButton::activated, this, &QWidget::close);
  connect(Image5, &PictureButton::activated, this, &QWidget::close);

  Image1->AddPanel(kExercisesPanel);
  Image1->AddPanel(kForecastPanel);
  Image1->AddPanel(kCataloguePanel);

  // Exercises: a bar per slot under a legend of the three states.
  ExercisesHeading = MakeLabel(this, "ExercisesHeading", {}, QRect(22, 40, 124, 16), theme::kNavy,
                               theme::InterfaceFont(12, true));
  // Same order as the states array in ShowFigures, which puts the captions beside these colours by
  // index.
  const std::array<QColor, 3> stateColours = {progressview::kLearnt, progressview::kInProgress,
                                              progressview::kNew};
  for (std::size_t i = 0; i < LegendLabels.size(); ++i) {
    // No pointer is kept: ShowFigures finds the swatch again by this object name and uses the
    // result unchecked, so both spellings must agree. The x of 0 is provisional, as the legend is
    // laid out once its texts are known.
    new progressview::Swatch(this, QString("LegendSwatch%1").arg(i), QRect(0, 0, 9, 9), stateColours[i]);
    LegendLabels[i] = MakeLabel(this, QString("Legend%1").arg(i), {}, QRect(0, 40, 80, 16), kText,
                                theme::InterfaceFont(10));
  }
  for (int k = 0; k < 5; ++k) {
    const int y = kRowTop + k * kRowStep;
    auto& row = Slots[static_cast<std::size_t>(k)];
    row.swatch = new progressview::Swatch(this, QString("SlotSwatch%1").arg(k), QRect(22, y + 3, 9, 9),
                                          kSlotColours[static_cast<std::size_t>(k)]);
    row.name = MakeLabel(this, QString("SlotName%1").arg(k), {}, QRect(35, y - 1, 112, 16), theme::kNavy,
                         theme::InterfaceFont(11, true));
    row.direction = MakeLabel(this, QString("SlotDirection%1").arg(k), {}, QRect(35, y + 14, 112, 14), kText,
                              theme::InterfaceFont(10));
    row.bar = new progressview::SlotBar(this, QString("SlotBar%1").arg(k), QRect(kBarLeft, y, kBarWidth, 14));
    row.figures = MakeLabel(this, QString("SlotFigures%1").arg(k), {}, QRect(kBarLeft, y + 14, kBarWidth, 14),
                            kText, theme::InterfaceFont(10));
  }
  // Covers the area of all five bars, from 60 to 208, because it appears in their place when the
  // list cannot be read.
  ListNote = MakeLabel(this, "ListNote", {}, QRect(kBarLeft, kRowTop, kBarWidth, 4 * kRowStep + 28), kNoteColour,
                       theme::InterfaceFont(12, true), Qt::AlignCenter);
  ListNote->setWordWrap(true);

  // The forecast.
  ForecastHeading = MakeLabel(this, "ForecastHeading", {}, QRect(390, 40, 240, 16), theme::kNavy,
                              theme::InterfaceFont(12, true));
  Chart = new progressview::ForecastChart(this, "ForecastChart", QRect(386, 58, 246, 128));
  ForecastSummary = MakeLabel(this, "ForecastSummary", {}, QRect(390, 186, 240, 26), kText,
                              theme::InterfaceFont(10), Qt::AlignLeft | Qt::AlignTop);
  ForecastSummary->setWordWrap(true);

  // The catalogue: its totals, then a chip per list.
  CatalogueLine = MakeLabel(this, "CatalogueLine", {}, QRect(22, 223, 606, 17), kText, theme::InterfaceFont(11));
  // With the format fixed to rich text, whatever goes into this label must be HTML-escaped first.
  CatalogueLine->setTextFormat(Qt::RichText);
  ChipArea = new QScrollArea(this);
  ChipArea->setObjectName("ChipArea");
  // The strip is 56 high, which leaves 16 of the 72 pixels for the horizontal scroll bar.
  ChipArea->setGeometry(18, 241, 614, 72);
  ChipArea->setFrameShape(QFrame::NoFrame);
  ChipArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ChipArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The strip must keep the width FillChips gives it; fitted to the area instead, a long catalogue
  // would have nothing to scroll.
  ChipArea->setWidgetResizable(false);
  ChipArea->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
  ChipArea->setFocusPolicy(Qt::NoFocus);
}

// Asked for at each fill and not stored, so a changed interface language takes effect the next
// time the window is filled. The value 1 selects the Russian locale in ShowFigures.
int TProgressForm::Language() const { return ctx_.Main.InterfaceLanguage; }

// The order matters: FillChips builds from the rows that ReadCatalogue loads, and ShowFigures
// indexes the chips through shownRow_. The window is filled and moved to the main window's corner
// before it is shown.
void TProgressForm::ShowProgressOf(const QString& listName) {
  ReadCatalogue(listName);
  FillChips();
  ShowFigures();
  if (QWidget* main = ctx_.Window(WindowId::Main)) move(main->pos());
  ShowModal();
}

// Takes the time once, so that all lists are judged at the same moment and the forecast's dates
// count from that moment too.
void TProgressForm::ReadCatalogue(const QString& listName) {
  now_ = ctx_.clock().Now();
  // Cleared first, so that without a main window the catalogue is empty and does not keep the rows
  // of an earlier showing.
  names_.clear();
  if (MainWindowLink* main = ctx_.MainWindow()) names_ = main->CatalogueRows();
  std::vector<std::string> names;
  for (const auto& name : names_) names.push_back(ToUtf8(name));
  const QString base = ctx_.Main.BaseDir.isEmpty() ? ctx_.StartDir() : ctx_.Main.BaseDir;
  // The rest of the class relies on rows_ holding one row per name, in the order of names.
  rows_ = progress::FiguresOfCatalogue(ToUtf8(base), names, now_);
  shownName_ = listName;
  // indexOf gives -1 for a list the catalogue does not have; no chip is marked then.
  shownRow_ = static_cast<int>(names_.indexOf(listName));
  if (shownRow_ >= 0) {
    shown_ = rows_[static_cast<std::size_t>(shownRow_)].figures;
  } else {
    // A list outside the catalogue is read directly: "Animals" becomes "Animals.gls" in the data
    // folder. A name that fails the file name check is not looked up at all and counts as
    // unreadable, which ShowFigures reports in ListNote.
    const std::string name = ToUtf8(listName);
    shown_ = IsPlainFileName(name, ".gls") ? progress::FiguresOfFile(DataPath(ToUtf8(base), name + ".gls"), now_)
                                           : std::nullopt;
  }
}

// The chips are children of the strip, so they are deleted and forgotten before it; the other way
// round, Chips would hold pointers to widgets the strip had already destroyed.
void TProgressForm::FillChips() {
  for (auto* chip : Chips) delete chip;
  Chips.clear();
  // takeWidget hands ownership back, so the old strip must be deleted here. On the first call it
  // returns null, which delete accepts.
  delete ChipArea->takeWidget();
  auto* strip = new QWidget;
  strip->setObjectName("ChipStrip");
  const int count = static_cast<int>(rows_.size());
  // Two chips give 2 * 138 - 6 + 4 = 274: a margin of 2 at either end, two widths of 132 and one
  // gap. No chips would give -2, hence the minimum of 1.
  strip->resize(std::max(1, count * kChipStep - (kChipStep - kChipSize.width()) + 4), kChipSize.height() + 4);
  for (int i = 0; i < count; ++i) {
    const auto& row = rows_[static_cast<std::size_t>(i)];
    auto* chip = new progressview::ListChip(strip, QString("Chip%1").arg(i), FromUtf8(row.name), row.figures);
    chip->setGeometry(QRect(QPoint(2 + i * kChipStep, 2), kChipSize));
    // The captured index stays right because chips and rows_ are replaced together, by
    // ReadCatalogue followed by FillChips.
    connect(chip, &progressview::ListChip::chosen, this, [this, i] { ShowRow(i); });
    Chips.push_back(chip);
  }
  // From here the scroll area owns the strip.
  ChipArea->setWidget(strip);
}

// Switches the window to another list without reading a file. The chips are not rebuilt, so the
// one whose signal led here stays alive while its handler runs.
void TProgressForm::ShowRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  shownRow_ = row;
  shownName_ = names_[row];
  shown_ = rows_[static_cast<std::size_t>(row)].figures;
  ShowFigures();
}

// Slots 0 and 1 are the same exercise in its two directions and share a name; callers add the text
// of DirectionOf to tell them apart.
QString TProgressForm::SlotName(int slot) const {
  switch (slot) {
    case 0:
    case 1: return Fixed(ShellText::Training1Button);
    case 2: return Fixed(ShellText::Training2Button);
    case 3: return Fixed(ShellText::SpellingButton);
    default: return Fixed(ShellText::WordBoxButton);
  }
}

namespace {

// The direction of a multiple choice slot in a list's languages ("Lng1" and
// "Lng2" when the list names none, as the main window says).
QString DirectionOf(int slot, const std::optional<progress::ListFigures>& figures) {
  // An empty result means that the slot has no direction, and callers test for it before joining
  // it to the name.
  if (slot > 1) return {};
  QString first = figures && !figures->language1.empty() ? FromAnsi(figures->language1) : QString("Lng1");
  QString second = figures && !figures->language2.empty() ? FromAnsi(figures->language2) : QString("Lng2");
  // For English and Russian, slot 0 gives "English --> Russian" and slot 1 "Russian --> English".
  if (slot == 1) std::swap(first, second);
  // The two-argument arg replaces both markers in one pass, so a language name containing "%2" is
  // not itself filled in.
  return Fixed(ProgressText::Direction).arg(first, second);
}

}  // namespace

// Refills everything that depends on the shown list or the language, after ShowProgressOf has
// loaded the figures and after each choice of a chip. Texts and tooltips left from the previous
// list must be overwritten or cleared here, since the widgets are reused.
void TProgressForm::ShowFigures() {
  const int language = Language();
  QString title = Tr(ProgressText::Title, language).arg(shownName_);
  // The figures come from the saved file. When the shown list is the one open with unsaved
  // changes, the title says so, because the numbers may lag behind the learner's work.
  const bool unsaved = ctx_.ActiveWordList && ctx_.ActiveWordList->Modified &&
                       shownName_ == ctx_.Main.ActiveListName;
  if (unsaved) title += Tr(ProgressText::AsSaved, language);
  Label17->setText(title);
  setAccessibleName(title);

  // Legend, laid out after its texts, which differ in length by language.
  ExercisesHeading->setText(Tr(ProgressText::ExercisesHeading, language));
  const std::array<ProgressText, 3> states = {ProgressText::Learnt, ProgressText::InProgress, ProgressText::New};
  int x = kBarLeft;
  for (std::size_t i = 0; i < LegendLabels.size(); ++i) {
    QLabel* label = LegendLabels[i];
    label->setText(Tr(states[i], language));
    auto* swatch = findChild<QWidget*>(QString("LegendSwatch%1").arg(i));
    swatch->move(x, 44);
    // Measured in the label's own font. A caption 40 wide gets 42, and the next swatch starts 12 +
    // 42 + 10 = 64 further right.
    const int width = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    label->setGeometry(x + 12, 40, width, 16);
    x += 12 + width + 10;
  }

  const bool readable = shown_.has_value();
  ListNote->setText(readable ? QString() : Tr(ProgressText::Unreadable, language).arg(shownName_));
  ListNote->setVisible(!readable);
  for (int k = 0; k < 5; ++k) {
    auto& row = Slots[static_cast<std::size_t>(k)];
    const QString name = SlotName(k);
    const QString direction = DirectionOf(k, shown_);
    row.name->setText(name);
    row.direction->setText(direction);
    row.bar->setVisible(readable);
    row.figures->setVisible(readable);
    const QString barName = direction.isEmpty() ? name : name + " " + direction;
    row.bar->setAccessibleName(barName);
    // The hidden bars are emptied as well, so that no counts or descriptions of the list shown
    // before remain on them.
    if (!readable) {
      row.bar->SetCounts(0, 0, 0);
      row.bar->setAccessibleDescription({});
      row.bar->setToolTip({});
      continue;
    }
    const auto& slot = shown_->bySlot[static_cast<std::size_t>(k)];
    row.bar->SetCounts(slot.learnt, slot.inProgress, slot.fresh);
    const auto percents = progress::PercentShares({slot.learnt, slot.inProgress, slot.fresh});
    if (shown_->entryCount == 0) {
      row.figures->setText(Tr(ProgressText::NoEntries, language));
    } else {
      row.figures->setText(Fixed(ProgressText::SlotFigures)
                               .arg(slot.learnt).arg(percents[0])
                               .arg(slot.inProgress).arg(percents[1])
                               .arg(slot.fresh).arg(percents[2]));
    }
    // Each arg fills the lowest-numbered marker left, so the calls must follow the order %1 to
    // %10. Qt reads two-digit markers, so %10 is not taken for %1 and a zero.
    const QString description = Tr(ProgressText::SlotDescription, language)
                                    .arg(slot.learnt).arg(percents[0])
                                    .arg(slot.inProgress).arg(percents[1])
                                    .arg(slot.fresh).arg(percents[2])
                                    .arg(slot.levels[0]).arg(slot.levels[1])
                                    .arg(slot.levels[2]).arg(slot.levels[3]);
    row.bar->setAccessibleDescription(description);
    row.bar->setToolTip(barName + ": " + description);
  }

  // The forecast, and each day's figures for screen readers and tooltips.
  ForecastHeading->setText(Tr(ProgressText::ForecastHeading, language));
  // Stays all zero for an unreadable list. The loop below still visits every day and so replaces
  // the texts of the list shown before.
  std::array<progress::SlotCounts, progress::kForecastDays> falling{};
  if (shown_) falling = shown_->falling;
  Chart->SetFalling(falling);
  // An unreadable list leaves the chart without a message: ListNote already explains it, and
  // "nothing comes back" would be a claim about unknown figures.
  Chart->SetEmptyText(readable ? Tr(ProgressText::NothingComesBack, language) : QString());
  Chart->setAccessibleName(Tr(ProgressText::ForecastName, language));
  const QLocale locale(language == 1 ? QLocale::Russian : QLocale::English);
  int total = 0, peakDay = 0, peak = 0;
  for (int n = 1; n <= progress::kForecastDays; ++n) {
    // Days count from 1, tomorrow, while the array starts at 0.
    const auto& day = falling[static_cast<std::size_t>(n - 1)];
    const int onDay = std::accumulate(day.begin(), day.end(), 0);
    total += onDay;
    // Strictly greater, so the earliest day wins a tie: 3, 5 and 5 reviews on days 1 to 3 give day
    // 2.
    if (onDay > peak) {
      peak = onDay;
      peakDay = n;
    }
    QStringList parts;
    for (int k = 0; k < 5; ++k) {
      const int count = day[static_cast<std::size_t>(k)];
      if (count == 0) continue;
      const QString direction = DirectionOf(k, shown_);
      parts << Fixed(ProgressText::DaySlot).arg(direction.isEmpty() ? SlotName(k) : SlotName(k) + " " + direction)
                   .arg(count);
    }
    QWidget* column = Chart->Day(n);
    // With now_ at 45000.75, day 1 is 45001.75, rounded down to 45001, and reads "Day 1, 16
    // March".
    column->setAccessibleName(
        Tr(ProgressText::DayName, language).arg(n).arg(locale.toString(DateOfDay(now_ + n), "d MMMM")));
    column->setAccessibleDescription(onDay == 0 ? Tr(ProgressText::DayNothing, language)
                                                : TrCount(ProgressText::DayDescription, onDay, language)
                                                      .arg(parts.join(", ")));
    column->setToolTip(column->accessibleName() + ": " + column->accessibleDescription());
  }
  // The line under the chart; an empty forecast says so inside the chart,
  // once.
  QString summary;
  // A total above zero also means that peakDay has been set; its starting value 0 is no day of the
  // forecast.
  if (readable && total > 0) {
    summary = TrCount(ProgressText::ForecastTotal, total, language) + ", " +
              Tr(ProgressText::ForecastPeak, language).arg(peakDay);
  }
  ForecastSummary->setText(summary);
  Chart->setAccessibleDescription(readable && total == 0 ? Tr(ProgressText::NothingComesBack, language) : summary);

  for (std::size_t i = 0; i < Chips.size(); ++i) Chips[i]->SetShown(static_cast<int>(i) == shownRow_);
  if (shownRow_ >= 0) ChipArea->ensureWidgetVisible(Chips[static_cast<std::size_t>(shownRow_)], 4, 0);
  // Must follow the SetShown loop, because the chip descriptions ask IsShown.
  ShowCatalogueLine();
}

// Builds the line twice from the same totals: rich text with coloured squares for the eye, and
// plain text naming the exercises for screen readers, to which a colour says nothing. A change to
// one usually belongs in the other.
void TProgressForm::ShowCatalogueLine() {
  const int language = Language();
  const auto totals = progress::TotalsOf(rows_);
  QString plain = Tr(ProgressText::CatalogueHeading, language) + ": " +
                  TrCount(ProgressText::CatalogueLists, totals.lists, language) + ", " +
                  TrCount(ProgressText::CatalogueEntries, totals.entries, language);
  QString rich = "<b>" + Tr(ProgressText::CatalogueHeading, language).toHtmlEscaped() + "</b>: " +
                 TrCount(ProgressText::CatalogueLists, totals.lists, language).toHtmlEscaped() + ", " +
                 TrCount(ProgressText::CatalogueEntries, totals.entries, language).toHtmlEscaped();
  // Without entries there is nothing to take a share of, so the learnt part is left out.
  if (totals.entries > 0) {
    plain += "; " + Tr(ProgressText::CatalogueLearnt, language);
    rich += " &nbsp;·&nbsp; " + Tr(ProgressText::CatalogueLearnt, language).toHtmlEscaped();
    QStringList shares;
    for (int k = 0; k < 5; ++k) {
      const int percent = progress::PercentOf(totals.learnt[static_cast<std::size_t>(k)], totals.entries);
      // The lists may differ in their languages, so a bare arrow marks the direction where a
      // single list would name them.
      const QString arrow = k == 0 ? " -->" : k == 1 ? " <--" : "";
      shares << Fixed(ProgressText::SlotShare).arg(SlotName(k) + arrow).arg(percent);
      rich += QString(" &nbsp;<span style=\"color:%1\">&#9632;</span>&nbsp;%2%")
                  .arg(ColourName(kSlotColours[static_cast<std::size_t>(k)]))
                  .arg(percent);
    }
    plain += " " + shares.join(", ");
  }
  if (totals.unreadable > 0) {
    const QString unreadable = TrCount(ProgressText::CatalogueUnreadable, totals.unreadable, language);
    plain += "; " + unreadable;
    rich += " &nbsp;·&nbsp; <span style=\"color:#800000\">" + unreadable.toHtmlEscaped() + "</span>";
  }
  CatalogueLine->setText(rich);
  CatalogueLine->setAccessibleName(plain);
  ChipArea->setAccessibleName(Tr(ProgressText::CatalogueName, language));

  // Gives each chip its own list's shares, with that list's languages, whichever list the panels
  // above are showing.
  for (std::size_t i = 0; i < Chips.size(); ++i) {
    auto* chip = Chips[i];
    const auto& figures = rows_[i].figures;
    QString description;
    if (!figures) {
      description = Tr(ProgressText::ChipUnreadable, language);
    } else {
      QStringList shares;
      for (int k = 0; k < 5; ++k) {
        const QString direction = DirectionOf(k, figures);
        shares << Fixed(ProgressText::SlotShare)
                      .arg(direction.isEmpty() ? SlotName(k) : SlotName(k) + " " + direction)
                      .arg(progress::PercentOf(figures->bySlot[static_cast<std::size_t>(k)].learnt,
                                               figures->entryCount));
      }
      description = TrCount(ProgressText::ChipDescription, figures->entryCount, language).arg(shares.join(", "));
    }
    if (chip->IsShown()) description += "; " + Tr(ProgressText::ChipShown, language);
    chip->setAccessibleName(chip->ListName());
    chip->setAccessibleDescription(description);
    chip->setToolTip(chip->ListName() + ": " + description);
  }
}

// Escape closes the window and goes no further; other keys keep the handling of the base class.
void TProgressForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    event->accept();
    return;
  }
  FramedWindow::keyPressEvent(event);
}

}  // namespace zelto
