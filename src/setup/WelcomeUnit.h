// The welcome window: shown once, at the program's first start. The learner
// picks the interface language while reading the readme page in it, and
// START makes the program known to the desktop (fonts, menu, desktop
// launcher); the program then ends so that the settings are written.
#pragma once

#include <QDialog>

#include "context/WindowIds.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace zelto {

class AppContext;

class TWelcomeForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Welcome;

  explicit TWelcomeForm(AppContext& context);

  QWidget* Image1;  // banner
  QTextBrowser* WebBrowser1;
  QLabel* Label1;  // "Your language"
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;  // fonts
  QCheckBox* CheckBox2;  // menu
  QCheckBox* CheckBox3;  // desktop
  QPushButton* BitBtn1;  // START

  void FormShow();
  // The language box: 0 English, 1 Russian.
  void ComboBox1Change(int index);
  void BitBtn1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString ProgramFolder() const;
  // Shows the readme page of the language; false (and a message) when the
  // page cannot be read.
  bool ShowReadme(int language);
  void ShowMessage(const QStringList& lines);

  AppContext& ctx_;
};

}  // namespace zelto
