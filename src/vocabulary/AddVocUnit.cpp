/*
 * Builds a small fixed-size dialog whose answer has two parts: the dialog result says whether to
 * go on, and the check box says where the lines go. The box is not reset on showing, so a later
 * use starts from the previous choice.
 */
#include "vocabulary/AddVocUnit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/Theme.h"
#include "ui/Widgets.h"
#include "vocabulary/VocabularyTexts.h"

namespace zelto {

TAddVocForm::TAddVocForm(AppContext&) : QDialog(nullptr) {
  setObjectName("AddVocForm");
  setWindowTitle(Fixed(VocabularyText::AddTextCaption));
  setFixedSize(300, 120);
  setFont(theme::InterfaceFont(12));

  Label1 = MakeDialogLabel(this, "Label1", Fixed(VocabularyText::PleaseWait), QRect(16, 12, 268, 20));
  // Changing a copy of the label's font keeps the family and size it has from the dialog.
  QFont warning = Label1->font();
  warning.setBold(true);
  Label1->setFont(warning);
  SetLabelColour(Label1, theme::kRed);
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setGeometry(16, 48, 18, 18);
  CheckBox1->setChecked(true);
  // The first wording stays until the box is first clicked.
  Label2 = MakeDialogLabel(this, "Label2", Fixed(VocabularyText::AddToDictionary), QRect(38, 48, 246, 18));
  Button1 = new QPushButton(Fixed(VocabularyText::OkButton), this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(104, 84, 86, 26);
  Button1->setDefault(true);
  Button2 = new QPushButton(Fixed(VocabularyText::CancelButton), this);
  Button2->setObjectName("Button2");
  Button2->setGeometry(198, 84, 86, 26);
  // clicked fires for the user's clicks but not for setChecked(), so checking the box from code
  // leaves Label2 as it was.
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TAddVocForm::showEvent(QShowEvent* event) {
  // Cancelled until "OK" says otherwise, however the dialog is left.
  setResult(QDialog::Rejected);
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centres the dialog in the screen area free of task bars. With 1920 x 1080 available, the
    // centres (959, 539) and (149, 59) put the corner at (810, 480).
    move(screen->availableGeometry().center() - rect().center());
  }
}

void TAddVocForm::CheckBox1Click() {
  // The box starts checked, so the first click announces a new vocabulary and the second one names
  // the active vocabulary.
  Label2->setText(Fixed(CheckBox1->isChecked() ? VocabularyText::AddToVocabulary
                                               : VocabularyText::NewVocabularyWillBeCreated));
}

void TAddVocForm::Button1Click() { accept(); }

void TAddVocForm::Button2Click() { reject(); }

}  // namespace zelto
