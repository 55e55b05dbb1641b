// The pictures of the progress window: a bar per exercise (learnt, in
// progress, new), the 30-day forecast as stacked columns, and a chip per
// word list of the catalogue. Each tells its figures to screen readers
// through its accessible name and description, and shows them as a tooltip.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "core/store/ProgressFigures.h"

namespace zelto::progressview {

// The colours of the three states and of the five exercise slots.
inline const QColor kLearnt{0x2e, 0xb8, 0x3a};
inline const QColor kInProgress{0xf0, 0xb8, 0x2a};
inline const QColor kNew{0xc4, 0xce, 0xe0};
inline const std::array<QColor, 5> kSlotColours = {
    QColor(0x2f, 0x6f, 0xd0), QColor(0x6c, 0xb0, 0xf2), QColor(0x8e, 0x44, 0xc9),
    QColor(0xe0, 0x7b, 0x22), QColor(0x1c, 0xa0, 0x88)};

// A small square of a colour (legends and the exercise names).
class Swatch : public QWidget {
 public:
  Swatch(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

// One exercise's entries as a horizontal bar in three parts.
class SlotBar : public QWidget {
 public:
  SlotBar(QWidget* parent, const QString& name, const QRect& geometry);
  // The three counts, learnt first; all 0 draws an empty bar.
  void SetCounts(int learnt, int inProgress, int fresh);
  std::array<int, 3> Counts() const { return counts_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::array<int, 3> counts_{};
};

// The forecast: for each of the 30 days, a column of the five exercises'
// counts stacked, with the days on the axis below. Each day is a child
// widget of its own that names its figures.
class ForecastChart : public QWidget {
 public:
  ForecastChart(QWidget* parent, const QString& name, const QRect& geometry);
  void SetFalling(const std::array<progress::SlotCounts, progress::kForecastDays>& falling);
  // Shown in the middle when no day has anything.
  void SetEmptyText(const QString& text);
  QWidget* Day(int n) const { return days_[static_cast<std::size_t>(n - 1)]; }
  // What the columns are drawn from: day n's counts per exercise at n - 1.
  const std::array<progress::SlotCounts, progress::kForecastDays>& Falling() const { return falling_; }
  int Scale() const { return scale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF Plot() const;
  QRectF Column(int n) const;

  std::array<progress::SlotCounts, progress::kForecastDays> falling_{};
  std::array<QWidget*, progress::kForecastDays> days_{};
  QString emptyText_;
  int scale_ = 1;
};

// A word list of the catalogue: its name over five small columns, its
// learnt share in each exercise. A click, Return or Space shows it.
class ListChip : public QWidget {
  Q_OBJECT

 public:
  ListChip(QWidget* parent, const QString& name, const QString& listName,
           const std::optional<progress::ListFigures>& figures);
  void SetShown(bool shown);
  bool IsShown() const { return shown_; }
  const QString& ListName() const { return listName_; }

 signals:
  void chosen();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QString listName_;
  std::array<int, 5> percents_{};
  bool readable_;
  bool shown_ = false;
};

}  // namespace zelto::progressview
