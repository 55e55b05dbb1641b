/*
 * Drives a word show by hand, with direct calls in place of timers. Show loads the settings,
 * PressStartStop starts the run, ClockTick adds a second, and WordTick returns what to draw for
 * one entry and moves the caller's position on. The end of the show is reported by WordTick, so a
 * test must tick once more after the clock has reached the total. Text widths and random draws
 * come from fakes, which makes every coordinate predictable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ExerciseList.h"
#include "WordShowFakes.h"
#include "core/Settings.h"
#include "core/wordshow/WordShow.h"

namespace zelto::wordshow {
namespace {

using test::FakeWidth;
using test::ScriptedRandom;

// ChooseInterval takes an index into the box, not milliseconds. A value not in the box marks the
// test as failed and gives -1, which ChooseInterval ignores.
int IntervalIndex(int value) {
  for (std::size_t i = 0; i < kIntervalChoices.size(); ++i)
    if (kIntervalChoices[i].Value == value) return static_cast<int>(i);
  ADD_FAILURE() << "no interval " << value;
  return -1;
}

// The same lookup for ChooseTime, from minutes to the index in the time box.
int TimeIndex(int minutes) {
  for (std::size_t i = 0; i < kTimeChoices.size(); ++i)
    if (kTimeChoices[i].Value == minutes) return static_cast<int>(i);
  ADD_FAILURE() << "no time " << minutes;
  return -1;
}

// The show draws from random, so random must stay declared before it. The list sorts without
// regard to case, which puts "House" second. The position belongs to the caller and outlives a
// stop or a close of the show.
class WordShowTest : public ::testing::Test {
 protected:
  WordShowTest() {
    data.Add("House", "", "dom");
    data.Add("cat", "", "koshka");
    data.Add("tree", "", "derevo");
  }

  // Show keeps the time, interval and language choices made earlier, so tests may set these before
  // Start. It does return to the strip, so SetFullScreen has to come after.
  void Start() {
    show.Show(settings);
    show.PressStartStop();
  }
  TickResult Tick() { return show.WordTick(data.list, position, screen, FakeWidth); }
  void Clock(int seconds) {
    for (int i = 0; i < seconds; ++i) show.ClockTick();
  }

  zelto::test::ExerciseList data;  // cat, House, tree
  Settings settings;
  ScriptedRandom random;
  WordShow show{random};
  int position = 1;
  Size screen{1000, 800};
};

// Joining text and value into one string checks the order, the labels and the numbers of each box
// in a single comparison.
TEST_F(WordShowTest, PanelBoxesHoldTheirItemsAndStartAtThreeMinutesAndOneSecond) {
  std::string times, intervals;
  for (const Choice& c : kTimeChoices) times += std::string(c.Text) + "=" + std::to_string(c.Value) + " ";
  for (const Choice& c : kIntervalChoices) intervals += std::string(c.Text) + "=" + std::to_string(c.Value) + " ";
  EXPECT_EQ(times, "01=1 02=2 03=3 05=5 07=7 10=10 15=15 20=20 25=25 30=30 ");
  EXPECT_EQ(intervals, "75=75 100=100 120=120 150=150 200=200 250=250 300=300 400=400 500=500 750=750 1000=1000 ");
  EXPECT_EQ(kTimeChoices[kDefaultTimeIndex].Text, "03");
  EXPECT_EQ(kIntervalChoices[kDefaultIntervalIndex].Text, "1000");

  show.Show(settings);
  EXPECT_EQ(show.Options().TotalMinutes, 3);
  EXPECT_EQ(show.Interval(), 1000);
  EXPECT_FALSE(show.Options().FastMode);
}

// In these cases every interval under 1000 is fast and turns sound off, while the picture shows
// only up to 250.
TEST_F(WordShowTest, IntervalBoxSetsFastModeSoundAndThePicture) {
  struct Case {
    int interval;
    bool fast, picture;
  };
  const Case cases[] = {{75, true, true},    {250, true, true},   {300, true, false},
                        {750, true, false},  {1000, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    show.ChooseInterval(IntervalIndex(c.interval));
    EXPECT_EQ(show.Interval(), c.interval);
    EXPECT_EQ(show.Options().FastMode, c.fast);
    EXPECT_EQ(show.SoundEnabled(), !c.fast);
    EXPECT_EQ(show.FastPictureVisible(), c.picture);
  }
  // An index outside the box is ignored, so the 1000 from the last case stays.
  show.ChooseInterval(99);
  show.ChooseInterval(-1);
  EXPECT_EQ(show.Interval(), 1000);
}

// A blank voice line means no voice. PanelShown reads the line again, so a voice chosen since Show
// takes effect without another Show.
TEST_F(WordShowTest, SoundIsOfferedAtShowOnlyWhenAVoiceIsSelected) {
  settings.Set(Settings::kVoice, " ");
  show.Show(settings);
  EXPECT_FALSE(show.SoundEnabled());
  settings.Set(Settings::kVoice, "2");
  show.PanelShown(settings);
  EXPECT_TRUE(show.SoundEnabled());
}

// Outside fast mode each tick sets the next interval to 1500 plus 100 for each letter and one
// more: "House" gives 1500 + 6 * 100 = 2100. The word is spoken in lower case. In fast mode the
// chosen interval stands and nothing is spoken, even with sound checked.
TEST_F(WordShowTest, WordIntervalFollowsTheWordUnlessFast) {
  Start();
  position = 2;  // "House"
  show.SetSoundChecked(true);
  TickResult tick = Tick();
  EXPECT_EQ(tick.Entry, 2);
  EXPECT_EQ(show.Interval(), 2100);
  EXPECT_EQ(tick.Speak, "house");

  show.ChooseInterval(IntervalIndex(75));
  position = 2;
  tick = Tick();
  EXPECT_EQ(show.Interval(), 75);
  EXPECT_EQ(tick.Speak, "");

  // The tick before moved the position to 3, so this one shows "tree": 1500 + 5 * 100 = 2000.
  show.ChooseInterval(IntervalIndex(1000));
  show.SetSoundChecked(false);
  tick = Tick();
  EXPECT_EQ(show.Interval(), 1600 + 400);  // "tree"
  EXPECT_EQ(tick.Speak, "");
}

// The 45 letters are past the limit of 40 and drop to 14 points, while the 39 of the translation
// keep 16. Each text is sized on its own.
TEST_F(WordShowTest, StripCentresEachTextInItsFontAndSize) {
  data.Add(std::string(45, 'a'), "", std::string(39, 'b'));  // entry 1
  Start();
  const TickResult tick = Tick();
  EXPECT_TRUE(tick.Shown);
  EXPECT_EQ(tick.Fill, kStripBackground);
  EXPECT_EQ(tick.Background, kNavy);
  EXPECT_EQ(tick.Word.PointSize, 14);
  EXPECT_EQ(tick.Word.Width, 45 * 14 / 2);
  // Integer division: 315 / 2 is 157, so the word starts at 148.
  EXPECT_EQ(tick.Word.X, 305 - 315 / 2);
  EXPECT_EQ(tick.Word.Y, 4);
  EXPECT_EQ(tick.Word.Ink, kYellow);
  EXPECT_EQ(tick.Translation.PointSize, 16);
  EXPECT_EQ(tick.Translation.Width, 39 * 16);
  // 305 - 312 = -7: a text wider than the strip starts left of its edge and is not shrunk to fit.
  EXPECT_EQ(tick.Translation.X, 305 - 39 * 8);
  EXPECT_EQ(tick.Translation.Y, 27);
  EXPECT_EQ(tick.Translation.Ink, kAqua);
  EXPECT_FALSE(tick.DisplayClock.has_value());
  EXPECT_EQ(tick.PanelClock, "0:0");
}

// The seventh tick shows entry 1 again and leaves the position at 2. A position past the end
// counts as 1, so 40 in a list of three shows entry 1 and also leaves 2.
TEST_F(WordShowTest, PositionCyclesAndStartsAgainBeyondTheList) {
  Start();
  std::vector<int> entries;
  for (int i = 0; i < 7; ++i) entries.push_back(Tick().Entry);
  EXPECT_EQ(entries, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(position, 2);

  position = 40;  // left there by a longer list
  EXPECT_EQ(Tick().Entry, 1);
  EXPECT_EQ(position, 2);
}

// A tick that shows nothing must not touch the position either. With an empty list even 5 stays as
// it is, and the interval remains 1000.
TEST_F(WordShowTest, TicksDoNothingWithoutEntriesOrWhileStopped) {
  show.Show(settings);
  EXPECT_FALSE(Tick().Shown);  // not started
  EXPECT_EQ(position, 1);

  zelto::test::ExerciseList empty;
  show.PressStartStop();
  position = 5;
  EXPECT_FALSE(show.WordTick(empty.list, position, screen, FakeWidth).Shown);
  EXPECT_EQ(position, 5);
  EXPECT_EQ(show.Interval(), 1000);
}

TEST_F(WordShowTest, ClockCountsSecondsIntoMinutes) {
  const std::pair<int, std::string> cases[] = {{0, "0:0"}, {59, "0:59"}, {60, "1:0"}, {127, "2:7"}};
  for (const auto& [seconds, text] : cases) {
    SCOPED_TRACE(seconds);
    // On the first pass this press starts the show. On later passes it stops the running one and
    // the next line starts it again, which sets the clock back to zero.
    show.PressStartStop();  // stop if running, then start afresh
    if (!show.Running()) show.PressStartStop();
    Clock(seconds);
    EXPECT_EQ(Tick().PanelClock, text);
  }
  EXPECT_EQ(ClockText(2, 7), "2:7");
}

// The tick draws its entry first and then compares the times, so the last entry still appears.
// DisplayClock holds an empty string here, which differs from no value: no value leaves the
// display's clock alone.
TEST_F(WordShowTest, ShowEndsWhenTheElapsedMinutesEqualTheTotal) {
  show.ChooseTime(TimeIndex(1));
  Start();
  Clock(59);
  EXPECT_FALSE(Tick().Ended);
  Clock(1);
  const TickResult last = Tick();
  EXPECT_TRUE(last.Shown);  // the entry is still drawn
  EXPECT_TRUE(last.Ended);
  EXPECT_EQ(last.PanelClock, "");
  EXPECT_EQ(last.DisplayClock, std::optional<std::string>(""));  // the display's clock is emptied too
  EXPECT_FALSE(show.Running());
  EXPECT_EQ(show.StartCaption(), "START");
  Clock(5);
  EXPECT_EQ(show.ElapsedSeconds(), 0);  // the clock stopped with it
}

// The end is tested by equality, not by "at least". With 2 minutes gone and the total lowered to 1
// the two no longer meet, and at 12 minutes the show still runs.
TEST_F(WordShowTest, TotalLoweredBelowTheElapsedMinutesRunsOnUntilStop) {
  show.ChooseTime(TimeIndex(3));
  Start();
  Clock(2 * 60);
  show.ChooseTime(TimeIndex(1));
  EXPECT_FALSE(Tick().Ended);
  Clock(10 * 60);
  EXPECT_FALSE(Tick().Ended);
  EXPECT_TRUE(show.Running());
  show.PressStartStop();
  EXPECT_FALSE(show.Running());
}

// The clock is zeroed on starting, not on stopping, so after 75 seconds the stopped show still
// reports 1 minute.
TEST_F(WordShowTest, StartStopTogglesCaptionAndZeroesTheClock) {
  show.Show(settings);
  EXPECT_EQ(show.StartCaption(), "START");
  show.PressStartStop();
  EXPECT_EQ(show.StartCaption(), " STOP");
  Clock(75);
  show.PressStartStop();
  EXPECT_EQ(show.ElapsedMinutes(), 1);  // stopping keeps the time shown
  show.PressStartStop();
  EXPECT_EQ(show.ElapsedMinutes(), 0);
  EXPECT_EQ(show.ElapsedSeconds(), 0);
}

// With both texts off a tick still counts as shown: the background is filled and the clock goes
// on.
TEST_F(WordShowTest, LanguagesSwitchedOffDrawOnlyTheBackground) {
  show.ToggleLanguage1();
  show.ToggleLanguage2();
  Start();
  Clock(3);
  const TickResult tick = Tick();
  EXPECT_TRUE(tick.Shown);
  EXPECT_FALSE(tick.Word.Visible);
  EXPECT_FALSE(tick.Translation.Visible);
  EXPECT_EQ(tick.PanelClock, "0:3");
  show.ToggleLanguage2();
  EXPECT_TRUE(Tick().Translation.Visible);
}

// Each tick fills the area stored in EraseRect and then stores the area its own pair covers, so
// the second Fill equals the first tick's covered area. The first Fill is the starting value, as
// no pair has been drawn yet.
TEST_F(WordShowTest, FullScreenErasesThePreviousPairAndShowsTheClock) {
  Start();
  show.SetFullScreen(true);
  const TickResult first = Tick();
  EXPECT_EQ(first.Fill, (Rect{5, 30, 50, 50}));
  EXPECT_EQ(first.Word.PointSize, 40);
  EXPECT_EQ(first.DisplayClock, "0:0");
  const Rect covered = show.Options().EraseRect;
  EXPECT_EQ(covered.Top, first.Word.Y - 1);
  EXPECT_EQ(Tick().Fill, covered);

  show.SetPlacement(Placement::Random);
  Tick();
  // One draw for the left edge and one for the top. The two centred ticks before drew nothing.
  EXPECT_EQ(random.bounds.size(), 2u);
}

// The full screen background ends 7 short of the screen's size, 1000 - 7 = 993 and 800 - 7 = 793.
// The random placement and hide controls are offered only there.
TEST_F(WordShowTest, FrameFollowsFullScreen) {
  show.Show(settings);
  DisplayFrame frame = show.Frame(screen);
  EXPECT_EQ(frame.Client.Width, 610);
  EXPECT_EQ(frame.Client.Height, 55);
  EXPECT_EQ(frame.Background, kStripBackground);
  EXPECT_FALSE(frame.RandomVisible);
  EXPECT_FALSE(frame.HideEnabled);
  show.SetFullScreen(true);
  frame = show.Frame(screen);
  EXPECT_EQ(frame.Client.Width, 1000);
  EXPECT_EQ(frame.Client.Height, 800);
  EXPECT_EQ(frame.Background, (Rect{3, 3, 993, 793}));
  EXPECT_TRUE(frame.RandomVisible);
  EXPECT_TRUE(frame.HideEnabled);
  show.Show(settings);
  EXPECT_FALSE(show.FullScreen());  // every show starts on the strip
}

TEST_F(WordShowTest, ColoursComeFromSettingsAtShowAndGoBackAtClose) {
  settings.Set(16, "255");
  settings.Set(18, "nonsense");
  show.Show(settings);
  EXPECT_EQ(show.Colours().Background, Colour{255});
  EXPECT_EQ(show.Colours().Translation, kAqua);
  show.SetColour(ColourRole::Word, Colour{0x00FF00});
  show.PressStartStop();
  const TickResult tick = Tick();
  EXPECT_EQ(tick.Background, Colour{255});
  EXPECT_EQ(tick.Word.Ink, Colour{0x00FF00});

  show.ChooseInterval(IntervalIndex(200));
  show.Close(settings);
  EXPECT_FALSE(show.Running());
  // Close sets the running interval back to 1000 but keeps the choice of 200, which the next Show
  // brings back together with fast mode.
  EXPECT_EQ(show.Interval(), 1000);
  EXPECT_EQ(settings[16], "255");
  EXPECT_EQ(settings[17], "65280");
  EXPECT_EQ(settings[18], "16776960");

  // A new show in the same run keeps the panel's choices and the position.
  settings.Set(16, " ");
  show.Show(settings);
  EXPECT_EQ(show.Colours().Background, kNavy);
  EXPECT_EQ(show.Interval(), 200);
  EXPECT_TRUE(show.Options().FastMode);
  EXPECT_EQ(position, 2);
}

}  // namespace
}  // namespace zelto::wordshow
