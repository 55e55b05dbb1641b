/*
 * Builds a small fixed-size dialog that collects a name and a check box choice. Creating with a
 * name sets Confirmed and accepts; an empty name or Cancel rejects. The fields are not reset
 * between showings, so the caller reads them afterwards and finds the last input there next time.
 */
#include "vocabulary/NewVocUnit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "ui/Theme.h"
#include "ui/Widgets.h"
#include "vocabulary/VocabularyTexts.h"

namespace zelto {

TNewVocForm::TNewVocForm(AppContext&) : QDialog(nullptr) {
  setObjectName("NewVocForm");
  setWindowTitle(Fixed(VocabularyText::NewVocCaption));
  setFixedSize(300, 130);
  setFont(theme::InterfaceFont(12));

  Label1 = MakeDialogLabel(this, "Label1", Fixed(VocabularyText::NewVocNameLabel), QRect(16, 12, 268, 18));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(16, 34, 268, 24);
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setGeometry(16, 66, 18, 18);
  CheckBox1->setChecked(true);
  Label2 = MakeDialogLabel(this, "Label2", Fixed(VocabularyText::NewVocKeepLabel), QRect(38, 66, 246, 18));
  Button1 = new QPushButton(Fixed(VocabularyText::CreateButton), this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(104, 94, 86, 26);
  // As the default button, it is also triggered by Enter in the name field.
  Button1->setDefault(true);
  Button2 = new QPushButton(Fixed(VocabularyText::CancelButton), this);
  Button2->setObjectName("Button2");
  Button2->setGeometry(198, 94, 86, 26);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TNewVocForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  // Focus is set at every showing, because a reused dialog would otherwise keep it on the button
  // last used.
  Edit1->setFocus();
}

void TNewVocForm::Button1Click() {
  // Only a truly empty text counts as no name; a name made of spaces passes.
  if (Edit1->text().isEmpty()) {
    // No name: the dialog closes and nothing is made.
    reject();
    return;
  }
  // Set before accept(), so that code reacting to the dialog's end already sees it. The reject
  // paths do not clear it, so a true left from an earlier use would look like a new confirmation.
  Confirmed = true;
  accept();
}

void TNewVocForm::Button2Click() { reject(); }

}  // namespace zelto
