// The help window: the program's local help pages.
#pragma once

#include <QWidget>
#include "context/WindowIds.h"

class QTextBrowser;

namespace zelto {

class AppContext;

class THelpForm : public QWidget {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Help;

  explicit THelpForm(AppContext& context);

  QTextBrowser* WebBrowser1;

  void FormShow();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  AppContext& ctx_;
};

}  // namespace zelto
