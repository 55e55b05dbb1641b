#pragma once
// The look of the main window's catalogue: navy names straight on the panel,
// the selected name white in a rounded band. Set by code rather than by a
// style sheet, whose engine alone put half a megabyte of code and memory on
// the program's start.
#include <QStyledItemDelegate>

class QListWidget;

namespace zelto {

class BandedListDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Gives the list that look: the delegate, a clear background, no focus frame.
void MakeBandedList(QListWidget& list);

}  // namespace zelto
