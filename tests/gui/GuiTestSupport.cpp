/*
 * Runs the whole program inside a test with its prompts, clock, speech, keyboard layouts and
 * desktop replaced by fakes. AppRun's constructor builds the context from those fakes and keeps
 * plain pointers to them; Start shows the main window and pumps events, after which OpenList and
 * Close act on it. List files and the catalogue belong in the temporary folder before Start. A
 * modal window blocks the call that opens it, so WhenVisible has to be armed first.
 */
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/StartProgram.h"
#include "shell/MainUnit.h"
#include "core/TextFile.h"
#include "ui/Widgets.h"

namespace zelto::test {

bool FakePrompt::AskYesNo(const QString& text) {
  questions.append(text);
  if (answers.empty()) return defaultAnswer;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

QString FakePrompt::OpenFileName(const QString& filter, const QString&) {
  filtersOffered.append(filter);
  // An empty queue gives a null string, which is also what Qt's own file dialog returns when it is
  // cancelled.
  if (fileNames.empty()) return {};
  QString name = fileNames.front();
  fileNames.pop_front();
  return name;
}

QString FakePrompt::SaveFileName(const QString& filter, const QString& folder) {
  return OpenFileName(filter, folder);
}

QString FakePrompt::SaveFileNameOfKind(const QString& filters, QString* chosenFilter, const QString& folder) {
  // From "A (*.a);;B (*.b)" section 0 is "A (*.a)"; a scripted filter replaces it without being
  // checked against the list.
  QString chosen = filters.section(QStringLiteral(";;"), 0, 0);
  if (!saveFilters.empty()) {
    chosen = saveFilters.front();
    saveFilters.pop_front();
  }
  if (chosenFilter != nullptr) *chosenFilter = chosen;
  return OpenFileName(filters, folder);
}

QColor FakePrompt::PickColour(const QColor&) {
  if (colours.empty()) return {};
  QColor colour = colours.front();
  colours.pop_front();
  return colour;
}

AppRun::AppRun(double now, int layoutDpi) {
  auto fakePrompt = std::make_unique<FakePrompt>();
  auto fixedClock = std::make_unique<FixedClock>(now);
  // Taken before ownership moves into services, since the unique_ptr is null afterwards.
  prompt = fakePrompt.get();
  clock = fixedClock.get();
  PlatformServices services;
  services.prompt = std::move(fakePrompt);
  services.clock = std::move(fixedClock);
  services.layoutDpi = [layoutDpi] { return layoutDpi; };
  // The learner's own font folder stays out of the tests.
  services.userFontFolder = QString::fromStdString(dir.path() + "/fonts");
  auto fakeSpeech = std::make_shared<FakeSpeechSystem>();
  speech = fakeSpeech.get();
  services.speech = std::move(fakeSpeech);
  auto fakeLayouts = std::make_unique<FakeKeyboardLayouts>();
  layouts = fakeLayouts.get();
  services.keyboardLayouts = std::move(fakeLayouts);
  auto fakeDesktop = std::make_unique<FakeDesktop>();
  desktop = fakeDesktop.get();
  services.desktop = std::move(fakeDesktop);
  context = std::make_unique<AppContext>(QString::fromStdString(dir.path()), std::move(services));
  // The handler holds this, so an AppRun has to stay where it was constructed.
  context->SetQuitHandler([this] { quit = true; });
}

// Destroys the context while the other members still live: quit is declared after it and would
// otherwise end first, although the quit handler writes to it.
AppRun::~AppRun() { context.reset(); }

void AppRun::Start() {
  StartProgram(*context);
  QApplication::processEvents();
  // What the program leaves for after the main window's first frame (the
  // vocabulary shown at start among it) has run when the start returns,
  // unless the main window went before it was painted.
  QElapsedTimer waited;
  waited.start();
  // Five seconds bound the wait, so a first frame that does not come cannot hang the test.
  while (context->WaitingForFirstFrame() && Main().isVisible() && waited.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

QTimer* WhenVisible(QWidget* window, std::function<void()> action) {
  auto* timer = new QTimer;
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer, window, action] {
    if (!window->isVisible()) return;
    // Stopped before the action runs: an action that enters an event loop would otherwise let this
    // zero-interval timer fire again.
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start();
  return timer;
}

QTimer* WhenVisible(const AppContext& context, WindowId id, std::function<void(QWidget*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer, &context, id, action] {
    QWidget* window = context.WindowIfMade(id);
    if (!window || !window->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(window);
  });
  timer->start();
  return timer;
}

void Hover(QWidget* widget) {
  const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

void Hover(PictureButton* button) { Hover(button->Spot()); }

TMainForm& AppRun::Main() const { return context->Get<TMainForm>(); }

void AppRun::WriteCatalogue(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += name + "\r\n";
  dir.WriteFile("Data/Vocab.lst", text);
}

std::vector<std::string> AppRun::CatalogueFile() const {
  auto lines = ReadTextLines(dir.Data("Vocab.lst"));
  return lines ? *lines : std::vector<std::string>{};
}

void AppRun::OpenList(const QString& name) {
  auto* list = Main().ListBox1;
  const auto found = list->findItems(name, Qt::MatchExactly);
  // A failed ASSERT returns from this function only; the calling test records the failure and goes
  // on.
  ASSERT_FALSE(found.isEmpty()) << name.toStdString();
  list->setCurrentItem(found.front());
  Main().Image10->Click();
}

void AppRun::StartWithWords(const std::string& file, bool russian) {
  dir.WriteFile("Data/Words.gls", file);
  WriteCatalogue({"Words"});
  Start();
  if (russian) Main().Label24Click();
  OpenList("Words");
}

void AppRun::Close() {
  context->Get<TMainForm>().close();
  QApplication::processEvents();
}

}  // namespace zelto::test

int main(int argc, char** argv) {
  // Qt picks its platform while QApplication is constructed, so the default must be in the
  // environment before that; a value already set is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (std::getenv("ZELTO_SOUND_TESTS")) {
    // Qt Multimedia's PulseAudio client can abort while it is torn down at
    // exit, after every test has passed; the sound tests end before that.
    std::fflush(nullptr);
    // _Exit skips the exit handlers and may leave stdio buffers unwritten, hence the flush before
    // it.
    std::_Exit(result);
  }
  return result;
}
