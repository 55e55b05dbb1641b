// The application context: it owns the settings, the active word list, the
// main window's shared fields, the platform services and the single instance
// of every window, in the start-up order. Windows reach each other and the
// shared state through it, by window name rather than by class.
#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "context/MainFields.h"
#include "context/WindowIds.h"
#include "context/WindowLinks.h"
#include "core/Clock.h"
#include "core/Settings.h"
#include "core/store/VocClassUnit.h"

class QWidget;

namespace zelto {

class DesktopIntegration;
class FontRegistry;
class KeyboardLayouts;
class PromptService;
class SpeakingRoutine;
class SpeechSystem;

struct PlatformServices {
  // Out of line, so that users need not see every service's class.
  PlatformServices();
  ~PlatformServices();
  PlatformServices(PlatformServices&&) noexcept;
  PlatformServices& operator=(PlatformServices&&) noexcept;

  std::unique_ptr<PromptService> prompt;
  std::unique_ptr<Clock> clock;
  // The logical resolution of the screen the fixed layouts are drawn on;
  // tests put other screens in its place.
  std::function<int()> layoutDpi;
  // The user's font folder (empty: the XDG default).
  QString userFontFolder;
  // The installed speech engines; none when null.
  std::shared_ptr<SpeechSystem> speech;
  // The system's keyboard layouts the word list editor switches; none when
  // null.
  std::unique_ptr<KeyboardLayouts> keyboardLayouts;
  // The desktop's folders, menus and fonts (the user's own when null).
  std::unique_ptr<DesktopIntegration> desktop;
};

class AppContext {
 public:
  AppContext(QString baseDir, PlatformServices services);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  // What comes before the windows: the speaking routine.
  void PrepareStart();
  // Reads the icon set (seven pictures) and gives it to every window.
  void LoadWindowIcon();
  // Called once the main window has closed: the program's end.
  void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
  void Quit();

  const QString& StartDir() const { return startDir_; }
  PromptService& Prompt() { return *services_.prompt; }
  const Clock& clock() const { return *services_.clock; }
  FontRegistry& Fonts() { return *fonts_; }
  // Null when the program switches no keyboard layouts.
  KeyboardLayouts* Layouts() const { return services_.keyboardLayouts.get(); }
  DesktopIntegration& Desktop() { return *services_.desktop; }
  int LayoutDpi() const;

  // BaseDir/Data/name and BaseDir/Help/name.
  QString DataFile(const QString& name) const;
  QString HelpFile(const QString& name) const;

  // The screen position shared by the main window and every mode window
  // (settings lines 8 and 9).
  QPoint SharedPosition() const;
  void StoreSharedPosition(const QWidget& window);

  // Windows. Each window class names itself with a static kId; the app makes
  // them in the start-up order with Create, and they live until the context
  // goes, the last made going first.
  template <class Window>
  Window& Create() {
    auto window = std::make_unique<Window>(*this);
    Window& made = *window;
    AddWindow(Window::kId, std::move(window));
    return made;
  }
  // A second window of the same name takes the name over (tests put fakes
  // in place of real windows this way).
  void AddWindow(WindowId id, std::unique_ptr<QWidget> window);
  // The window, or null when the program has none of that name.
  QWidget* Window(WindowId id) const;
  template <class Window>
  Window& Get() const {
    return *static_cast<Window*>(this->Window(Window::kId));
  }
  // Windows made when they are first needed rather than at start: the app
  // names each with Register, and the first WindowOnFirstUse makes it.
  template <class Window>
  void Register() {
    makers_[static_cast<int>(Window::kId)] = [](AppContext& context) -> std::unique_ptr<QWidget> {
      return std::make_unique<Window>(context);
    };
  }
  // The window, made now if it is not there yet and was registered; null
  // when the program has none of that name.
  QWidget* WindowOnFirstUse(WindowId id);
  // The window the icon bar shows again for a restore target, if the program
  // has it.
  QWidget* WindowFor(RestoreTarget target) const { return Window(WindowOf(target)); }
  // The vocabulary window and the main window as other windows use them;
  // null when the program has no such window.
  VocabularyLink* VocabularyWindow() const;
  MainWindowLink* MainWindow() const;
  // The progress window, made on its first use; null when the program has
  // none.
  ProgressLink* ProgressWindow();

  Settings settings;
  // The main window's fields the other windows read and write.
  MainFields Main;
  // The one word list every window shares; created by the main window.
  std::unique_ptr<TVoc> ActiveWordList;
  // The vocabulary window is in use beside the other windows.
  bool VocabularyOpen = false;
  // The speaking routine every window calls; made before the windows.
  std::unique_ptr<SpeakingRoutine> Speech;

 private:
  QString startDir_;
  PlatformServices services_;
  std::unique_ptr<FontRegistry> fonts_;
  std::function<void()> quitHandler_;
  std::vector<std::unique_ptr<QWidget>> windows_;  // in creation order
  std::array<QWidget*, kWindowIdCount> byId_{};
  std::array<std::function<std::unique_ptr<QWidget>(AppContext&)>, kWindowIdCount> makers_{};
};

}  // namespace zelto
