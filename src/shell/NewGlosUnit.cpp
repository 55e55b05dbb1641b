/*
 * Lets the learner name a new list or pick an existing list file, together with its two languages.
 * Each showing runs FormActivate, which sets the texts in the current interface language and
 * refills the list of available files. Picking a row loads that list into the shared active word
 * list at once, before anything is confirmed. The outcome goes back through the main window's
 * fields: Button1Click fills them and sets NewListCreated to 1, while every way of cancelling ends
 * in Button2Click, which resets them and sets it to 0.
 */
#include "shell/NewGlosUnit.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "context/AppContext.h"
#include "ui/CodePageValidator.h"
#include "core/Catalogue.h"
#include "platform/PromptService.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"
#include "ui/PickList.h"
#include "ui/Theme.h"
#include "ui/Widgets.h"

namespace zelto {

namespace {

// Makes an editable box that offers the codes but also takes typed text of up to four characters,
// the length of the starting values Lng1 and Lng2. setEditable has to come first, because a combo
// box has no line edit until then.
QComboBox* LanguageBox(QWidget* parent, const QString& name, const QStringList& items, const QString& text) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  box->addItems(items);
  box->lineEdit()->setMaxLength(4);
  // The language names go into the list's header in its code page.
  box->setValidator(new CodePageValidator(box));
  box->setEditText(text);
  // Typed text stays in the edit field and is not added to the offered items.
  box->setInsertPolicy(QComboBox::NoInsert);
  return box;
}

}  // namespace

const QStringList& TNewGlosForm::LanguageCodes() {
  static const QStringList codes = {"En", "De", "Ru", "Fr", "It", "Es", "Uk", "Pt", "Ba",
                                    "Ni", "Gr", "Tr", "Cz", "Ro", "Hu", "Da", "Pl"};
  return codes;
}

TNewGlosForm::TNewGlosForm(AppContext& context) : QDialog(nullptr), ctx_(context) {
  setObjectName("NewGlosForm");
  setWindowTitle(Fixed(ShellText::NewListCaption));
  setFixedSize(514, 239);
  setFont(theme::InterfaceFont(12));

  QFont heading = font();
  heading.setBold(true);
  heading.setPixelSize(14);
  // The labels start without text; FormActivate fills them at each showing, so a change of
  // interface language is picked up.
  Label4 = MakeDialogLabel(this, "Label4", {}, &heading);
  Label1 = MakeDialogLabel(this, "Label1");
  Label6 = MakeDialogLabel(this, "Label6");
  Label7 = MakeDialogLabel(this, "Label7");
  Label8 = MakeDialogLabel(this, "Label8");
  // The list's heading; the longer Russian one takes a second line rather
  // than being cut.
  Label5 = MakeDialogLabel(this, "Label5", {}, &heading);
  Label5->setWordWrap(true);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setMaxLength(40);
  ComboBox1 = LanguageBox(this, "ComboBox1", LanguageCodes(), "Lng1");
  ComboBox2 = LanguageBox(this, "ComboBox2", QStringList{"En", "De", "Ru", "Fr"} + LanguageCodes(), "Lng2");
  auto* available = new PickList(this, "ListBox1");
  ListBox1 = available;
  Button1 = new QPushButton(this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  Button2 = new QPushButton(Fixed(ShellText::CancelButton), this);
  Button2->setObjectName("Button2");

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 12, 16, 12);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(6);
  grid->addWidget(Label4, 0, 0, 1, 2);
  grid->addWidget(Label5, 0, 2);
  grid->addWidget(Label1, 1, 0, 1, 2);
  grid->addWidget(Edit1, 2, 0, 1, 2);
  grid->addWidget(Label6, 3, 0, 1, 2);
  grid->addWidget(ComboBox1, 4, 0);
  grid->addWidget(Label7, 4, 1);
  grid->addWidget(ComboBox2, 5, 0);
  grid->addWidget(Label8, 5, 1);
  // Spans rows 1 to 5 beside the name and language fields; column 2 also takes the spare width.
  grid->addWidget(ListBox1, 1, 2, 5, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  grid->addLayout(buttons, 6, 0, 1, 3);
  grid->setRowStretch(6, 1);
  grid->setColumnStretch(2, 1);
  grid->setColumnMinimumWidth(0, 90);

  for (QComboBox* box : {ComboBox1, ComboBox2}) {
    // The box hands its validator back as a plain QValidator, so the cast is needed to reach the
    // refused signal.
    connect(qobject_cast<const CodePageValidator*>(box->validator()), &CodePageValidator::refused, this,
            [this] { ctx_.Prompt().Beep(); });
  }
  connect(available, &PickList::picked, this, [this] { ListBox1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TNewGlosForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  FormActivate();
}

void TNewGlosForm::FormActivate() {
  const int language = ctx_.Main.InterfaceLanguage;
  Label4->setText(Tr(ShellText::NewListHeading, language));
  Label5->setText(Tr(ShellText::AvailableListsHeading, language));
  Label1->setText(Tr(ShellText::ListNameLabel, language));
  Label6->setText(Tr(ShellText::SelectLanguagesLabel, language));
  Label7->setText(Tr(ShellText::ForeignLanguageLabel, language));
  Label8->setText(Tr(ShellText::NativeLanguageLabel, language));
  Button1->setText(Tr(ShellText::CreateAddButton, language));

  auto catalogue = Catalogue::Load(ToUtf8(ctx_.DataFile(QString::fromUtf8(Catalogue::kFileName))));
  // A catalogue that cannot be read is reported, and an empty one stands in for it below, so the
  // dialog still opens and can be used.
  if (!catalogue) ctx_.Prompt().Message(Fixed(ShellText::CannotOpenCatalogue));

  // Every file of the folder, hidden names too: the lists offered are
  // exactly those the program can open.
  std::vector<std::string> files;
  const QDir data(ctx_.DataFile({}));
  for (const QString& file : data.entryList(QDir::Files | QDir::Hidden)) files.push_back(ToUtf8(file));
  ListBox1->clear();
  for (const auto& name : AvailableLists(files, catalogue ? *catalogue : Catalogue())) {
    ListBox1->addItem(FromUtf8(name));
  }
  // Forgets the pick of an earlier showing; otherwise the same name typed by hand would pass
  // Button1Click without the question about replacing the file.
  picked_.clear();
  Edit1->clear();
  Edit1->setFocus();
}

void TNewGlosForm::ListBox1Click() {
  QListWidgetItem* item = ListBox1->currentItem();
  if (!item) return;
  auto& list = *ctx_.ActiveWordList;
  Edit1->setText(item->text());
  picked_ = item->text();
  // The name goes in before LoadFromFile, which takes no argument, and the languages are read only
  // after it, so the boxes show those of the picked list.
  list.ListName = ToUtf8(picked_);
  list.LoadFromFile();
  ComboBox1->setEditText(FromAnsi(list.Language1));
  ComboBox2->setEditText(FromAnsi(list.Language2));
}

void TNewGlosForm::Button1Click() {
  const QString name = Edit1->text();
  // An empty name is ignored without a message, and the dialog stays open.
  if (name.isEmpty()) return;
  const int language = ctx_.Main.InterfaceLanguage;
  // Checked before the name is used to build a file path. Up to the last question, each refusal
  // returns with the main window's fields unchanged, so the learner can correct the name and try
  // again.
  if (!Catalogue::IsListName(ToUtf8(name))) {
    ctx_.Prompt().Message(Tr(ShellText::NotAListName, language).arg(name));
    return;
  }
  // A new list under the name of a list file already in Data/ would write
  // over that file: only a list picked from the available ones is taken as
  // it is without asking.
  if (name != picked_ && QFileInfo::exists(ctx_.DataFile(name + ".gls"))) {
    if (!ctx_.Prompt().AskYesNo(Tr(ShellText::ReplaceListFile, language).arg(name))) return;
  }
  MainFields& main = ctx_.Main;
  main.ActiveListName = name;
  main.Language1 = ComboBox1->currentText();
  main.Language2 = ComboBox2->currentText();
  // Runs for a picked list as well as for a new name, so either one starts with its progress
  // reset.
  ctx_.ActiveWordList->ResetProgress();
  main.NewListCreated = 1;
  accept();
}

// Puts the fields back to their starting values, so no name or language from this dialog is left
// in them.
void TNewGlosForm::Button2Click() {
  MainFields& main = ctx_.Main;
  main.NewListCreated = 0;
  main.ActiveListName.clear();
  main.Language1 = "Lng1";
  main.Language2 = "Lng2";
  Edit1->clear();
  // Called on the base class by name: the plain reject() is overridden to call this method, and
  // the two would call each other without end.
  QDialog::reject();
}

// Qt calls this for Escape and for the window's close button, so both reset the fields just as
// Cancel does.
void TNewGlosForm::reject() { Button2Click(); }

}  // namespace zelto
