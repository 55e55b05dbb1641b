// Word capture's program side: installs and removes the capture hook and
// runs the capture timer; on a capture it hands the cleaned word over.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class QWidget;

namespace zelto {

class PromptService;

// The title the capture library signals through. On X11 it is the window's
// WM_NAME as the X server holds it (Qt's own idea of the title does not see
// a change made by another client); elsewhere the window's Qt title, and
// tests put their own in its place.
class CaptureTitle {
 public:
  virtual ~CaptureTitle() = default;
  virtual QString Read() = 0;
  virtual void Write(const QString& title) = 0;
};

// The capture library's calls; tests put stand-ins in their place.
struct CaptureHookCalls {
  std::function<void()> set;
  std::function<void()> remove;
};

class WordCapture : public QObject {
  Q_OBJECT
 public:
  // The names the capture library finds the vocabulary window by: its
  // window class and its title.
  static constexpr const char* kWindowClass = "TVocabularyForm";
  static constexpr const char* kWindowTitle = "ZeltoVocabularyForm";

  // window: the vocabulary window (its X11 title carries the signal).
  // onCapture: receives the cleaned and trimmed text for the lookup field
  // (empty when nothing usable was captured).
  WordCapture(QWidget& window, PromptService& prompt,
              std::function<void(const QString&)> onCapture);
  ~WordCapture() override;
  void Install();            // RestoreTitle + sethook + start CaptureTimer (500 ms)
  void Remove();             // removehook + stop CaptureTimer
  bool Installed() const;
  QTimer CaptureTimer;       // 500 ms; its tick is CaptureTimerTick
  void CaptureTimerTick();   // one tick: tests call it directly

  // Writes the window's own title where the signal arrives (X11: WM_NAME
  // and _NET_WM_NAME on the server), whatever Qt takes the title to be: a
  // signal left while nobody watched must not count as a capture later.
  void RestoreTitle();
  // Gives the window the class the library looks for (X11's WM_CLASS,
  // instance and class both kWindowClass, in place of the program's name);
  // nothing elsewhere.
  void MarkWindowClass();

  // The title the signal arrives in (X11: the window's WM_NAME).
  void SetTitle(std::unique_ptr<CaptureTitle> title);
  void SetHookCalls(CaptureHookCalls calls);
  // The text a capture pastes: the PRIMARY selection, or the clipboard when
  // the selection is empty or the platform has none.
  static QString PastedText();

 private:
  QWidget& window_;
  PromptService& prompt_;
  std::function<void(const QString&)> onCapture_;
  std::unique_ptr<CaptureTitle> title_;
  CaptureHookCalls hook_;
  bool installed_ = false;
};

}  // namespace zelto
