// The fonts dialog: the screen font for texts in each of the list's two
// languages.
#pragma once

#include <QDialog>
#include "context/WindowIds.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelto {

class AppContext;

class TOptionsForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Options;

  explicit TOptionsForm(AppContext& context);

  QListWidget* ListBox1;  // font list
  QCheckBox* CheckBox1;   // language 1 selected
  QCheckBox* CheckBox2;   // language 2 selected
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;  // language 1 face name
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;  // language 2 face name
  QLabel* Label7;
  QLabel* Label8;  // language 1 name
  QLabel* Label9;  // language 2 name
  QLabel* Label10;
  QLineEdit* Edit1;  // language 1 sample
  QLineEdit* Edit2;  // language 2 sample
  QPushButton* Button1;
  QPushButton* Button2;

  void FormShow();
  void CheckBox1Click();
  void CheckBox2Click();
  void ListBox1Click();
  void Button1Click();
  void Button2Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  AppContext& ctx_;
};

}  // namespace zelto
