// The progress window: for one word list of the catalogue, what is learnt in
// each exercise and what comes back for review in the next 30 days, and a
// line of every list's learnt share. It reads the lists' files and nothing
// else: no file is written, and the active list is not touched (a list with
// unsaved changes is shown as saved). The main window opens it from its
// catalogue; it is made the first time it is opened.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "context/WindowIds.h"
#include "context/WindowLinks.h"
#include "core/store/ProgressFigures.h"
#include "progress/ProgressViews.h"
#include "ui/FramedWindow.h"
#include "ui/Widgets.h"

class QScrollArea;

namespace zelto {

class AppContext;

class TProgressForm : public FramedWindow, public ProgressLink {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Progress;

  explicit TProgressForm(AppContext& context);

  void ShowProgressOf(const QString& listName) override;

  // The catalogue row shown (-1: a list outside the catalogue).
  int ShownRow() const { return shownRow_; }
  const QString& ShownList() const { return shownName_; }
  // Shows another row's list, as a click on its chip does.
  void ShowRow(int row);

  // Controls.
  QLabel* Label17;         // title
  PictureButton* Image5;   // close
  PictureButton* Image63;  // back to the main window
  struct SlotRow {
    progressview::Swatch* swatch;
    QLabel* name;
    QLabel* direction;
    progressview::SlotBar* bar;
    QLabel* figures;
  };
  std::array<SlotRow, 5> Slots{};
  QLabel* ExercisesHeading;
  std::array<QLabel*, 3> LegendLabels{};
  QLabel* ListNote;  // an unreadable list or one without entries
  QLabel* ForecastHeading;
  progressview::ForecastChart* Chart;
  QLabel* ForecastSummary;
  QLabel* CatalogueLine;
  QScrollArea* ChipArea;
  std::vector<progressview::ListChip*> Chips;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void ReadCatalogue(const QString& listName);
  void FillChips();
  void ShowFigures();
  void ShowCatalogueLine();
  QString SlotName(int slot) const;
  int Language() const;

  AppContext& ctx_;
  double now_ = 0;
  QStringList names_;
  std::vector<progress::CatalogueRowFigures> rows_;
  int shownRow_ = -1;
  QString shownName_;
  std::optional<progress::ListFigures> shown_;
};

}  // namespace zelto
