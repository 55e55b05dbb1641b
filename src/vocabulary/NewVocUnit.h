// The dialog that names a new vocabulary and says whether it starts with
// the current entries.
#pragma once

#include <QDialog>

#include "context/WindowIds.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelto {

class AppContext;

class TNewVocForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::NewVoc;

  explicit TNewVocForm(AppContext& context);

  // "Create" was pressed with a name; the window clears it before showing.
  bool Confirmed = false;

  QLabel* Label1;
  QLineEdit* Edit1;     // the name; it keeps the last text between uses
  QCheckBox* CheckBox1; // keep the current entries
  QLabel* Label2;
  QPushButton* Button1; // Create
  QPushButton* Button2; // Cancel

  void Button1Click();
  void Button2Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zelto
