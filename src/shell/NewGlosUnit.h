// The new word list dialog: a name and two languages for a new list, or a
// list file from Data/ that the catalogue does not name yet, to add (its
// progress reset) or to copy under a new name.
#pragma once

#include <QDialog>
#include <QStringList>
#include "context/WindowIds.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelto {

class AppContext;

class TNewGlosForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::NewGlos;

  explicit TNewGlosForm(AppContext& context);

  static const QStringList& LanguageCodes();

  QLineEdit* Edit1;      // word list name
  QComboBox* ComboBox1;  // studied language
  QComboBox* ComboBox2;  // translation language
  QListWidget* ListBox1; // available word lists
  QPushButton* Button1;  // Create / Add
  QPushButton* Button2;  // Cancel
  QLabel* Label1;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;

  void FormActivate();
  void ListBox1Click();
  void Button1Click();
  void Button2Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  AppContext& ctx_;
  QString picked_;  // the available list whose entries are loaded
};

}  // namespace zelto
