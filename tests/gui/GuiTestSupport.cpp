#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "MainUnit.h"

namespace zelto::test {

bool FakePrompt::AskYesNo(const QString& text) {
  questions.append(text);
  if (answers.empty()) return defaultAnswer;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

QString FakePrompt::OpenFileName(const QString&, const QString&) {
  if (fileNames.empty()) return {};
  QString name = fileNames.front();
  fileNames.pop_front();
  return name;
}

QString FakePrompt::SaveFileName(const QString& filter, const QString& folder) {
  return OpenFileName(filter, folder);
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
  prompt = fakePrompt.get();
  clock = fixedClock.get();
  PlatformServices services;
  services.prompt = std::move(fakePrompt);
  services.clock = std::move(fixedClock);
  services.layoutDpi = [layoutDpi] { return layoutDpi; };
  auto fakeSpeech = std::make_shared<FakeSpeechSystem>();
  speech = fakeSpeech.get();
  services.speech = std::move(fakeSpeech);
  context = std::make_unique<AppContext>(QString::fromStdString(dir.path()), std::move(services));
  context->SetQuitHandler([this] { quit = true; });
}

AppRun::~AppRun() { context.reset(); }

void AppRun::Start() {
  context->Start();
  QApplication::processEvents();
}

void AppRun::Close() {
  context->MainForm->close();
  QApplication::processEvents();
}

}  // namespace zelto::test

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
