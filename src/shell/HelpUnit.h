// The help window: the program's local help pages.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace zelto {

class AppContext;

class THelpForm : public QWidget {
  Q_OBJECT

 public:
  explicit THelpForm(AppContext& context);

  QTextBrowser* WebBrowser1;

  void FormShow();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  AppContext& ctx_;
};

}  // namespace zelto
