/*
 * Lets the learner choose a language, read the matching page and have the program entered into the
 * desktop. Showing the window loads a page from the program folder, and choosing a language stores
 * it in the settings and loads the other page. START stores the language again, runs the ticked
 * desktop steps in a fixed order and gathers their failures into one closing message before the
 * window closes. Language is 0 or 1 throughout, and any index other than 1 counts as 0.
 */
#include "setup/WelcomeUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>

#include "context/AppContext.h"
#include "platform/DesktopIntegration.h"
#include "platform/FontRegistry.h"
#include "platform/PromptService.h"
#include "setup/SetupTexts.h"
#include "shell/MsgUnit.h"

namespace zelto {

namespace {

constexpr int kWidth = 620;
constexpr int kHeight = 560;

// The banner across the top: the program's icon and name on a blue band.
class Banner final : public QWidget {
 public:
  Banner(QWidget* parent, QString iconFile) : QWidget(parent), icon_(iconFile) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, QColor(0x10, 0x2a, 0x6b));
    band.setColorAt(1, QColor(0x1a, 0x66, 0xad));
    painter.fillRect(rect(), band);
    int left = 18;
    // A file that cannot be loaded leaves a null pixmap; the text then starts at 18 instead of 90,
    // with no gap where the icon would be.
    if (!icon_.isNull()) {
      painter.drawPixmap(left, (height() - 56) / 2, icon_.scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation));
      left += 72;
    }
    painter.setPen(Qt::white);
    QFont title = font();
    title.setPixelSize(30);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(left, 8, width() - left, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     Fixed(SetupText::BannerTitle));
    QFont tagline = font();
    tagline.setPixelSize(15);
    tagline.setItalic(true);
    painter.setFont(tagline);
    painter.setPen(QColor(0xdd, 0xe8, 0xf5));
    painter.drawText(QRect(left + 2, 46, width() - left, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     Fixed(SetupText::BannerTagline));
  }

 private:
  QPixmap icon_;
};

const char* ReadmeName(int language) { return language == 1 ? "Readme_ru.htm" : "Readme_en.htm"; }

}  // namespace

TWelcomeForm::TWelcomeForm(AppContext& context)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ctx_(context) {
  setObjectName("WelcomeForm");
  setWindowTitle(Fixed(SetupText::WelcomeCaption));
  setFixedSize(kWidth, kHeight);
  // The palette's white shows because the widget fills its own background with the Window colour.
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  Image1 = new Banner(this, ProgramFolder() + "/Help/icons/zelto-64.png");
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 0, kWidth, 76);

  WebBrowser1 = new QTextBrowser(this);
  WebBrowser1->setObjectName("WebBrowser1");
  WebBrowser1->setGeometry(12, 88, kWidth - 24, 344);
  WebBrowser1->setOpenLinks(true);
  WebBrowser1->setOpenExternalLinks(true);

  Label1 = new QLabel(Fixed(SetupText::YourLanguage), this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(16, 448, 110, 24);

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setGeometry(128, 446, 130, 28);
  ComboBox1->addItems({Fixed(SetupText::English), Fixed(SetupText::Russian)});
  // The activated signal comes from the learner's choice alone, so setting the index from code
  // neither writes the setting nor reloads the page.
  connect(ComboBox1, &QComboBox::activated, this, &TWelcomeForm::ComboBox1Change);

  // Each row holds the address of a member pointer, through which the loop stores the box it
  // makes. A new box needs its row here, or its member stays unset.
  const struct {
    QCheckBox** box;
    const char* name;
    SetupText text;
    int top;
  } boxes[] = {{&CheckBox1, "CheckBox1", SetupText::InstallFonts, 448},
               {&CheckBox2, "CheckBox2", SetupText::AddToStartMenu, 476},
               {&CheckBox3, "CheckBox3", SetupText::CreateShortcut, 504}};
  for (const auto& made : boxes) {
    auto* box = new QCheckBox(Fixed(made.text), this);
    box->setObjectName(made.name);
    box->setGeometry(296, made.top, 170, 24);
    box->setChecked(true);
    *made.box = box;
  }

  BitBtn1 = new QPushButton(Fixed(SetupText::StartButton), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(482, 460, 124, 52);
  QFont bold = BitBtn1->font();
  bold.setBold(true);
  bold.setPixelSize(16);
  BitBtn1->setFont(bold);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &TWelcomeForm::BitBtn1Click);
}

QString TWelcomeForm::ProgramFolder() const {
  return ctx_.Main.BaseDir.isEmpty() ? ctx_.StartDir() : ctx_.Main.BaseDir;
}

void TWelcomeForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimised window is restored.
  // Skipping them keeps the window where the learner put it and the page as it was.
  if (event->spontaneous()) return;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Half the window's size is taken off the screen's centre: on a free area of 1920 by 1040 the
    // corner lands at 650, 240.
    move(screen->availableGeometry().center() - rect().center());
  }
  FormShow();
}

void TWelcomeForm::FormShow() {
  ShowReadme(ComboBox1->currentIndex() == 1 ? 1 : 0);
  BitBtn1->setEnabled(true);
}

bool TWelcomeForm::ShowReadme(int language) {
  const QString page = ProgramFolder() + "/" + ReadmeName(language);
  QFile file(page);
  // The browser loads the page by itself below and returns no result, so opening the file first is
  // how a missing page is noticed. The old page is cleared, so it cannot stand under the wrong
  // language.
  if (!file.open(QIODevice::ReadOnly)) {
    WebBrowser1->clear();
    ctx_.Prompt().Message(
        Fixed(language == 1 ? SetupText::CannotOpenRussianReadme : SetupText::CannotOpenEnglishReadme));
    return false;
  }
  // Lets relative names in the page, such as pictures, be looked up in its own folder.
  WebBrowser1->setSearchPaths({QFileInfo(page).absolutePath()});
  WebBrowser1->setSource(QUrl::fromLocalFile(page));
  return true;
}

void TWelcomeForm::ComboBox1Change(int index) {
  const int language = index == 1 ? 1 : 0;
  ctx_.settings.Set(Settings::kInterfaceLanguage, language == 1 ? "1" : "0");
  ShowReadme(language);
}

void TWelcomeForm::ShowMessage(const QStringList& lines) {
  // Without a message window nothing is shown and START carries on. Otherwise exec holds the
  // caller until the message is closed.
  auto* message = qobject_cast<TMsgForm*>(ctx_.Window(WindowId::Msg));
  if (!message) return;
  message->SetLines(lines);
  message->exec();
}

void TWelcomeForm::BitBtn1Click() {
  const int language = ComboBox1->currentIndex() == 1 ? 1 : 0;
  // The language box writes the setting when it is used; this covers a learner who pressed START
  // without touching it.
  ctx_.settings.Set(Settings::kInterfaceLanguage, language == 1 ? "1" : "0");
  if (CheckBox1->isChecked() || CheckBox2->isChecked() || CheckBox3->isChecked()) ShowMessage(ReadyLines(language));

  // The order matters: the menu receives the entries the program folder
  // holds at that moment, before the launcher moves on to the desktop.
  auto& desktop = ctx_.Desktop();
  const QString folder = ProgramFolder();
  // Runs even with no box ticked. A failure here or in a later step is collected and does not stop
  // the steps after it.
  DesktopFailures failures = desktop.WriteFolderEntries(folder);
  if (CheckBox1->isChecked()) {
    failures += desktop.InstallFonts(folder);
    ctx_.Fonts().RegisterFonts();
    // Both font settings change just when the fonts box is ticked; otherwise they keep their
    // values.
    ctx_.Main.Font1 = kBasicFontFamily;
    ctx_.Main.Font2 = kBasicFontFamily;
  }
  if (CheckBox2->isChecked()) failures += desktop.AddToMenu(folder);
  if (CheckBox3->isChecked()) failures += desktop.PutOnDesktop(folder);

  ShowMessage(InstalledLines(language, failures));
  close();
}

}  // namespace zelto
