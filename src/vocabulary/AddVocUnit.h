// The dialog that asks, before a text is imported, whether its lines go
// into the active vocabulary or into a new one.
#pragma once

#include <QDialog>

#include "context/WindowIds.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace zelto {

class AppContext;

class TAddVocForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::AddVoc;

  explicit TAddVocForm(AppContext& context);

  QLabel* Label1;        // the warning
  QCheckBox* CheckBox1;  // into the active vocabulary; keeps its state
  QLabel* Label2;
  QPushButton* Button1;  // OK
  QPushButton* Button2;  // Cancel

  void CheckBox1Click();
  void Button1Click();
  void Button2Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zelto
