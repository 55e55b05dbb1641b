// A list box whose rows are picked by a click or by moving the selection
// with the keyboard: both report the row the same way.
#pragma once

#include <QListWidget>

namespace zelto {

class PickList : public QListWidget {
  Q_OBJECT

 public:
  PickList(QWidget* parent, const QString& name);

 signals:
  void picked(QListWidgetItem* item);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zelto
