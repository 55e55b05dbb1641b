// Zelto5: a vocabulary trainer. All files live under the folder the program
// is started in.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/Application.h"
#include "app/ProgramFolder.h"
#include "app/StartProgram.h"
#include "app/StartupProbes.h"
#include "context/AppContext.h"
#include "platform/KeyboardLayouts.h"
#include "platform/DesktopIntegration.h"
#include "platform/speech/EspeakSpeech.h"
#include "platform/PromptService.h"
#include "platform/speech/SoundOutput.h"

int main(int argc, char* argv[]) {
  zelto::PreferX11Platform();
  QApplication app(argc, argv);
  zelto::ConfigureApplication();
  const zelto::ProgramFolder folder = zelto::FindProgramFolder();
  if (folder.path.isEmpty()) {
    // Nothing is read or written: the learner is told, also on the
    // terminal the program may have been started from.
    std::fprintf(stderr, "Zelto5: %s\n", folder.refusal.toLocal8Bit().constData());
    zelto::QtPromptService().Error(folder.refusal);
    return 1;
  }
  zelto::KeepDialogStateIn(folder.path + "/Data");

  zelto::PlatformServices services;
  services.prompt = std::make_unique<zelto::QtPromptService>();
  services.clock = std::make_unique<zelto::SystemClock>();
  // Neither the synthesiser nor the sound module is started here: the
  // speaking routine starts them when a window first needs a voice.
  services.speech = std::make_shared<zelto::EspeakSpeechSystem>(
      [moduleFolder = QCoreApplication::applicationDirPath()] { return zelto::CreateSoundOutput(moduleFolder); });
  services.keyboardLayouts = zelto::CreateSystemKeyboardLayouts();
  zelto::AppContext context(folder.path, std::move(services));
  context.SetQuitHandler([] { QCoreApplication::quit(); });
  zelto::StartProgram(context);
  zelto::InstallStartupProbes(context);
  return QApplication::exec();
}
