// Word capture's program side: installs and removes the capture hook and
// runs the capture timer; on a capture it hands the cleaned word over.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QWidget;

namespace zelto {

class PromptService;

class WordCapture : public QObject {
  Q_OBJECT

 public:
  // window: the vocabulary window (its X11 title carries the signal).
  // onCapture: receives the cleaned and trimmed text for the lookup field
  // (empty when nothing usable was captured).
  WordCapture(QWidget& window, PromptService& prompt, std::function<void(const QString&)> onCapture);
  ~WordCapture() override;
  void Install();           // sethook + start CaptureTimer (500 ms)
  void Remove();            // removehook + stop CaptureTimer
  bool Installed() const;
  QTimer CaptureTimer;      // 500 ms; its tick is CaptureTimerTick
  void CaptureTimerTick();  // one tick: tests call it directly

 private:
  QWidget& window_;
  PromptService& prompt_;
  std::function<void(const QString&)> onCapture_;
  bool installed_ = false;
};

}  // namespace zelto
