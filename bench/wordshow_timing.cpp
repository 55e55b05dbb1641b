// How closely the word show's word ticks keep their intervals: the real
// display and panel, their precise timers on the GUI thread, a show of a
// 30-entry list run for a while at "75" and at "1000", each tick's lateness
// taken against the time the tick was due (see WatchedTimer).
//   wordshow-timing [SECONDS] [strip|full]   (60 seconds, the strip, unless told)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SilentPrompt.h"
#include "context/AppContext.h"
#include "platform/PromptService.h"
#include "wordshow/ColorUnit.h"
#include "wordshow/ScreenUnit.h"

namespace {

using Clock = std::chrono::steady_clock;
using zelto::PreciseTickTimer;
using zelto::TickTimer;

// A precise timer that notes, at every tick, how late it came: against its
// schedule while the interval stays (a timer that keeps its period makes up
// for a late tick with the next one), and from the tick that set a new
// interval when it changes, so that whatever the display does in its tick
// before the timer starts again counts as lateness.
class WatchedTimer final : public TickTimer {
 public:
  explicit WatchedTimer(std::vector<double>& lateness) : lateness_(lateness) {
    inner_.OnTick = [this] {
      const Clock::time_point now = Clock::now();
      lateness_.push_back(std::chrono::duration<double, std::milli>(now - due_).count());
      lastTick_ = now;
      due_ += Period(inner_.Interval());
      if (OnTick) OnTick();
    };
  }
  void SetInterval(int milliseconds) override {
    if (milliseconds != inner_.Interval()) due_ = lastTick_ + Period(milliseconds);
    inner_.SetInterval(milliseconds);
  }
  int Interval() const override { return inner_.Interval(); }
  void Start() override {
    lastTick_ = Clock::now();
    due_ = lastTick_ + Period(inner_.Interval());
    inner_.Start();
  }
  void Stop() override { inner_.Stop(); }
  bool IsActive() const override { return inner_.IsActive(); }

 private:
  static Clock::duration Period(int milliseconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(milliseconds));
  }

  PreciseTickTimer inner_;
  std::vector<double>& lateness_;
  Clock::time_point lastTick_;
  Clock::time_point due_;
};


double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(p * (values.size() - 1) + 0.5));
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  const bool full = argc > 2 && std::string(argv[2]) == "full";
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);

  QTemporaryDir base;
  QDir(base.path()).mkpath("Data");
  zelto::PlatformServices services;
  services.prompt = std::make_unique<SilentPrompt>();
  services.clock = std::make_unique<zelto::SystemClock>();
  services.layoutDpi = [] { return 96; };
  zelto::AppContext context(base.path(), std::move(services));
  context.PrepareStart();
  context.ActiveWordList = std::make_unique<zelto::TVoc>(context.clock());
  const char* const words[] = {"house", "tree", "a cup of tea", "to look forward to", "cat", "window"};
  for (int i = 0; i < 30; ++i) {
    zelto::AnsiString word = std::string(words[i % 6]) + " " + std::to_string(i);
    zelto::AnsiString transcription;
    zelto::AnsiString translation = "translation " + std::to_string(i);
    context.ActiveWordList->AddEntry(0, word, transcription, translation);
  }
  auto& display = context.Create<zelto::TScreenForm>();
  auto& panel = context.Create<zelto::TColorForm>();

  std::printf("%-9s %-6s %6s %12s %12s %12s\n", "interval", "mode", "ticks", "median (ms)", "p99 (ms)",
              "worst (ms)");
  for (const char* interval : {"75", "1000"}) {
    std::vector<double> lateness;
    display.UseTimers(std::make_unique<WatchedTimer>(lateness), std::make_unique<PreciseTickTimer>());
    display.show();
    QApplication::processEvents();
    panel.ComboBox2->setCurrentIndex(panel.ComboBox2->findText(interval));
    if (full) display.SetFullScreen(true);
    display.StartStop();
    QTimer::singleShot(seconds * 1000, &app, [] { QApplication::exit(0); });
    QApplication::exec();
    display.close();
    std::printf("%-9s %-6s %6zu %12.3f %12.3f %12.3f\n", interval, full ? "full" : "strip", lateness.size(),
                Percentile(lateness, 0.5), Percentile(lateness, 0.99),
                lateness.empty() ? 0.0 : *std::max_element(lateness.begin(), lateness.end()));
  }
  return 0;
}
