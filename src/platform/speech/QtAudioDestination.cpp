#include "platform/speech/QtAudioDestination.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "platform/speech/SoundBuffer.h"

namespace zelto {

struct SinkCounters {
  std::atomic<std::size_t> sentToSink{0};
  std::atomic<bool> feedPosted{false};  // a Feed is on its way to the feeder's thread
};

// Lives on the thread that created the destination and owns the sink there.
class SinkFeeder final : public QObject {
 public:
  SinkFeeder(QAudioDevice device, std::shared_ptr<SoundBuffer> buffer,
             std::shared_ptr<SinkCounters> counters)
      : device_(std::move(device)), buffer_(std::move(buffer)), counters_(std::move(counters)) {
    // While the sink's buffer is full, sound is offered again shortly.
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Feed(); });
  }

  void Feed() {
    counters_->feedPosted = false;
    if (sink_ && SinkFailed()) {
      // The sound server went away or the stream broke: what waits would
      // never drain and every later text would queue behind it. Drop it; the
      // next text opens a new sink. (The sink's state signal is no help: a
      // killed stream may keep calling itself active. The ticks while sound
      // waits, and the next text, look instead.)
      DropSink();
      buffer_->Clear();
    }
    if (paused_ || buffer_->WaitingBytes() == 0) {
      // Resume and the next Write bring the feeding back.
      timer_.stop();
      return;
    }
    if (!EnsureSink(buffer_->SampleRate())) {
      // No sink for this format: this sound cannot be played.
      buffer_->Clear();
      timer_.stop();
      return;
    }
    const auto room = static_cast<std::size_t>(std::max<qint64>(sink_->bytesFree(), 0));
    const std::size_t sent = buffer_->Drain(room, [this](const char* data, std::size_t size) {
      const qint64 written = io_->write(data, static_cast<qint64>(size));
      return written > 0 ? static_cast<std::size_t>(written) : std::size_t{0};
    });
    counters_->sentToSink += sent;
    if (buffer_->WaitingBytes() == 0) {
      timer_.stop();
    } else if (!timer_.isActive()) {
      timer_.start();
    }
  }

  void Pause() {
    paused_ = true;
    timer_.stop();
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
    DropSink();
  }

  bool Feeding() const { return timer_.isActive(); }

 private:
  bool SinkFailed() const {
    const QAudio::Error error = sink_->error();
    // A stream the server has killed may still call itself active; it then
    // has no room at all, not even none (bytesFree below zero).
    // A suspended sink's stream may not be asked for its room.
    const QAudio::State state = sink_->state();
    if (error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError ||
        state == QAudio::StoppedState) {
      return true;
    }
    return (state == QAudio::ActiveState || state == QAudio::IdleState) && sink_->bytesFree() < 0;
  }

  void DropSink() {
    if (!sink_) return;
    QAudioSink* sink = sink_;
    sink_ = nullptr;
    io_ = nullptr;
    sink->reset();
    delete sink;
  }

  bool EnsureSink(int sampleRate) {
    if (sink_ && sink_->format().sampleRate() == sampleRate && io_) return true;
    DropSink();
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (sampleRate <= 0 || !device_.isFormatSupported(format)) return false;
    sink_ = new QAudioSink(device_, format, this);
    io_ = sink_->start();
    if (!io_ || SinkFailed()) {
      DropSink();
      return false;
    }
    if (paused_) sink_->suspend();
    return true;
  }

  QAudioDevice device_;
  std::shared_ptr<SoundBuffer> buffer_;
  std::shared_ptr<SinkCounters> counters_;
  QAudioSink* sink_ = nullptr;
  QIODevice* io_ = nullptr;
  QTimer timer_;
  bool paused_ = false;
};

std::shared_ptr<AudioDestination> QtAudioDestination::Create() {
  return std::shared_ptr<AudioDestination>(Make());
}

QtAudioDestination* QtAudioDestination::Make() {
  if (!QCoreApplication::instance()) return nullptr;
  QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  auto buffer = std::make_shared<SoundBuffer>();
  auto counters = std::make_shared<SinkCounters>();
  auto* feeder = new SinkFeeder(std::move(device), buffer, counters);
  return new QtAudioDestination(std::move(buffer), std::move(counters), feeder);
}

QtAudioDestination::QtAudioDestination(std::shared_ptr<SoundBuffer> buffer,
                                       std::shared_ptr<SinkCounters> counters, SinkFeeder* feeder)
    : buffer_(std::move(buffer)), counters_(std::move(counters)), feeder_(feeder) {}

QtAudioDestination::~QtAudioDestination() {
  // The last holder may be the synthesis thread; the sink must go on its own.
  if (QThread::currentThread() == feeder_->thread()) {
    delete feeder_;
  } else {
    feeder_->deleteLater();
  }
}

bool QtAudioDestination::Write(const std::int16_t* samples, std::size_t count, int sampleRate) {
  buffer_->Push(samples, count, sampleRate);
  if (!counters_->feedPosted.exchange(true)) {
    SinkFeeder* feeder = feeder_;
    QMetaObject::invokeMethod(feeder, [feeder] { feeder->Feed(); }, Qt::QueuedConnection);
  }
  return true;
}

bool QtAudioDestination::WaitForRoom(std::chrono::milliseconds timeout) {
  return buffer_->WaitForRoom(timeout);
}

std::size_t QtAudioDestination::WaitingBytes() const { return buffer_->WaitingBytes(); }

std::size_t QtAudioDestination::SinkBytes() const { return counters_->sentToSink; }

bool QtAudioDestination::Feeding() const { return feeder_->Feeding(); }

void QtAudioDestination::Pause() {
  SinkFeeder* feeder = feeder_;
  QMetaObject::invokeMethod(feeder, [feeder] { feeder->Pause(); });
}

void QtAudioDestination::Resume() {
  SinkFeeder* feeder = feeder_;
  QMetaObject::invokeMethod(feeder, [feeder] { feeder->Resume(); });
}

void QtAudioDestination::Reset() {
  buffer_->Clear();
  SinkFeeder* feeder = feeder_;
  QMetaObject::invokeMethod(feeder, [feeder] { feeder->ResetSink(); });
}

}  // namespace zelto
