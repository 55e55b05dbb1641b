/*
 * Paints the progress window's pictures with QPainter, each widget keeping plain figures of its
 * own between repaints. Constructors and setters store counts, percentages or a scale, and the
 * paint handlers turn those numbers into rectangles sized from the widget's geometry. The chart
 * and the chips index one colour table by exercise slot, so a colour means the same exercise in
 * both. A chip also takes clicks and keys, but it just emits a signal: its shown state changes
 * through SetShown alone.
 */
#include "progress/ProgressViews.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <numeric>

#include "ui/Theme.h"

namespace zelto::progressview {

namespace {

const QColor kTrack{0xe6, 0xeb, 0xf5};
const QColor kTrackEdge{0x9a, 0xa9, 0xc6};
const QColor kAxis{0x5a, 0x6b, 0x8e};
const QColor kGrid{0xcf, 0xd8, 0xea};
const QColor kAxisText{0x34, 0x44, 0x66};
const QColor kShownFill{0xdb, 0xe6, 0xfa};
const QColor kShownEdge{0x2b, 0x4f, 0x8f};

// A flat colour with the slight gloss of the program's buttons.
QBrush Glossy(const QColor& colour, const QRectF& rect) {
  QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
  fill.setColorAt(0, colour.lighter(118));
  fill.setColorAt(1, colour.darker(108));
  return fill;
}

// Leaves its dotted pen and an empty brush on the painter, so callers draw it last. The half-pixel
// inset puts the line on the outermost row of pixels.
void PaintFocusRing(QPainter& painter, const QRectF& rect) {
  painter.setPen(QPen(theme::kNavy, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

// A scale the tallest column fits under, in steps a reader takes in at a
// glance.
int ScaleFor(int tallest) {
  // The floor of 4 keeps the result above zero, which the chart divides by, and stops a single
  // entry from filling the whole height.
  if (tallest <= 4) return 4;
  // Takes the first step that reaches the tallest column in at most five, then rounds up to a
  // multiple of it: 7 gives step 2 and scale 8, 37 gives step 10 and scale 40. Above 5000 the
  // count itself is the scale.
  for (int step : {2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
    if (tallest <= step * 5) return (tallest + step - 1) / step * step;
  }
  return tallest;
}

}  // namespace

Swatch::Swatch(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour)
    : QWidget(parent), colour_(colour) {
  setObjectName(name);
  setGeometry(geometry);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Swatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(colour_.darker(150), 1));
  painter.setBrush(Glossy(colour_, r));
  painter.drawRoundedRect(r, 2, 2);
}

SlotBar::SlotBar(QWidget* parent, const QString& name, const QRect& geometry) : QWidget(parent) {
  setObjectName(name);
  setGeometry(geometry);
  setFocusPolicy(Qt::TabFocus);
}

void SlotBar::SetCounts(int learnt, int inProgress, int fresh) {
  counts_ = {learnt, inProgress, fresh};
  update();
}

void SlotBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The inset of 1.5 leaves the outermost row of pixels free for the focus ring.
  const QRectF track = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  QPainterPath shape;
  shape.addRoundedRect(track, 3, 3);
  painter.fillPath(shape, kTrack);
  const int total = std::accumulate(counts_.begin(), counts_.end(), 0);
  if (total > 0) {
    painter.save();
    // The parts are square-cornered, so the clip rounds the bar's ends. It is lifted before the
    // edge is drawn, or the outer half of that line would be cut off.
    painter.setClipPath(shape);
    const std::array<QColor, 3> colours = {kLearnt, kInProgress, kNew};
    double left = track.left();
    for (std::size_t i = 0; i < counts_.size(); ++i) {
      // Worked in floating point, so no share is truncated: counts 30, 10 and 60 on a track 200
      // wide give parts of 60, 20 and 120. The check above keeps a total of 0 from being divided
      // by.
      const double width = track.width() * counts_[i] / total;
      const QRectF part(left, track.top(), width, track.height());
      painter.fillRect(part, Glossy(colours[i], part));
      left += width;
    }
    painter.restore();
  }
  painter.setPen(QPen(kTrackEdge, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shape);
  if (hasFocus()) PaintFocusRing(painter, QRectF(rect()));
}

void SlotBar::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void SlotBar::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

ForecastChart::ForecastChart(QWidget* parent, const QString& name, const QRect& geometry) : QWidget(parent) {
  setObjectName(name);
  setGeometry(geometry);
  // The geometry must be set before this loop, as Column works from the current size. The day
  // widgets are not moved later, so the chart relies on keeping that size.
  for (int n = 1; n <= progress::kForecastDays; ++n) {
    auto* day = new QWidget(this);
    day->setObjectName(QString("Day%1").arg(n));
    const QRectF column = Column(n);
    // Adding back the 2 pixels Column leaves between columns makes neighbouring day widgets meet,
    // give or take the rounding.
    day->setGeometry(QRect(qRound(column.left()), qRound(Plot().top()), qRound(column.width() + 2),
                           qRound(Plot().height())));
    days_[static_cast<std::size_t>(n - 1)] = day;
  }
}

QRectF ForecastChart::Plot() const {
  // Room at the left for the scale's figure, below for the days' numbers.
  return QRectF(22, 6, width() - 26, height() - 22);
}

// Days count from 1. In a widget 326 wide the plot is 300 and the pitch 10, so day 3 starts at 22
// + 20 + 1 = 43 and is 8 wide, with a pixel free on either side.
QRectF ForecastChart::Column(int n) const {
  const QRectF plot = Plot();
  const double pitch = plot.width() / progress::kForecastDays;
  return QRectF(plot.left() + (n - 1) * pitch + 1, plot.top(), pitch - 2, plot.height());
}

// The scale follows the largest sum over a day's exercises, not the largest single count, because
// the column stacks them.
void ForecastChart::SetFalling(const std::array<progress::SlotCounts, progress::kForecastDays>& falling) {
  falling_ = falling;
  int tallest = 0;
  for (const auto& day : falling_) tallest = std::max(tallest, std::accumulate(day.begin(), day.end(), 0));
  scale_ = ScaleFor(tallest);
  update();
}

void ForecastChart::SetEmptyText(const QString& text) {
  emptyText_ = text;
  update();
}

void ForecastChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF plot = Plot();
  painter.setFont(theme::InterfaceFont(10));

  // The scale: lines at the full and the half height, its figure at the top.
  painter.setPen(QPen(kGrid, 1, Qt::DashLine));
  for (double share : {0.0, 0.5}) {
    const double y = std::round(plot.top() + plot.height() * share) + 0.5;
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
  }
  painter.setPen(kAxisText);
  painter.drawText(QRectF(0, plot.top() - 6, plot.left() - 4, 12), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(scale_));
  painter.drawText(QRectF(0, plot.bottom() - 6, plot.left() - 4, 12), Qt::AlignRight | Qt::AlignVCenter, "0");

  bool any = false;
  for (int n = 1; n <= progress::kForecastDays; ++n) {
    const QRectF column = Column(n);
    // Each column grows upwards from the axis, a slot starting where the one before ended. At
    // scale 4 on a plot 100 high, counts 2, 0 and 1 give a part 50 high, nothing, then 25 on top.
    double bottom = plot.bottom();
    for (std::size_t k = 0; k < kSlotColours.size(); ++k) {
      const int count = falling_[static_cast<std::size_t>(n - 1)][k];
      if (count == 0) continue;
      any = true;
      const double height = plot.height() * count / scale_;
      const QRectF part(column.left(), bottom - height, column.width(), height);
      painter.fillRect(part, Glossy(kSlotColours[k], part));
      bottom -= height;
    }
  }

  painter.setPen(QPen(kAxis, 1));
  const double axis = std::round(plot.bottom()) + 0.5;
  painter.drawLine(QPointF(plot.left(), axis), QPointF(plot.right(), axis));
  painter.setPen(kAxisText);
  for (int n : {1, 5, 10, 15, 20, 25, 30}) {
    const QRectF column = Column(n);
    painter.drawText(QRectF(column.center().x() - 10, plot.bottom() + 3, 20, 12), Qt::AlignCenter,
                     QString::number(n));
  }
  // The text appears when the loop above met no count but zero, centred in the upper half of the
  // plot.
  if (!any && !emptyText_.isEmpty()) {
    painter.setFont(theme::InterfaceFont(11));
    painter.setPen(kAxisText);
    painter.drawText(plot.adjusted(4, 0, -4, -plot.height() / 2), Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
  }
}

ListChip::ListChip(QWidget* parent, const QString& name, const QString& listName,
                   const std::optional<progress::ListFigures>& figures)
    : QWidget(parent), listName_(listName), readable_(figures.has_value()) {
  setObjectName(name);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  if (figures) {
    for (std::size_t k = 0; k < percents_.size(); ++k) {
      percents_[k] = progress::PercentOf(figures->bySlot[k].learnt, figures->entryCount);
    }
  }
}

void ListChip::SetShown(bool shown) {
  shown_ = shown;
  update();
}

void ListChip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(shown_ ? kShownEdge : kTrackEdge, shown_ ? 1.5 : 1));
  painter.setBrush(shown_ ? kShownFill : QColor(0xf4, 0xf7, 0xfd));
  painter.drawRoundedRect(frame, 4, 4);

  const QRectF nameRect(6, 2, width() - 12, 15);
  painter.setFont(theme::InterfaceFont(11, true));
  painter.setPen(theme::kNavy);
  painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(listName_, Qt::ElideRight, qRound(nameRect.width())));

  const QRectF area(6, 20, width() - 12, height() - 25);
  // Five empty columns would look like a list with nothing learnt, so an unreadable one gets a
  // question mark. The early return has to paint its own focus ring.
  if (!readable_) {
    painter.setFont(theme::InterfaceFont(10));
    painter.setPen(theme::kMaroon);
    painter.drawText(area, Qt::AlignCenter, "?");
    if (hasFocus()) PaintFocusRing(painter, QRectF(rect()).adjusted(2, 2, -2, -2));
    return;
  }
  const double pitch = area.width() / percents_.size();
  for (std::size_t k = 0; k < percents_.size(); ++k) {
    const QRectF track(area.left() + k * pitch + 2, area.top(), pitch - 4, area.height());
    painter.fillRect(track, kTrack);
    const double height = track.height() * percents_[k] / 100.0;
    const QRectF part(track.left(), track.bottom() - height, track.width(), height);
    painter.fillRect(part, Glossy(kSlotColours[k], part));
    painter.setPen(QPen(kTrackEdge, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(track.adjusted(0.5, 0.5, -0.5, -0.5));
  }
  if (hasFocus()) PaintFocusRing(painter, QRectF(rect()).adjusted(2, 2, -2, -2));
}

void ListChip::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged off the chip before release chooses nothing. Other buttons are accepted too,
  // so their release does not travel on to the parent.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit chosen();
  event->accept();
}

void ListChip::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit chosen();
    event->accept();
    return;
  }
  // The base class ignores other keys, which lets the parent widgets handle them.
  QWidget::keyPressEvent(event);
}

void ListChip::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void ListChip::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace zelto::progressview
