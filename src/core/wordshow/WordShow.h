// The word show: the entries of the active list pass by one per tick of the
// word timer, on the strip or the full screen, for a chosen number of
// minutes. This class keeps everything the two windows share and decides
// each tick; the windows only run the two timers, draw what a tick returns
// and measure texts with the real fonts. Tests drive the ticks directly.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Settings.h"
#include "core/exercises/Random.h"
#include "core/store/VocClassUnit.h"
#include "core/wordshow/ShowColours.h"
#include "core/wordshow/ShowLayout.h"

namespace zelto::wordshow {

struct Choice {
  std::string_view Text;
  int Value;
};

// The panel's two boxes, in order, and the item each shows at first.
inline constexpr std::array<Choice, 10> kTimeChoices{{{"01", 1},
                                                      {"02", 2},
                                                      {"03", 3},
                                                      {"05", 5},
                                                      {"07", 7},
                                                      {"10", 10},
                                                      {"15", 15},
                                                      {"20", 20},
                                                      {"25", 25},
                                                      {"30", 30}}};
inline constexpr int kDefaultTimeIndex = 2;  // "03"
inline constexpr std::array<Choice, 11> kIntervalChoices{{{"75", 75},
                                                          {"100", 100},
                                                          {"120", 120},
                                                          {"150", 150},
                                                          {"200", 200},
                                                          {"250", 250},
                                                          {"300", 300},
                                                          {"400", 400},
                                                          {"500", 500},
                                                          {"750", 750},
                                                          {"1000", 1000}}};
inline constexpr int kDefaultIntervalIndex = 10;  // "1000"

// Intervals below this are fast: no speech, no waiting on the word's length.
inline constexpr int kFastBelow = 1000;
// Intervals below this show the fast-interval picture.
inline constexpr int kFastPictureBelow = 300;
inline constexpr int kClockInterval = 1000;
inline constexpr int kClosedInterval = 1000;

inline constexpr std::string_view kStartCaption = "START";
inline constexpr std::string_view kStopCaption = " STOP";

// "m:s" without leading zeros: two minutes and seven seconds read "2:7".
std::string ClockText(int minutes, int seconds);

// One text of a tick. Drawn on a cell of the tick's background colour.
struct ShownText {
  bool Visible = false;  // its language is switched on
  AnsiString Text;
  int PointSize = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  Colour Ink;
};

// What one word tick asks of the windows, in this order: fill, draw the two
// texts, set the clocks, speak, and stop when the time is up.
struct TickResult {
  bool Shown = false;  // false: the tick did nothing (no entries, or not running)
  std::uint16_t Entry = 0;  // the entry shown
  Rect Fill;  // the strip, or in full screen the previous pair's area
  Colour Background;
  ShownText Word;
  ShownText Translation;
  std::optional<std::string> DisplayClock;  // the display's clock label, when it changes
  std::string PanelClock;
  AnsiString Speak;  // the word in lower case to speak; empty for none
  bool Ended = false;  // the time is up: timers stopped, caption "START", clocks emptied
};

// How the display lies for the current mode.
struct DisplayFrame {
  int Left = 0;
  int Top = 0;
  Size Client;
  Rect Frame;
  Rect Background;
  bool RandomVisible = false;  // "Rand." offered
  bool HideEnabled = false;
};

// What stays from one show to the next in a run, and how it starts.
struct ShowOptions {
  bool ShowLanguage1 = true;
  bool ShowLanguage2 = true;
  bool FastMode = false;
  int TotalMinutes = kTimeChoices[kDefaultTimeIndex].Value;
  int TimeIndex = kDefaultTimeIndex;
  int IntervalIndex = kDefaultIntervalIndex;
  Placement Style = Placement::Centre;
  Rect EraseRect{5, 30, 50, 50};
};

class WordShow {
 public:
  explicit WordShow(RandomSource& random) : random_(random) {}

  // The display shown: colours from lines 16 to 18, the strip, the word
  // timer at the interval box's value, the panel shown (see PanelShown). The
  // window empties its clock label and fills the strip background.
  void Show(const Settings& settings);
  // The panel shown (also after it was hidden): "Sound" is offered when line
  // 12 names a voice. The window empties the panel clock.
  void PanelShown(const Settings& settings);
  // The display closed: the show stops, the word timer goes back to 1000 ms
  // and the colours are written to lines 16 to 18.
  void Close(Settings& settings);

  // The panel's controls. An index outside a box's items changes nothing.
  void ChooseTime(int index);
  void ChooseInterval(int index);
  void SetFullScreen(bool on);
  void ToggleLanguage1() { options_.ShowLanguage1 = !options_.ShowLanguage1; }
  void ToggleLanguage2() { options_.ShowLanguage2 = !options_.ShowLanguage2; }
  void SetPlacement(Placement style) { options_.Style = style; }
  // A colour chosen in the dialog; the next tick draws with it.
  void SetColour(ColourRole role, Colour colour) { colours_[role] = colour; }
  void SetSoundChecked(bool checked) { soundChecked_ = checked; }

  // START / STOP. Starting zeroes the clock; the first entry comes one
  // interval later.
  void PressStartStop();
  // The 1000 ms clock timer.
  void ClockTick();
  // The word timer: shows entry `position` of the list (back to 1 when it
  // lies beyond the list) and moves `position` on, wrapping after the last.
  TickResult WordTick(const TVoc& list, int& position, Size screen, const MeasureText& measure);

  DisplayFrame Frame(Size screen) const;

  bool Running() const { return running_; }
  std::string_view StartCaption() const { return running_ ? kStopCaption : kStartCaption; }
  // The word timer's interval now; the window sets its timer to it after
  // every call here.
  int Interval() const { return interval_; }
  bool FullScreen() const { return fullScreen_; }
  bool SoundEnabled() const { return soundEnabled_; }
  bool SoundChecked() const { return soundChecked_; }
  bool FastPictureVisible() const {
    return kIntervalChoices[options_.IntervalIndex].Value < kFastPictureBelow;
  }
  int ElapsedMinutes() const { return elapsedMinutes_; }
  int ElapsedSeconds() const { return elapsedSeconds_; }
  const ShowColours& Colours() const { return colours_; }
  const ShowOptions& Options() const { return options_; }

 private:
  void Stop() { running_ = false; }

  RandomSource& random_;
  ShowOptions options_;
  ShowColours colours_;
  bool running_ = false;
  bool fullScreen_ = false;
  bool soundEnabled_ = false;
  bool soundChecked_ = false;
  int interval_ = kClosedInterval;
  int elapsedMinutes_ = 0;
  int elapsedSeconds_ = 0;
};

}  // namespace zelto::wordshow
