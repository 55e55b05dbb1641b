/*
 * Makes windows on demand, destroys them last made first, and holds back start-up work until the
 * main window has painted. A request by id goes through a table of makers to a window owned by one
 * list and found through a second, non-owning table. Deferred steps wait in a queue, and each
 * one's completion posts the next to the event loop. File paths and the shared screen position are
 * worked out from the main fields and the settings.
 */
#include "context/AppContext.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QObject>
#include <QWidget>
#include <stdexcept>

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
  // Windows go in the reverse of their creation order; one that a closing
  // window asks for is not made any more, and one gone is not handed out.
  closingDown_ = true;
  while (!windows_.empty()) {
    QWidget* going = windows_.back().get();
    // Goes by pointer, not by id: a window whose name was taken over has no entry left to clear.
    for (QWidget*& named : byId_) {
      if (named == going) named = nullptr;
    }
    windows_.pop_back();
  }
}

void AppContext::PrepareStart() {
  // Prompt() dereferences its service, which has no default here as the desktop has, so the caller
  // must have supplied one.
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

void AppContext::FirstFrameShown() {
  if (firstFrame_ == FirstFrame::Awaited) RunNextAfterFirstFrame();
}

// The state stays Awaited until the queue is found empty, so an action added by a running step
// joins the end instead of overtaking. With two actions queued, the first runs in this call, the
// second in a later turn, and a third turn sets Shown.
void AppContext::RunNextAfterFirstFrame() {
  if (afterFirstFrame_.empty()) {
    firstFrame_ = FirstFrame::Shown;
    return;
  }
  // Taken out of the queue before it runs, as the step may itself append to the queue.
  auto step = std::move(afterFirstFrame_.front());
  afterFirstFrame_.pop_front();
  if (!turns_) turns_ = std::make_unique<QObject>();
  // The step must call this exactly once: without it the queue stops, and each further call would
  // post another turn.
  step([this] {
    QMetaObject::invokeMethod(turns_.get(), [this] { RunNextAfterFirstFrame(); }, Qt::QueuedConnection);
  });
}

void AppContext::AfterFirstFrame(std::function<void()> action) {
  AfterFirstFrameEnds([action = std::move(action)](const Done& done) {
    action();
    done();
  });
}

void AppContext::AfterFirstFrameEnds(std::function<void(Done done)> step) {
  if (firstFrame_ == FirstFrame::Awaited) {
    afterFirstFrame_.push_back(std::move(step));
  } else {
    // Nothing queues behind a step run at once, so its done call has nothing to do.
    step([] {});
  }
}

void AppContext::AddWindow(WindowId id, std::unique_ptr<QWidget> window) {
  byId_[Index(id)] = window.get();
  windows_.push_back(std::move(window));
}

QWidget* AppContext::Window(WindowId id) {
  const std::size_t index = Index(id);
  if (byId_[index] || closingDown_ || !makers_[index]) return byId_[index];
  // A window whose making asks for itself would recurse without end.
  if (making_[index]) throw std::logic_error("a window asked for itself while it was being made");
  // Cleared by the guard below even when the maker throws, so a later request can try again.
  making_[index] = true;
  struct Made {
    bool& making;
    ~Made() { making = false; }
  } made{making_[index]};
  // A window first made by this maker is added before this one, and so outlives it at shutdown.
  AddWindow(id, makers_[index](*this));
  return byId_[index];
}

VocabularyLink* AppContext::VocabularyWindow() {
  // Gives null also for a window that does not implement the link.
  return dynamic_cast<VocabularyLink*>(Window(WindowId::Vocabulary));
}

VocabularyLink* AppContext::VocabularyWindowIfMade() const {
  return dynamic_cast<VocabularyLink*>(WindowIfMade(WindowId::Vocabulary));
}

MainWindowLink* AppContext::MainWindow() {
  return dynamic_cast<MainWindowLink*>(Window(WindowId::Main));
}

ProgressLink* AppContext::ProgressWindow() {
  return dynamic_cast<ProgressLink*>(Window(WindowId::Progress));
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
  // Each coordinate falls back to 0 on its own when its setting does not parse.
  return {ParseDecimal(settings[Settings::kLeft]).value_or(0),
          ParseDecimal(settings[Settings::kTop]).value_or(0)};
}

void AppContext::StoreSharedPosition(const QWidget& window) {
  settings.Set(Settings::kLeft, std::to_string(window.x()));
  settings.Set(Settings::kTop, std::to_string(window.y()));
}

}  // namespace zelto
