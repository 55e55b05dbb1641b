#include "app/StartupProbes.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/StartProgram.h"
#include "context/AppContext.h"
#include "shell/MainUnit.h"

namespace zelto {
namespace {

using WallClock = std::chrono::steady_clock;

double Milliseconds(WallClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The CPU time of the calling thread, which other processes on a busy
// machine do not inflate.
double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// Watches the event loop with a short timer: a pause between two ticks is
// a time in which the program could not have answered the learner.
class StallWatch final : public QObject {
 public:
  StallWatch(AppContext& context, double seconds) : context_(context), seconds_(seconds) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  }

  // Called in the first frame's paint, before anything left for after it.
  void Start() {
    start_ = last_ = WallClock::now();
    lastCpu_ = ThreadCpuMilliseconds();
    timer_.start();
  }

 private:
  static constexpr int kIntervalMs = 5;

  void Tick() {
    const WallClock::time_point now = WallClock::now();
    const double cpu = ThreadCpuMilliseconds();
    const double gap = Milliseconds(now - last_);
    const double gapCpu = cpu - lastCpu_;
    if (gap > longest_) {
      longest_ = gap;
      longestCpu_ = gapCpu;
      longestAt_ = Milliseconds(last_ - start_);
    }
    if (gapCpu > mostCpu_) mostCpu_ = gapCpu;
    ++ticks_;
    if (vocabularyShownAt_ < 0) {
      QWidget* vocabulary = context_.WindowIfMade(WindowId::Vocabulary);
      if (vocabulary && vocabulary->isVisible()) vocabularyShownAt_ = Milliseconds(now - start_);
    }
    last_ = now;
    lastCpu_ = cpu;
    if (Milliseconds(now - start_) < seconds_ * 1000) return;
    std::fprintf(stderr,
                 "stalls: %d ticks of %d ms over %.1f s from the first frame; longest pause %.1f ms "
                 "(%.1f ms of the GUI thread's CPU) starting %.1f ms after the first frame; most CPU in one "
                 "pause %.1f ms; vocabulary window ",
                 ticks_, kIntervalMs, seconds_, longest_, longestCpu_, longestAt_, mostCpu_);
    if (vocabularyShownAt_ < 0) {
      std::fprintf(stderr, "not shown\n");
    } else {
      std::fprintf(stderr, "visible at %.1f ms\n", vocabularyShownAt_);
    }
    std::fflush(stderr);
    std::_Exit(0);
  }

  AppContext& context_;
  double seconds_;
  QTimer timer_;
  WallClock::time_point start_, last_;
  double lastCpu_ = 0;
  double longest_ = 0, longestCpu_ = 0, longestAt_ = 0, mostCpu_ = 0;
  double vocabularyShownAt_ = -1;
  int ticks_ = 0;
};

}  // namespace

void InstallStartupProbes(AppContext& context) {
  QWidget* background = context.Get<TMainForm>().Image1;
  // Installed after the program's own first-frame hook, so these filters see
  // the paint first: the exit is posted ahead of the work left for after the
  // frame, and the watch starts before that work.
  if (qEnvironmentVariableIsSet("ZELTO_EXIT_AFTER_FIRST_FRAME")) {
    AtFirstPaint(*background, [] { QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection); });
  }
  if (qEnvironmentVariableIsSet("ZELTO_MEASURE_STALLS")) {
    bool ok = false;
    const double seconds = qEnvironmentVariable("ZELTO_MEASURE_STALLS").toDouble(&ok);
    auto* watch = new StallWatch(context, ok && seconds > 0 ? seconds : 5);
    watch->setParent(qApp);
    AtFirstPaint(*background, [watch] { watch->Start(); });
  }
}

}  // namespace zelto
