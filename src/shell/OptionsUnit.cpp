/*
 * Lets the user pick a screen font for each of the list's two languages and try it on sample text.
 * The pending choice lives in the font of each sample field: showing the dialog loads it from
 * ctx_.Main, picking a family changes it, and only Button1Click writes it back. The two check
 * boxes work as a pair and decide which sample a picked family goes to. Cancelling therefore needs
 * no undo, since ctx_.Main has not been touched.
 */
#include "shell/OptionsUnit.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "context/AppContext.h"
#include "platform/PromptService.h"
#include "shell/ShellTexts.h"
#include "ui/PickList.h"
#include "ui/Theme.h"
#include "ui/Widgets.h"

namespace zelto {

namespace {

// Only the starting text is fixed. The field stays editable, so the user can type words of their
// own to see how the font draws them.
QLineEdit* SampleField(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(Fixed(ShellText::FontSample), parent);
  edit->setObjectName(name);
  edit->setFrame(false);
  edit->setMinimumHeight(26);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Text, theme::kNavy);
  edit->setPalette(palette);
  return edit;
}

// The family set here is also the stored choice, because Button1Click reads it back with
// font().family(). Qt returns the requested name there, not that of a substitute font, so a family
// that is not installed still keeps its name.
void SetFace(QLineEdit* edit, const QString& family) {
  QFont font(family);
  font.setPixelSize(16);
  edit->setFont(font);
}

}  // namespace

TOptionsForm::TOptionsForm(AppContext& context) : QDialog(nullptr), ctx_(context) {
  setObjectName("OptionsForm");
  setWindowTitle(Fixed(ShellText::FontsCaption));
  setFixedSize(520, 272);
  setFont(theme::InterfaceFont(12));

  Label10 = MakeDialogLabel(this, "Label10");
  QFont bold = font();
  bold.setBold(true);
  Label10->setFont(bold);

  // The widget pointers come in by reference because the lambda fills the members themselves, so
  // both languages share one layout. The frame is the parent of everything made inside it.
  auto group = [this, bold](QCheckBox*& box, const QString& boxName, QLabel*& language, const QString& languageName,
                            QLabel*& fontTitle, const QString& fontTitleName, QLabel*& face,
                            const QString& faceName, QLabel*& instruction, const QString& instructionName,
                            QLineEdit*& sample, const QString& sampleName) {
    auto* frame = new QGroupBox(this);
    box = new QCheckBox(frame);
    box->setObjectName(boxName);
    language = MakeDialogLabel(frame, languageName);
    language->setFont(bold);
    QPalette red = language->palette();
    red.setColor(QPalette::WindowText, theme::kRed);
    language->setPalette(red);
    fontTitle = MakeDialogLabel(frame, fontTitleName);
    face = MakeDialogLabel(frame, faceName);
    face->setFont(bold);
    instruction = MakeDialogLabel(frame, instructionName);
    sample = SampleField(frame, sampleName);
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setVerticalSpacing(3);
    layout->addWidget(box, 0, 0);
    layout->addWidget(language, 0, 1);
    layout->addWidget(fontTitle, 0, 2, Qt::AlignRight);
    layout->addWidget(face, 0, 3);
    // The instruction and the sample each span all four columns. The face name's column takes the
    // spare width, which leaves room for long family names.
    layout->addWidget(instruction, 1, 0, 1, 4);
    layout->addWidget(sample, 2, 0, 1, 4);
    layout->setColumnStretch(3, 1);
    return frame;
  };
  QGroupBox* group1 = group(CheckBox1, "CheckBox1", Label8, "Label8", Label2, "Label2", Label3, "Label3",
                            Label4, "Label4", Edit1, "Edit1");
  QGroupBox* group2 = group(CheckBox2, "CheckBox2", Label9, "Label9", Label5, "Label5", Label6, "Label6",
                            Label7, "Label7", Edit2, "Edit2");
  // Language 1 starts as the chosen one. The checked box is the disabled one, so the user cannot
  // uncheck it, and one box stays checked at all times. ListBox1Click relies on this.
  CheckBox1->setChecked(true);
  CheckBox1->setEnabled(false);
  CheckBox2->setChecked(false);
  Edit2->setEnabled(false);

  Label1 = MakeDialogLabel(this, "Label1");
  Label1->setFont(bold);
  // The local pointer keeps the PickList type, which the connection to its picked signal needs;
  // ListBox1 is only declared as a QListWidget.
  auto* fonts = new PickList(this, "ListBox1");
  ListBox1 = fonts;
  Button1 = new QPushButton(this);
  Button1->setObjectName("Button1");
  Button2 = new QPushButton(Fixed(ShellText::CancelButton), this);
  Button2->setObjectName("Button2");

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(12, 10, 12, 10);
  grid->setHorizontalSpacing(12);
  grid->addWidget(Label10, 0, 0);
  grid->addWidget(group1, 1, 0);
  grid->addWidget(group2, 2, 0);
  grid->addWidget(Label1, 0, 1);
  grid->addWidget(ListBox1, 1, 1, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  grid->addLayout(buttons, 3, 0, 1, 2);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);

  // The clicked signal comes only from the user's action, not from setChecked(). Each handler can
  // therefore uncheck the other box without starting the other handler.
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
  connect(fonts, &PickList::picked, this, [this] { ListBox1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TOptionsForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// Loading both samples again from ctx_.Main drops choices left over from a cancelled showing. The
// check boxes are not reset here, so the language chosen last stays chosen if the same dialog is
// shown again.
void TOptionsForm::FormShow() {
  const MainFields& main = ctx_.Main;
  // Without clearing first, each further showing would add all the families to the list again.
  ListBox1->clear();
  ListBox1->addItems(QFontDatabase::families());

  SetFace(Edit1, main.Font1);
  Label3->setText(main.Font1);
  SetFace(Edit2, main.Font2);
  Label6->setText(main.Font2);
  Label8->setText(main.Language1);
  Label9->setText(main.Language2);

  const int language = ctx_.Main.InterfaceLanguage;
  Label10->setText(Tr(ShellText::SelectLanguageLabel, language));
  Label1->setText(Tr(ShellText::FontListLabel, language));
  Label2->setText(Tr(ShellText::FontLabel, language));
  // Copies the text of Label2, so it has to come after Label2 has been set.
  Label5->setText(Label2->text());
  Label4->setText(Tr(ShellText::ForeignSampleLabel, language));
  Label7->setText(Tr(ShellText::NativeSampleLabel, language));
  Button1->setText(Tr(ShellText::SaveSelectionsButton, language));
}

// Moves the choice to language 1: its sample opens, the other one closes, and the box just checked
// is locked while the other is freed. The focus then goes to the font list, ready for a pick.
void TOptionsForm::CheckBox1Click() {
  if (CheckBox1->isChecked()) {
    Edit1->setEnabled(true);
    Edit2->setEnabled(false);
    CheckBox2->setChecked(false);
    CheckBox2->setEnabled(true);
    CheckBox1->setEnabled(false);
  }
  ListBox1->setFocus();
}

void TOptionsForm::CheckBox2Click() {
  if (CheckBox2->isChecked()) {
    Edit2->setEnabled(true);
    Edit1->setEnabled(false);
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(true);
    CheckBox2->setEnabled(false);
  }
  ListBox1->setFocus();
}

// Changes only the preview. With CheckBox2 checked, picking "Arial" sets the font of Edit2 and the
// text of Label6, while ctx_.Main.Font2 keeps its old value until the choices are saved.
void TOptionsForm::ListBox1Click() {
  QListWidgetItem* item = ListBox1->currentItem();
  if (!item) return;
  const QString family = item->text();
  if (CheckBox1->isChecked()) {
    SetFace(Edit1, family);
    Label3->setText(family);
  } else {
    SetFace(Edit2, family);
    Label6->setText(family);
  }
}

void TOptionsForm::Button1Click() {
  // A face name goes to a settings line of its own; one with a line break
  // (a font file can carry any name) would split it, so it is refused here.
  for (const QString& family : {Edit1->font().family(), Edit2->font().family()}) {
    if (family.contains('\n') || family.contains('\r')) {
      // simplified() turns the line break into a space, so a name such as "A\nB" appears in the
      // message as "A B".
      ctx_.Prompt().Message(Tr(ShellText::FontNameRefused, ctx_.Main.InterfaceLanguage).arg(family.simplified()));
      return;
    }
  }
  MainFields& main = ctx_.Main;
  main.Font1 = Edit1->font().family();
  main.Font2 = Edit2->font().family();
  accept();
}

void TOptionsForm::Button2Click() { reject(); }

}  // namespace zelto
