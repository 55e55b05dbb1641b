// The application context: it owns the settings, the active word list, the
// platform services and the single instance of every window, created in the
// start-up order. Windows reach each other and the shared state through it.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "Clock.h"
#include "Settings.h"
#include "store/VocClassUnit.h"

namespace zelto {

class PromptService;
class SpeakingRoutine;
class SpeechSystem;
class TMainForm;
class TVoiceForm;

struct PlatformServices {
  std::unique_ptr<PromptService> prompt;
  std::unique_ptr<Clock> clock;
  // The logical resolution of the screen the fixed layouts are drawn on;
  // tests put other screens in its place.
  std::function<int()> layoutDpi;
  // The installed speech engines; none when null.
  std::shared_ptr<SpeechSystem> speech;
};

class AppContext {
 public:
  AppContext(QString baseDir, PlatformServices services);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  // Creates every window in the start-up order and shows the main window.
  void Start();
  // Called once the main window has closed: the program's end.
  void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
  void Quit();

  const QString& StartDir() const { return startDir_; }
  PromptService& Prompt() { return *services_.prompt; }
  const Clock& clock() const { return *services_.clock; }
  int LayoutDpi() const;

  // Data/name under the main window's BaseDir.
  QString DataFile(const QString& name) const;

  Settings settings;
  // The one word list every window shares; created by the main window.
  std::unique_ptr<TVoc> ActiveWordList;
  // The speaking routine every window calls; made before the windows.
  std::unique_ptr<SpeakingRoutine> Speech;

  // Windows, in creation order. Each lives from start to end.
  std::unique_ptr<TMainForm> MainForm;
  std::unique_ptr<TVoiceForm> VoiceForm;

 private:
  QString startDir_;
  PlatformServices services_;
  std::function<void()> quitHandler_;
};

}  // namespace zelto
