// The about box.
#pragma once

#include <QDialog>
#include "context/WindowIds.h"

class QPushButton;

namespace zelto {

class AppContext;

// The main window runs it with exec(), so the call there returns once the box has been closed, not
// before.
class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::About;

  explicit TAboutForm(AppContext& context);

  QPushButton* Button1;

  void Button1Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace zelto
