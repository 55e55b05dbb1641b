/*
 * Builds the program's shared context and keeps its windows alive from Start() until the context
 * is destroyed. The constructor takes in the base folder and the platform services; Start() then
 * sets the window icon, makes the speaking routine and constructs the windows, handing each the
 * context itself. While MainForm is null, paths fall back on the start folder and the language on
 * 0, so code that asks early still gets an answer. The destructor takes the windows down while the
 * settings and services still exist.
 */
#include "AppContext.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

#include "AboutUnit.h"
#include "BoxUnit.h"
#include "FontRegistry.h"
#include "HelpUnit.h"
#include "IconUnit.h"
#include "MainUnit.h"
#include "MsgUnit.h"
#include "NewGlosUnit.h"
#include "OptionsUnit.h"
#include "PromptService.h"
#include "PuzzleUnit.h"
#include "QtText.h"
#include "ScreenMetrics.h"
#include "SpeakingRoutine.h"
#include "SpellingUnit.h"
#include "Training1Unit.h"
#include "Training2Unit.h"
#include "VoiceUnit.h"

namespace zelto {

AppContext::AppContext(QString baseDir, PlatformServices services)
    : startDir_(std::move(baseDir)), services_(std::move(services)) {
  // Reads the members, not the parameters: both parameters have been moved from by now.
  fonts_ = std::make_unique<FontRegistry>(services_.userFontFolder, startDir_ + "/Help");
}

AppContext::~AppContext() {
  // Windows go in the reverse of their creation order.
  BoxForm.reset();
  VoiceForm.reset();
  MsgForm.reset();
  IconForm.reset();
  PuzzleForm.reset();
  SpellingForm.reset();
  Training2Form.reset();
  Training1Form.reset();
  AboutForm.reset();
  HelpForm.reset();
  OptionsForm.reset();
  NewGlosForm.reset();
  MainForm.reset();
}

void AppContext::Start() {
  QIcon icon;
  // A size without a file is skipped; for 48 the file is Help/icons/zelto-48.png under the start
  // folder.
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString file = startDir_ + QString("/Help/icons/zelto-%1.png").arg(size);
    if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
  }
  if (!icon.isNull()) QGuiApplication::setWindowIcon(icon);

  Speech = std::make_unique<SpeakingRoutine>(settings, Prompt(), services_.speech);
  // MainForm stays null until the constructor has returned, so DataFile() called within it uses
  // startDir_.
  MainForm = std::make_unique<TMainForm>(*this);
  NewGlosForm = std::make_unique<TNewGlosForm>(*this);
  OptionsForm = std::make_unique<TOptionsForm>(*this);
  HelpForm = std::make_unique<THelpForm>(*this);
  AboutForm = std::make_unique<TAboutForm>(*this);
  Training1Form = std::make_unique<TTraining1Form>(*this);
  Training2Form = std::make_unique<TTraining2Form>(*this);
  SpellingForm = std::make_unique<TSpellingForm>(*this);
  PuzzleForm = std::make_unique<TPuzzleForm>(*this);
  IconForm = std::make_unique<TIconForm>(*this);
  MsgForm = std::make_unique<TMsgForm>(*this);
  VoiceForm = std::make_unique<TVoiceForm>(*this);
  BoxForm = std::make_unique<TBoxForm>(*this);
  MainForm->show();
}

int AppContext::LayoutDpi() const {
  if (services_.layoutDpi) return services_.layoutDpi();
  // The zelto:: prefix is needed, since the plain name would find this member, which takes no
  // screen.
  return zelto::LayoutDpi(QGuiApplication::primaryScreen());
}

void AppContext::Quit() {
  if (quitHandler_) quitHandler_();
}

QString AppContext::DataFile(const QString& name) const {
  const QString base = MainForm ? MainForm->BaseDir : startDir_;
  return base + "/Data/" + name;
}

QString AppContext::HelpFile(const QString& name) const {
  const QString base = MainForm ? MainForm->BaseDir : startDir_;
  return base + "/Help/" + name;
}

QPoint AppContext::SharedPosition() const {
  // A settings line that does not parse as a number counts as 0, the screen's left or top edge.
  return {ParseDecimal(settings[Settings::kLeft]).value_or(0),
          ParseDecimal(settings[Settings::kTop]).value_or(0)};
}

void AppContext::StoreSharedPosition(const QWidget& window) {
  settings.Set(Settings::kLeft, std::to_string(window.x()));
  settings.Set(Settings::kTop, std::to_string(window.y()));
}

QWidget* AppContext::WindowForRestoreTarget(int target) const {
  // Targets without a case, such as 2 and 6, give null, so callers must check. The pointer stays
  // owned by the context.
  switch (target) {
    case 1:
      return MainForm.get();
    case 3:
      return Training1Form.get();
    case 4:
      return Training2Form.get();
    case 5:
      return SpellingForm.get();
    case 7:
      return PuzzleForm.get();
    case 8:
      return BoxForm.get();
    default:
      return nullptr;
  }
}

int AppContext::InterfaceLanguage() const { return MainForm ? MainForm->InterfaceLanguage : 0; }

}  // namespace zelto
