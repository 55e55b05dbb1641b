// The application context: it owns the settings, the active word list, the
// main window's shared fields, the platform services and the single instance
// of every window, made when first asked for. Windows reach each other and
// the shared state through it, by window name rather than by class.
#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "context/MainFields.h"
#include "context/WindowIds.h"
#include "context/WindowLinks.h"
#include "core/Clock.h"
#include "core/Settings.h"
#include "core/store/VocClassUnit.h"

class QObject;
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
  // Work that the main window's first frame does not need waits until that
  // frame is on screen, so the program shows itself as soon as it can. The
  // app calls WaitForFirstFrame before it shows the main window and
  // FirstFrameShown once the frame has been painted; AfterFirstFrame runs
  // the action at once when the frame is already there or nobody waits for
  // it, and otherwise then, in the order the actions came, each in a turn
  // of the event loop of its own so that the learner is answered between
  // them.
  void WaitForFirstFrame() { firstFrame_ = FirstFrame::Awaited; }
  bool WaitingForFirstFrame() const { return firstFrame_ == FirstFrame::Awaited; }
  void FirstFrameShown();
  void AfterFirstFrame(std::function<void()> action);
  // The same for a step that ends after it returns (work on another thread):
  // the step is handed a function to call, on this thread, once it is done,
  // and the steps after it wait until then.
  using Done = std::function<void()>;
  void AfterFirstFrameEnds(std::function<void(Done done)> step);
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

  // Windows. Each window class names itself with a static kId. The app
  // names every window the program has with Register, in no particular
  // order; a window is made the first time it is asked for (Window, Get,
  // WindowFor, VocabularyWindow, MainWindow, ProgressWindow) and then stays until the context
  // goes, the last made going first. State that another window reads or
  // writes before a window has been shown lives here in the context
  // (MainFields, VocabularyOpen, Settings), never only in that window.
  template <class Window>
  void Register() {
    makers_[Index(Window::kId)] = [](AppContext& context) -> std::unique_ptr<QWidget> {
      return std::make_unique<Window>(context);
    };
  }
  // Makes the window now, whether or not it was registered (tests and
  // benchmarks that build one window on its own).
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
  // The window, made now if it was not yet; null when the program has none
  // of that name.
  QWidget* Window(WindowId id);
  // The window if it has been made, without making it: for a question that
  // a window not yet made answers by its absence (nothing to save, hide or
  // close).
  QWidget* WindowIfMade(WindowId id) const { return byId_[Index(id)]; }
  template <class Window>
  Window& Get() {
    return *static_cast<Window*>(this->Window(Window::kId));
  }
  // The window the icon bar shows again for a restore target, if the program
  // has it.
  QWidget* WindowFor(RestoreTarget target) { return Window(WindowOf(target)); }
  // The vocabulary window and the main window as other windows use them;
  // null when the program has no such window.
  VocabularyLink* VocabularyWindow();
  MainWindowLink* MainWindow();
  // The vocabulary window if it has been made: a vocabulary never shown nor
  // asked for has nothing to save.
  VocabularyLink* VocabularyWindowIfMade() const;
  // The progress window, made on its first use; null when the program has
  // none.
  ProgressLink* ProgressWindow();

  Settings settings;
  // The main window's fields the other windows read and write.
  MainFields Main;
  // The one word list every window shares; created by the main window.
  std::unique_ptr<TVoc> ActiveWordList;
  // The vocabulary window is in use beside the other windows. Kept here, not
  // in that window, as it is read and set before the window is made.
  bool VocabularyOpen = false;
  // The speaking routine every window calls; made before the windows.
  std::unique_ptr<SpeakingRoutine> Speech;

 private:
  QString startDir_;
  PlatformServices services_;
  std::unique_ptr<FontRegistry> fonts_;
  std::function<void()> quitHandler_;
  enum class FirstFrame { NotAwaited, Awaited, Shown } firstFrame_ = FirstFrame::NotAwaited;
  void RunNextAfterFirstFrame();
  std::deque<std::function<void(Done)>> afterFirstFrame_;
  // The receiver of the posted turns: they go with the context.
  std::unique_ptr<QObject> turns_;
  static constexpr std::size_t Index(WindowId id) { return static_cast<std::size_t>(id); }

  std::vector<std::unique_ptr<QWidget>> windows_;  // in creation order
  std::array<QWidget*, kWindowCount> byId_{};
  std::array<std::function<std::unique_ptr<QWidget>(AppContext&)>, kWindowCount> makers_{};
  std::array<bool, kWindowCount> making_{};
  // Set while the windows go: a window asked for then is not made.
  bool closingDown_ = false;
};

}  // namespace zelto
