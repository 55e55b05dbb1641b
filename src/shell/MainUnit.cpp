#include "MainUnit.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "AppContext.h"
#include "FileError.h"
#include "PromptService.h"
#include "QtText.h"
#include "WindowFrame.h"

namespace zelto {

namespace {
constexpr int kWidth = 650;
constexpr int kHeight = 326;
}  // namespace

TMainForm::TMainForm(AppContext& context) : QWidget(nullptr), ctx_(context) {
  setObjectName("MainForm");
  setWindowTitle("Zelto5");
  setFixedSize(kWidth, kHeight);
  FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {
  DpiOk = ctx_.LayoutDpi() == 96;
  MakeFrameless(*this, BigWindowOutlineFor(width(), height()));

  Timer1.stop();
  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, [this] {
    Timer1.stop();
    close();
  });
  InterfaceLanguage = 0;
  WordShowPosition = 1;
  WelcomeShown = false;
  LastHoverCode = 0;

  Label17 = new QLabel("Zelto", this);
  Label17->setObjectName("Label17");
  Label17->setGeometry(40, 8, 300, 18);
  Label18 = new QLabel(QString::fromUtf8("Select \u0430 Word List"), this);
  Label18->setObjectName("Label18");
  Label18->setGeometry(40, 40, 300, 18);

  auto& settings = ctx_.settings;
  BaseDir = ctx_.StartDir();
  if (!settings.LoadFromFile(ToUtf8(ctx_.DataFile("Vocab.ini")))) {
    ctx_.Prompt().Message("Cannot open file Vocab.ini");
    settings.WriteDefaultSettings();
  }
  Font1 = FromUtf8(settings[Settings::kFont1]);
  Font2 = FromUtf8(settings[Settings::kFont2]);
  SpeechSpeed = FromUtf8(RepairStartLines(settings));
  Language1 = "Lang1";
  Language2 = "Lang2";

  ctx_.ActiveWordList = std::make_unique<TVoc>(ctx_.clock(), [this](const std::string& message) {
    ctx_.Prompt().Message(FromUtf8(message));
  });
  ListOpen = 0;

  ctx_.ActiveWordList->Clear();
  ctx_.ActiveWordList->BaseDir = ToUtf8(BaseDir);
  ActiveListName.clear();
}

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TMainForm::FormShow() {
  auto& settings = ctx_.settings;
  settings.Set(Settings::kVoice, " ");
  move(ParseDecimal(settings[Settings::kLeft]).value_or(0),
       ParseDecimal(settings[Settings::kTop]).value_or(0));
  InterfaceLanguage = InterfaceLanguageOf(settings);

  DefaultFontName = font().family();
  if (Font1 == "DefFont") Font1 = DefaultFontName;
  if (Font2 == "DefFont") Font2 = DefaultFontName;

  if (!DpiOk) {
    ctx_.Prompt().Message("Please change the system font before start Zelto");
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }

  if (settings.IsFirstStart() && !WelcomeShown) {
    // The mark goes at once, so that the next start is an ordinary one even
    // if this run ends without the welcome window.
    WelcomeShown = true;
    settings.ClearFirstStartMark();
  }
}

void TMainForm::CopyLanguagesIntoList() {
  ctx_.ActiveWordList->Language1 = ToAnsi(Language1);
  ctx_.ActiveWordList->Language2 = ToAnsi(Language2);
}

bool TMainForm::SaveActiveList() {
  CopyLanguagesIntoList();
  try {
    ctx_.ActiveWordList->SaveToFile();
    return true;
  } catch (const std::exception& e) {
    ctx_.Prompt().Error(QString::fromUtf8(e.what()));
    return false;
  }
}

bool TMainForm::AskToSaveModifiedList() {
  CopyLanguagesIntoList();
  if (!ctx_.ActiveWordList->Modified) return true;
  const QString question =
      InterfaceLanguage == 1
          ? QString::fromUtf8("Вы хотите сохранить изменения в \"%1\"?").arg(ActiveListName)
          : QString("Do you want to save chages in \"%1\"?").arg(ActiveListName);
  if (!ctx_.Prompt().AskYesNo(question)) return true;
  return SaveActiveList();
}

bool TMainForm::FormClose() {
  auto& settings = ctx_.settings;
  settings.Set(Settings::kFont1, ToUtf8(Font1));
  settings.Set(Settings::kFont2, ToUtf8(Font2));
  settings.Set(Settings::kLeft, std::to_string(x()));
  settings.Set(Settings::kTop, std::to_string(y()));
  settings.Set(Settings::kSpeechSpeed, ToUtf8(SpeechSpeed));
  try {
    QDir().mkpath(ctx_.DataFile({}));
    settings.SaveToFile(ToUtf8(ctx_.DataFile("Vocab.ini")));
  } catch (const FileError& e) {
    ctx_.Prompt().Error(QString::fromUtf8(e.what()));
  }
  // A list whose save failed stays open with the program, so nothing the
  // learner typed is lost.
  return AskToSaveModifiedList();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  if (!FormClose()) {
    event->ignore();
    return;
  }
  closing_ = true;
  event->accept();
  ctx_.Quit();
}

void TMainForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBigWindowFrame(painter, rect());
}

}  // namespace zelto
