#include "context/AppContext.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

#include "platform/DesktopIntegration.h"
#include "platform/FontRegistry.h"
#include "platform/KeyboardLayouts.h"
#include "platform/PromptService.h"
#include "platform/QtText.h"
#include "platform/speech/SpeakingRoutine.h"
#include "ui/ScreenMetrics.h"

namespace zelto {

PlatformServices::PlatformServices() = default;
PlatformServices::~PlatformServices() = default;
PlatformServices::PlatformServices(PlatformServices&&) noexcept = default;
PlatformServices& PlatformServices::operator=(PlatformServices&&) noexcept = default;

AppContext::AppContext(QString baseDir, PlatformServices services)
    : startDir_(std::move(baseDir)), services_(std::move(services)) {
  fonts_ = std::make_unique<FontRegistry>(services_.userFontFolder, startDir_ + "/Help");
  if (!services_.desktop) {
    services_.desktop = std::make_unique<XdgDesktopIntegration>(DesktopFolders::FromEnvironment());
  }
}

AppContext::~AppContext() {
  // Windows go in the reverse of their creation order.
  while (!windows_.empty()) windows_.pop_back();
}

void AppContext::PrepareStart() {
  Speech = std::make_unique<SpeakingRoutine>(settings, Prompt(), services_.speech);
}

void AppContext::LoadWindowIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString file = startDir_ + QString("/Help/icons/zelto-%1.png").arg(size);
    if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
  }
  if (!icon.isNull()) QGuiApplication::setWindowIcon(icon);
}

void AppContext::AddWindow(WindowId id, std::unique_ptr<QWidget> window) {
  byId_[static_cast<int>(id)] = window.get();
  windows_.push_back(std::move(window));
}

QWidget* AppContext::Window(WindowId id) const { return byId_[static_cast<int>(id)]; }

QWidget* AppContext::WindowOnFirstUse(WindowId id) {
  if (QWidget* made = Window(id)) return made;
  const auto& maker = makers_[static_cast<int>(id)];
  if (!maker) return nullptr;
  AddWindow(id, maker(*this));
  return Window(id);
}

VocabularyLink* AppContext::VocabularyWindow() const {
  return dynamic_cast<VocabularyLink*>(Window(WindowId::Vocabulary));
}

MainWindowLink* AppContext::MainWindow() const {
  return dynamic_cast<MainWindowLink*>(Window(WindowId::Main));
}

ProgressLink* AppContext::ProgressWindow() {
  return dynamic_cast<ProgressLink*>(WindowOnFirstUse(WindowId::Progress));
}

int AppContext::LayoutDpi() const {
  if (services_.layoutDpi) return services_.layoutDpi();
  return zelto::LayoutDpi(QGuiApplication::primaryScreen());
}

void AppContext::Quit() {
  if (quitHandler_) quitHandler_();
}

QString AppContext::DataFile(const QString& name) const {
  const QString& base = Main.BaseDir.isEmpty() ? startDir_ : Main.BaseDir;
  return base + "/Data/" + name;
}

QString AppContext::HelpFile(const QString& name) const {
  const QString& base = Main.BaseDir.isEmpty() ? startDir_ : Main.BaseDir;
  return base + "/Help/" + name;
}

QPoint AppContext::SharedPosition() const {
  return {ParseDecimal(settings[Settings::kLeft]).value_or(0),
          ParseDecimal(settings[Settings::kTop]).value_or(0)};
}

void AppContext::StoreSharedPosition(const QWidget& window) {
  settings.Set(Settings::kLeft, std::to_string(window.x()));
  settings.Set(Settings::kTop, std::to_string(window.y()));
}

}  // namespace zelto
