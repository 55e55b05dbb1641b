// A stand-in until the capture hook exists: installing and removing only
// mark the state, and the timer finds nothing to take.
#include "vocabulary/WordCapture.h"

#include <QWidget>

namespace zelto {

WordCapture::WordCapture(QWidget& window, PromptService& prompt, std::function<void(const QString&)> onCapture)
    : window_(window), prompt_(prompt), onCapture_(std::move(onCapture)) {
  CaptureTimer.setInterval(500);
  connect(&CaptureTimer, &QTimer::timeout, this, [this] { CaptureTimerTick(); });
}

WordCapture::~WordCapture() = default;

void WordCapture::Install() {
  installed_ = true;
  CaptureTimer.start();
}

void WordCapture::Remove() {
  installed_ = false;
  CaptureTimer.stop();
}

bool WordCapture::Installed() const { return installed_; }

void WordCapture::CaptureTimerTick() {}

}  // namespace zelto
