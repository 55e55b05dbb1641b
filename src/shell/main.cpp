// Zelto5: a vocabulary trainer. All files live under the folder the program
// is started in.
#include <QApplication>
#include <QDir>

#include "AppContext.h"
#include "EspeakSpeech.h"
#include "PromptService.h"
#include "QtAudioDestination.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Zelto5");
  QApplication::setApplicationDisplayName("Zelto5");
  // The program ends when the main window closes, not when the last visible
  // window does: the main window hides while a mode window is open.
  QApplication::setQuitOnLastWindowClosed(false);

  zelto::PlatformServices services;
  services.prompt = std::make_unique<zelto::QtPromptService>();
  services.clock = std::make_unique<zelto::SystemClock>();
  services.speech = std::make_shared<zelto::EspeakSpeechSystem>(&zelto::QtAudioDestination::Create);
  zelto::AppContext context(QDir::currentPath(), std::move(services));
  context.SetQuitHandler([] { QCoreApplication::quit(); });
  context.Start();
  return QApplication::exec();
}
