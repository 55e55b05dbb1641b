/*
 * Feeds scripted button events to a DoubleClickDetector and compares its answer to each event with
 * the one written in the script. Each Sequence becomes one test with a new detector, so nothing
 * carries over between sequences. Within a sequence the order of steps matters, because an answer
 * depends on the presses before it. The times come from the script and not from a clock, so the
 * limits can be tested to the exact tick, without a display or any waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DoubleClick.h"

namespace zelto7 {
namespace {

// A step of a click sequence: 'P' a press, 'R' a release, of a button at a
// place and time, and whether the detector answers "capture now".
struct Step {
  // Anything other than 'P' is fed as a release.
  char kind;
  unsigned button;
  int x, y;
  std::uint32_t time;
  bool capture;
};

struct Sequence {
  std::string name;
  std::vector<Step> steps;
  // Comes last so that a sequence can leave it out and get 400.
  std::uint32_t limit = 400;
  friend void PrintTo(const Sequence& s, std::ostream* out) { *out << s.name; }
};

class DoubleClickTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(DoubleClickTest, CapturesOnTheReleaseAfterADoubleClickOnly) {
  // The second argument is the distance allowed between the two presses, measured on each axis by
  // itself: from (10,10) to (14,6) is 4 both ways and still pairs, though the straight line is
  // longer, while 15 or 5 on one axis does not.
  DoubleClickDetector detector(GetParam().limit, 4);
  int index = 0;
  for (const Step& step : GetParam().steps) {
    const bool captured = detector.Feed({step.kind == 'P', step.button, step.x, step.y, step.time});
    EXPECT_EQ(captured, step.capture) << "step " << index;
    ++index;
  }
}

// 256 ticks before the 32-bit clock returns to 0. The first press comes 64 ticks before the wrap
// and the second 64 after it; unsigned subtraction gives 128, well within 400, though the second
// time is the smaller number.
constexpr std::uint32_t kWrapStart = 0xFFFFFF00u;

// The time limit runs from press to press and includes its end: 1000 to 1400 pairs, 1401 does not.
// The release may come much later, as at 1900. A capture uses up its pair, so a third press 100
// ticks after the second starts afresh and only the fourth completes. A press that comes too late
// is not lost but becomes the first of a new pair: 2000 fails with 1000, then 2300 pairs with
// 2000.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DoubleClickTest,
    ::testing::Values(
        Sequence{"DoubleClick",
                 {{'P', 1, 10, 10, 1000, false}, {'R', 1, 10, 10, 1050, false},
                  {'P', 1, 10, 10, 1200, false}, {'R', 1, 10, 10, 1260, true}}},
        Sequence{"SecondPressAtTheTimeLimit",
                 {{'P', 1, 10, 10, 1000, false}, {'R', 1, 10, 10, 1100, false},
                  {'P', 1, 10, 10, 1400, false}, {'R', 1, 10, 10, 1500, true}}},
        Sequence{"SecondPressJustAfterTheTimeLimit",
                 {{'P', 1, 10, 10, 1000, false}, {'R', 1, 10, 10, 1100, false},
                  {'P', 1, 10, 10, 1401, false}, {'R', 1, 10, 10, 1500, false}}},
        Sequence{"ShorterDesktopTime",
                 {{'P', 1, 10, 10, 1000, false}, {'R', 1, 10, 10, 1050, false},
                  {'P', 1, 10, 10, 1250, false}, {'R', 1, 10, 10, 1300, false}},
                 200},
        Sequence{"AcrossTheWrapOfTheServerClock",
                 {{'P', 1, 10, 10, kWrapStart + 0xC0, false}, {'R', 1, 10, 10, kWrapStart + 0xF0, false},
                  {'P', 1, 10, 10, 0x40, false}, {'R', 1, 10, 10, 0x90, true}}},
        Sequence{"SecondPressAtTheDistanceLimit",
                 {{'P', 1, 10, 10, 1000, false}, {'R', 1, 10, 10, 1050, false},
                  {'P', 1, 14, 6, 1200, false}, {'R', 1, 14, 6, 1250, true}}},
        Sequence{"SecondPressTooFarAcross",
                 {{'P', 1, 10, 10, 1000, false}, {'R', 1, 10, 10, 1050, false},
                  {'P', 1, 15, 10, 1200, false}, {'R', 1, 15, 10, 1250, false}}},
        Sequence{"SecondPressTooFarDown",
                 {{'P', 1, 10, 10, 1000, false}, {'R', 1, 10, 10, 1050, false},
                  {'P', 1, 10, 5, 1200, false}, {'R', 1, 10, 5, 1250, false}}},
        Sequence{"SingleClicksAndDragsNeverCapture",
                 {{'R', 1, 10, 10, 900, false}, {'P', 1, 10, 10, 1000, false},
                  {'R', 1, 300, 300, 1500, false}, {'P', 1, 300, 300, 3000, false},
                  {'R', 1, 300, 300, 3100, false}}},
        Sequence{"OtherButtonsNeverCapture",
                 {{'P', 3, 10, 10, 1000, false}, {'R', 3, 10, 10, 1050, false},
                  {'P', 3, 10, 10, 1100, false}, {'R', 3, 10, 10, 1150, false}}},
        Sequence{"AnotherButtonBetweenTheTwoPressesBreaksThePair",
                 {{'P', 1, 10, 10, 1000, false}, {'R', 1, 10, 10, 1050, false},
                  {'P', 2, 10, 10, 1100, false}, {'R', 2, 10, 10, 1120, false},
                  {'P', 1, 10, 10, 1200, false}, {'R', 1, 10, 10, 1250, false}}},
        Sequence{"TheDoubleClickWaitsForTheLeftRelease",
                 {{'P', 1, 10, 10, 1000, false}, {'R', 1, 10, 10, 1050, false},
                  {'P', 1, 10, 10, 1200, false}, {'R', 3, 10, 10, 1220, false},
                  {'R', 1, 10, 10, 1900, true}, {'R', 1, 10, 10, 1950, false}}},
        Sequence{"ThreeClicksCaptureOnceAndTheThirdStartsAnewPair",
                 {{'P', 1, 10, 10, 1000, false}, {'R', 1, 10, 10, 1050, false},
                  {'P', 1, 10, 10, 1100, false}, {'R', 1, 10, 10, 1150, true},
                  {'P', 1, 10, 10, 1200, false}, {'R', 1, 10, 10, 1250, false},
                  {'P', 1, 10, 10, 1300, false}, {'R', 1, 10, 10, 1350, true}}},
        Sequence{"ASlowFirstClickPairsWithTheNext",
                 {{'P', 1, 10, 10, 1000, false}, {'R', 1, 10, 10, 1050, false},
                  {'P', 1, 10, 10, 2000, false}, {'R', 1, 10, 10, 2050, false},
                  {'P', 1, 10, 10, 2300, false}, {'R', 1, 10, 10, 2350, true}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelto7
