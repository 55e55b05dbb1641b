#include "ui/PickList.h"

#include <QKeyEvent>

namespace zelto {

PickList::PickList(QWidget* parent, const QString& name) : QListWidget(parent) {
  setObjectName(name);
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    setCurrentItem(item);
    emit picked(item);
  });
}

void PickList::keyPressEvent(QKeyEvent* event) {
  // Only a key that moves the current row picks it: the row the list makes
  // current when it merely takes the focus is no choice of the learner's.
  QListWidgetItem* before = currentItem();
  QListWidget::keyPressEvent(event);
  QListWidgetItem* after = currentItem();
  if (after && after != before) emit picked(after);
}

}  // namespace zelto
