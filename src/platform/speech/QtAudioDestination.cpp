#include "platform/speech/QtAudioDestination.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <mutex>
#include <vector>

namespace zelto {

// Sound written but not yet handed to the sink.
struct PendingSound {
  std::mutex mutex;
  std::vector<char> bytes;
  std::size_t readAt = 0;
  int sampleRate = 0;
  std::size_t sentToSink = 0;
  bool feedPosted = false;  // a Feed is on its way to the feeder's thread
};

// Lives on the thread that created the destination and owns the sink there.
class SinkFeeder final : public QObject {
 public:
  SinkFeeder(QAudioDevice device, std::shared_ptr<PendingSound> pending)
      : device_(std::move(device)), pending_(std::move(pending)) {
    // While the sink's buffer is full, sound is offered again shortly.
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Feed(); });
  }

  void Feed() {
    std::lock_guard lock(pending_->mutex);
    pending_->feedPosted = false;
    auto& bytes = pending_->bytes;
    const std::size_t available = bytes.size() - pending_->readAt;
    if (available == 0) {
      timer_.stop();
      return;
    }
    if (!EnsureSink(pending_->sampleRate)) {
      // The device refuses the format: this sound cannot be played.
      bytes.clear();
      pending_->readAt = 0;
      timer_.stop();
      return;
    }
    const qint64 room = sink_->bytesFree() & ~qint64{1};  // whole samples only
    const qint64 chunk = std::min<qint64>(room, static_cast<qint64>(available));
    if (chunk > 0) {
      const qint64 written = io_->write(bytes.data() + pending_->readAt, chunk);
      if (written > 0) {
        pending_->readAt += static_cast<std::size_t>(written);
        pending_->sentToSink += static_cast<std::size_t>(written);
      }
    }
    if (pending_->readAt == bytes.size()) {
      bytes.clear();
      pending_->readAt = 0;
      timer_.stop();
      return;
    }
    // A long text is synthesised far ahead of playback; let go of what has
    // been played now and then rather than on every tick.
    if (pending_->readAt > (1u << 20) && pending_->readAt > bytes.size() / 2) {
      bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(pending_->readAt));
      pending_->readAt = 0;
    }
    if (!timer_.isActive()) timer_.start();
  }

  void Pause() {
    paused_ = true;
    if (sink_) sink_->suspend();
  }

  void Resume() {
    paused_ = false;
    if (sink_) sink_->resume();
    Feed();
  }

  // The sound already given to the sink goes with the sink.
  void ResetSink() {
    paused_ = false;
    timer_.stop();
    if (sink_) {
      sink_->reset();
      delete sink_;
      sink_ = nullptr;
      io_ = nullptr;
    }
  }

 private:
  bool EnsureSink(int sampleRate) {
    if (sink_ && sink_->format().sampleRate() == sampleRate && io_) return true;
    if (sink_) {
      sink_->reset();
      delete sink_;
      sink_ = nullptr;
      io_ = nullptr;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (sampleRate <= 0 || !device_.isFormatSupported(format)) return false;
    sink_ = new QAudioSink(device_, format, this);
    io_ = sink_->start();
    if (!io_) {
      delete sink_;
      sink_ = nullptr;
      return false;
    }
    if (paused_) sink_->suspend();
    return true;
  }

  QAudioDevice device_;
  std::shared_ptr<PendingSound> pending_;
  QAudioSink* sink_ = nullptr;
  QIODevice* io_ = nullptr;
  QTimer timer_;
  bool paused_ = false;
};

std::shared_ptr<AudioDestination> QtAudioDestination::Create() {
  if (!QCoreApplication::instance()) return nullptr;
  QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  auto pending = std::make_shared<PendingSound>();
  auto* feeder = new SinkFeeder(std::move(device), pending);
  return std::shared_ptr<AudioDestination>(new QtAudioDestination(std::move(pending), feeder));
}

QtAudioDestination::QtAudioDestination(std::shared_ptr<PendingSound> pending, SinkFeeder* feeder)
    : pending_(std::move(pending)), feeder_(feeder) {}

QtAudioDestination::~QtAudioDestination() {
  // The last holder may be the synthesis thread; the sink must go on its own.
  if (QThread::currentThread() == feeder_->thread()) {
    delete feeder_;
  } else {
    feeder_->deleteLater();
  }
}

bool QtAudioDestination::Write(const std::int16_t* samples, std::size_t count, int sampleRate) {
  std::lock_guard lock(pending_->mutex);
  if (pending_->sampleRate != sampleRate && pending_->readAt < pending_->bytes.size()) {
    // One format per buffer: what waits in the old one is dropped.
    pending_->bytes.clear();
    pending_->readAt = 0;
  }
  pending_->sampleRate = sampleRate;
  const auto* begin = reinterpret_cast<const char*>(samples);
  pending_->bytes.insert(pending_->bytes.end(), begin, begin + count * sizeof(std::int16_t));
  if (!pending_->feedPosted) {
    pending_->feedPosted = true;
    SinkFeeder* feeder = feeder_;
    QMetaObject::invokeMethod(feeder, [feeder] { feeder->Feed(); }, Qt::QueuedConnection);
  }
  return true;
}

std::size_t QtAudioDestination::WaitingBytes() const {
  std::lock_guard lock(pending_->mutex);
  return pending_->bytes.size() - pending_->readAt;
}

std::size_t QtAudioDestination::SinkBytes() const {
  std::lock_guard lock(pending_->mutex);
  return pending_->sentToSink;
}

void QtAudioDestination::Pause() {
  SinkFeeder* feeder = feeder_;
  QMetaObject::invokeMethod(feeder, [feeder] { feeder->Pause(); });
}

void QtAudioDestination::Resume() {
  SinkFeeder* feeder = feeder_;
  QMetaObject::invokeMethod(feeder, [feeder] { feeder->Resume(); });
}

void QtAudioDestination::Reset() {
  {
    std::lock_guard lock(pending_->mutex);
    pending_->bytes.clear();
    pending_->readAt = 0;
  }
  SinkFeeder* feeder = feeder_;
  QMetaObject::invokeMethod(feeder, [feeder] { feeder->ResetSink(); });
}

}  // namespace zelto
