// The application context: it owns the settings, the active word list, the
// platform services and the single instance of every window, created in the
// start-up order. Windows reach each other and the shared state through it.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

#include "Clock.h"
#include "Settings.h"
#include "store/VocClassUnit.h"

class QWidget;

namespace zelto {

class FontRegistry;
class PromptService;
class SpeakingRoutine;
class SpeechSystem;
class TAboutForm;
class TBoxForm;
class THelpForm;
class TIconForm;
class TMainForm;
class TMsgForm;
class TNewGlosForm;
class TOptionsForm;
class TPuzzleForm;
class TSpellingForm;
class TTraining1Form;
class TTraining2Form;
class TVoiceForm;

struct PlatformServices {
  std::unique_ptr<PromptService> prompt;
  std::unique_ptr<Clock> clock;
  // The logical resolution of the screen the fixed layouts are drawn on;
  // tests put other screens in its place.
  std::function<int()> layoutDpi;
  // The user's font folder (empty: the XDG default).
  QString userFontFolder;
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
  FontRegistry& Fonts() { return *fonts_; }
  int LayoutDpi() const;

  // BaseDir/Data/name and BaseDir/Help/name.
  QString DataFile(const QString& name) const;
  QString HelpFile(const QString& name) const;

  // The screen position shared by the main window and every mode window
  // (settings lines 8 and 9).
  QPoint SharedPosition() const;
  void StoreSharedPosition(const QWidget& window);

  // The window the icon bar shows again for its RestoreTarget, if the
  // program has it.
  QWidget* WindowForRestoreTarget(int target) const;

  // The main window's interface language (0 English, 1 Russian).
  int InterfaceLanguage() const;

  Settings settings;
  // The one word list every window shares; created by the main window.
  std::unique_ptr<TVoc> ActiveWordList;
  // The vocabulary window is in use beside the other windows.
  bool VocabularyOpen = false;
  // The speaking routine every window calls; made before the windows.
  std::unique_ptr<SpeakingRoutine> Speech;

  // Windows, in creation order. Each lives from start to end.
  std::unique_ptr<TMainForm> MainForm;
  std::unique_ptr<TNewGlosForm> NewGlosForm;
  std::unique_ptr<TOptionsForm> OptionsForm;
  std::unique_ptr<THelpForm> HelpForm;
  std::unique_ptr<TAboutForm> AboutForm;
  std::unique_ptr<TTraining1Form> Training1Form;
  std::unique_ptr<TTraining2Form> Training2Form;
  std::unique_ptr<TSpellingForm> SpellingForm;
  std::unique_ptr<TPuzzleForm> PuzzleForm;
  std::unique_ptr<TIconForm> IconForm;
  std::unique_ptr<TMsgForm> MsgForm;
  std::unique_ptr<TVoiceForm> VoiceForm;
  std::unique_ptr<TBoxForm> BoxForm;

 private:
  QString startDir_;
  PlatformServices services_;
  std::unique_ptr<FontRegistry> fonts_;
  std::function<void()> quitHandler_;
};

}  // namespace zelto
