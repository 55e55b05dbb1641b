#include "ui/BandedList.h"

#include <QListWidget>
#include <QPainter>

#include "ui/Theme.h"

namespace zelto {

namespace {

const QColor kBandColour{0x2b, 0x4f, 0x8f};
constexpr qreal kBandRadius = 3;
// Every row has a pixel above and below its name; names sit kMargin in from
// the row's ends, the selected one kPadding further, inside its band.
constexpr int kPadding = 4;
constexpr int kMargin = 3;

}  // namespace

QSize BandedListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item(option);
  initStyleOption(&item, index);
  return {item.fontMetrics.horizontalAdvance(item.text) + 2 * (kPadding + kMargin), item.fontMetrics.height() + 2};
}

void BandedListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item(option);
  initStyleOption(&item, index);
  const bool selected = item.state & QStyle::State_Selected;
  painter->save();
  if (selected) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(kBandColour);
    painter->drawRoundedRect(QRectF(item.rect), kBandRadius, kBandRadius);
  }
  const int inset = selected ? kPadding + kMargin : kMargin;
  const QRect text = item.rect.adjusted(inset, 1, -inset, -1);
  painter->setFont(item.font);
  painter->setPen(selected ? theme::kWhite : theme::kNavy);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                    item.fontMetrics.elidedText(item.text, Qt::ElideRight, text.width()));
  painter->restore();
}

void MakeBandedList(QListWidget& list) {
  list.setItemDelegate(new BandedListDelegate(&list));
  QPalette palette = list.palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Text, theme::kNavy);
  list.setPalette(palette);
  list.viewport()->setAutoFillBackground(false);
  // The square between the two scroll bars stays clear too.
  list.setCornerWidget(new QWidget(&list));
}

}  // namespace zelto
