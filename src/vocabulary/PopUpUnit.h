// The pop-up: a borderless navy speck that stays above every window while
// the vocabulary window's "on top" option is on.
#pragma once

#include <QWidget>

#include "context/WindowIds.h"

namespace zelto {

class AppContext;

class TPopUpForm : public QWidget {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::PopUp;

  explicit TPopUpForm(AppContext& context);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zelto
