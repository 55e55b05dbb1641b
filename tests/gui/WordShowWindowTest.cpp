// The word show's display and control panel, opened from the main window,
// with their timers fired by the test: the panel's controls, the ticks'
// timing, drawing and clock, the end of a show, the colours' settings lines
// and what the main window does around the show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "ExerciseWindowSupport.h"
#include "FakeVocabularyWindow.h"
#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "core/TextFile.h"
#include "core/wordshow/ShowLayout.h"
#include "shell/MainUnit.h"
#include "ui/Widgets.h"
#include "wordshow/ColorUnit.h"
#include "wordshow/ScreenUnit.h"

namespace zelto::test {
namespace {

using wordshow::Colour;
using wordshow::TextLine;

// The same value goes into the list's entries and into the run that opens the list, so the two
// agree and no test depends on the real time.
constexpr double kNow = 46000.5;

// A timer the test fires by hand; it remembers how it was set.
class ManualTimer final : public TickTimer {
 public:
  // Setting an interval only records it and never starts the timer, so a test can read what the
  // program chose even while the show is idle.
  void SetInterval(int milliseconds) override {
    if (milliseconds != interval) ++restarts;
    interval = milliseconds;
  }
  int Interval() const override { return interval; }
  void Start() override { active = true; }
  void Stop() override { active = false; }
  bool IsActive() const override { return active; }
  // The tick handler runs at once, whatever the interval and even after Stop(). A tick that goes
  // through therefore proves nothing about the timer running; tests that care check `active` as
  // well.
  void Fire(int times = 1) {
    for (int i = 0; i < times; ++i) OnTick();
  }

  int interval = 0;
  int restarts = 0;
  bool active = false;
};

// A missing text is recorded as a failure but does not stop the test: -1 is returned, and
// setCurrentIndex(-1) then leaves the box with nothing selected.
int IndexOf(QComboBox* box, const QString& text) {
  const int index = box->findText(text);
  EXPECT_GE(index, 0) << text.toStdString();
  return index;
}

using Entries = std::vector<std::pair<std::string, std::string>>;  // word, translation

// A program with a list open and the display's timers in the test's hands.
struct ShowRun {
  // The raw pointers have to be taken before the two moves, because a moved-from unique_ptr is
  // null. From then on the display owns the timers, and wordTimer and clockTimer are only views of
  // them, to be used while the display keeps them. The list is opened before the timers are
  // replaced.
  explicit ShowRun(const Entries& entries = {{"house", "dom"}, {"cat", "kot"}, {"tree", "derevo"}}) {
    GlsBuilder file("En", "Ru");
    for (const auto& [word, translation] : entries) file.Entry(word, "", translation, kNow);
    run.StartWithWords(file.Bytes());
    auto word = std::make_unique<ManualTimer>();
    auto clock = std::make_unique<ManualTimer>();
    wordTimer = word.get();
    clockTimer = clock.get();
    Display().UseTimers(std::move(word), std::move(clock));
  }

  TScreenForm& Display() const { return run.context->Get<TScreenForm>(); }
  TColorForm& Panel() const { return run.context->Get<TColorForm>(); }
  Settings& settings() const { return run.context->settings; }
  // Returned by reference so that a test can plant a position as well as read it.
  int& Position() const { return run.context->Main.WordShowPosition; }

  // Presses WORD SHOW and runs the steps while the display is shown.
  void InShow(const std::function<void()>& steps) { InModeWindow(run.Main().Image61, &Display(), steps); }

  // The choice goes through the combo box, which signals only when its index changes. Choosing the
  // interval that is already current therefore does nothing in the program.
  void ChooseInterval(const QString& text) const { Panel().ComboBox2->setCurrentIndex(IndexOf(Panel().ComboBox2, text)); }
  void ChooseTime(const QString& text) const { Panel().ComboBox1->setCurrentIndex(IndexOf(Panel().ComboBox1, text)); }
  void StartStop() const { Panel().Image31->Click(); }
  QString Caption() const { return Panel().Label16()->text(); }
  void FullScreen(bool on) const {
    // click() toggles, so without this check asking twice for the same state would undo it. A real
    // click is used so that the program's handler runs as it would for the user.
    if (Panel().CheckBox1->isChecked() != on) Panel().CheckBox1->click();
  }

  AppRun run{kNow};
  ManualTimer* wordTimer = nullptr;
  ManualTimer* clockTimer = nullptr;
};

// The cell a text of a tick fills: its measured width at a size, and the
// height of that font's line.
QRect Cell(const TScreenForm& display, TextLine line, const QString& text, int pointSize, QPoint at) {
  // The metrics are taken against the canvas's own picture, because a point size turns into pixels
  // by the resolution of the device that is painted on.
  const QFontMetrics metrics(display.TextFont(line, pointSize), &display.Canvas->Picture());
  return QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
}

// The width and the place come from the program's own measuring and layout constants. It thus
// checks that a tick repaints what the layout says, not that the layout itself is right; the strip
// picture test works its cells out separately.
QRect StripCell(const TScreenForm& display, TextLine line, const QString& text, int pointSize) {
  const int width = display.MeasureText(line, ToAnsi(text), pointSize);
  const int top = line == TextLine::Word ? wordshow::kStripWordTop : wordshow::kStripTranslationTop;
  return Cell(display, line, text, pointSize, QPoint(wordshow::StripLeft(width), top));
}

// Covers x from 3 to 604 and y from 3 to 50 inclusive, inside the strip's 610 by 55 window.
const QRect kStripFill(3, 3, 602, 48);

// The bounding box of every pixel of one colour in the picture; empty when
// there is none.
QRect PixelsOf(const QImage& picture, const QColor& colour) {
  // Uniting a null rectangle with another gives the other, so the first match sets the box and
  // later ones widen it. Only exact matches count: pixels blended at the edge of a letter are left
  // out, so the box can be slightly smaller than the visible ink.
  QRect found;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y) == colour) found |= QRect(x, y, 1, 1);
  return found;
}

TEST(WordShowColours, ConvertBetweenTheSettingsFormAndQtColours) {
  // The settings form keeps red in the lowest byte and blue in the highest. 8388608 is 0x800000,
  // blue 128, hence navy; 65535 is 0x00FFFF, red and green, hence yellow. 0x123456 has three
  // different bytes, so any mix-up of channels shows.
  const struct {
    std::uint32_t value;
    QColor colour;
  } cases[] = {
      {8388608, theme::kNavy},  {65535, theme::kYellow}, {16776960, theme::kAqua},
      {255, theme::kRed},       {0, theme::kBlack},      {0x123456, QColor(0x56, 0x34, 0x12)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ToQColor(Colour{c.value}), c.colour);
    EXPECT_EQ(FromQColor(c.colour).Value, c.value);
  }
}

TEST(WordShowWindows, PanelOffersEveryControlWithItsDefaultsBesideTheStrip) {
  ShowRun r;
  r.InShow([&] {
    TColorForm& p = r.Panel();
    TScreenForm& d = r.Display();
    EXPECT_TRUE(p.isVisible());
    // The strip covers rows 0 to 54, so a panel starting at row 60 leaves it uncovered.
    EXPECT_EQ(p.pos(), QPoint(0, 60));
    EXPECT_EQ(p.size(), QSize(392, 122));
    EXPECT_TRUE(p.windowFlags() & Qt::WindowStaysOnTopHint);
    // The rounded corners are cut away; the middle is there.
    EXPECT_FALSE(p.mask().contains(QPoint(1, 1)));
    EXPECT_FALSE(p.mask().contains(QPoint(389, 119)));
    EXPECT_TRUE(p.mask().contains(QPoint(196, 60)));
    EXPECT_EQ(d.pos(), QPoint(0, 0));
    EXPECT_EQ(d.size(), QSize(610, 55));

    QStringList times, intervals;
    // The item texts are compared as one joined string, so a missing, extra or reordered item
    // fails. The program has to turn these texts into numbers, which is why the interval texts are
    // plain milliseconds.
    for (int i = 0; i < p.ComboBox1->count(); ++i) times << p.ComboBox1->itemText(i);
    for (int i = 0; i < p.ComboBox2->count(); ++i) intervals << p.ComboBox2->itemText(i);
    EXPECT_EQ(times.join(" "), "01 02 03 05 07 10 15 20 25 30");
    EXPECT_EQ(intervals.join(" "), "75 100 120 150 200 250 300 400 500 750 1000");
    EXPECT_EQ(p.ComboBox1->currentText(), "03");
    EXPECT_EQ(p.ComboBox2->currentText(), "1000");
    EXPECT_EQ(r.wordTimer->interval, 1000);
    EXPECT_FALSE(p.Image2->isVisible());

    // An empty colour is an invalid QColor and means that the label's colour is not checked.
    // "Rand." has to be hidden here because the show opens on the strip; full screen brings it
    // out.
    const struct {
      QLabel* label;
      QString text;
      QColor colour;
      bool visible;
    } labels[] = {
        {p.Label8, "En", theme::kLime, true},     {p.Label9, "Ru", theme::kLime, true},
        {p.Label5, "Centre", theme::kLime, true}, {p.Label6, "Rand.", theme::kGreen, false},
        {p.Label11, "Bgnd.", {}, true},           {p.Label12, "Lang 1", {}, true},
        {p.Label14, "Lang 2", {}, true},          {p.Label16(), "START", theme::kLime, true},
        {p.Label17, "", {}, true},                {d.Label1, "Show", {}, false},
        {d.Label2, "", {}, true},
    };
    for (const auto& l : labels) {
      SCOPED_TRACE(l.label->objectName().toStdString());
      EXPECT_EQ(l.label->text(), l.text);
      if (l.colour.isValid()) {
        EXPECT_EQ(LabelColour(l.label), l.colour);
      }
      EXPECT_EQ(l.label->isVisible(), l.visible);
    }
    const struct {
      QCheckBox* box;
      QString text;
      bool checked, enabled;
    } boxes[] = {
        {p.CheckBox1, "Full Screen", false, true},
        {p.CheckBox2, "Sound", false, false},  // no voice chosen
        {p.CheckBox3, "Hide", false, false},   // only in full screen
    };
    for (const auto& b : boxes) {
      SCOPED_TRACE(b.box->objectName().toStdString());
      EXPECT_EQ(b.box->text(), b.text);
      EXPECT_EQ(b.box->isChecked(), b.checked);
      EXPECT_EQ(b.box->isEnabled(), b.enabled);
    }
    EXPECT_EQ(p.CheckBox3->toolTip(), "Hide Control Panel");
    EXPECT_EQ(d.Label1->toolTip(), "Show Control Panel");
    EXPECT_EQ(p.Image63->Caption()->text(), "main");
    EXPECT_EQ(p.Image63->Spot()->toolTip(), "Back to main window");
  });
}

TEST(WordShowWindows, IntervalBoxSetsTheTimerSoundAndTheFastPicture) {
  ShowRun r;
  // The voice has to be set before the show opens, since the "Sound" box is already expected to be
  // enabled before any interval is chosen.
  r.settings().Set(Settings::kVoice, "0");
  r.InShow([&] {
    TColorForm& p = r.Panel();
    EXPECT_TRUE(p.CheckBox2->isEnabled());
    // The steps sit on both sides of the limits: 250 still shows the fast picture and 300 does
    // not, while 750 is already too fast for sound. The first step is not 1000 because that is the
    // default, and choosing it again would signal nothing.
    const struct {
      QString interval;
      bool sound, picture;
    } steps[] = {{"750", false, false}, {"1000", true, false}, {"250", false, true},
                 {"300", false, false}, {"75", false, true},   {"1000", true, false}};
    for (const auto& s : steps) {
      SCOPED_TRACE(s.interval.toStdString());
      r.ChooseInterval(s.interval);
      EXPECT_EQ(r.wordTimer->interval, s.interval.toInt());
      EXPECT_EQ(p.CheckBox2->isEnabled(), s.sound);
      EXPECT_EQ(p.Image2->isVisible(), s.picture);
    }
  });
}

TEST(WordShowWindows, WordTicksKeepTheirEntryForItsLengthOrTheFastIntervalAndSpeakOnlyWhenSlow) {
  // At 1000 the first word tick replaces the timer's interval with one for the entry it drew, 2100
  // for "House". At 750 and 75 the chosen interval stays as it is and nothing is spoken.
  const struct {
    const char* interval;
    int staysFor;
    bool spoken;
  } cases[] = {{"1000", 2100, true}, {"75", 75, false}, {"750", 750, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interval);
    ShowRun r(Entries{{"House", "dom"}});
    r.run.speech->voices = {"first"};
    r.settings().Set(Settings::kVoice, "0");
    r.InShow([&] {
      // Checked while the interval is still 1000. The faster cases then owe their silence to the
      // interval and not to a box that was never checked.
      r.Panel().CheckBox2->setChecked(true);
      r.ChooseInterval(c.interval);
      r.StartStop();
      EXPECT_EQ(r.Caption(), " STOP");
      EXPECT_TRUE(r.wordTimer->active);
      EXPECT_TRUE(r.clockTimer->active);
      EXPECT_EQ(r.clockTimer->interval, 1000);
      // Nothing is drawn before the first interval has passed.
      EXPECT_TRUE(PixelsOf(r.Display().Canvas->Picture(), theme::kYellow).isEmpty());
      r.wordTimer->Fire();
      EXPECT_EQ(r.wordTimer->interval, c.staysFor);
      EXPECT_FALSE(PixelsOf(r.Display().Canvas->Picture(), theme::kYellow).isEmpty());
    });
    std::vector<std::string> spoken;
    for (const auto& t : r.run.speech->texts) spoken.push_back(t.bytes);
    // Exactly one text is expected after one tick: the word without its translation, and in small
    // letters although the entry says "House".
    EXPECT_EQ(spoken, c.spoken ? std::vector<std::string>{"house"} : std::vector<std::string>{});
  }
}

TEST(WordShowWindows, StripTickRepaintsOnlyTheStripAndTheTwoTextsAtTheirSizes) {
  // The word's size steps down as the text grows: 39 letters keep 16 points, 45 get 14 and 80 get
  // 10. The translation is expected at 16 each time, so a long word must not shrink the other
  // line.
  const std::string word39(39, 'w'), word45(45, 'w'), word80(80, 'm');
  const struct {
    std::string word;
    int wordSize;
  } cases[] = {{"house", 16}, {word39, 16}, {word45, 14}, {word80, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word.size());
    ShowRun r(Entries{{c.word, "dom"}});
    r.InShow([&] {
      TScreenForm& d = r.Display();
      r.StartStop();
      r.wordTimer->Fire();
      const QRect word = StripCell(d, TextLine::Word, QString::fromStdString(c.word), c.wordSize);
      const QRect translation = StripCell(d, TextLine::Translation, "dom", 16);
      // Regions compare as sets of pixels, so the order and overlap of the rectangles do not
      // matter, but one pixel repainted too many or too few fails.
      EXPECT_EQ(d.Canvas->LastRepaint(), QRegion(kStripFill) + word + translation);
    });
  }
}

TEST(WordShowWindows, StripPictureShowsTheBackgroundAndEachTextWhereItsCellIs) {
  ShowRun r(Entries{{"WWW", "illicit"}});
  // Colours of a show before: a maroon background, white words, lime translations.
  r.settings().Set(Settings::kShowBackground, "128");
  // Read in the settings form, 16777215 is 0xFFFFFF, white, and 65280 is 0x00FF00, lime; the 128
  // above is red alone, maroon. The lines must be set before the show opens, because that is when
  // they are read.
  r.settings().Set(Settings::kShowWordColour, "16777215");
  r.settings().Set(Settings::kShowTranslationColour, "65280");
  // Two faces of different widths, so that a text measured or drawn in the
  // other line's font shows.
  r.run.context->Main.Font1 = "DejaVu Sans Mono";
  r.run.context->Main.Font2 = "DejaVu Serif";
  r.InShow([&] {
    TScreenForm& d = r.Display();
    r.StartStop();
    r.wordTimer->Fire();
    QApplication::processEvents();
    const QImage picture = d.grab().toImage();
    ASSERT_EQ(picture.size(), QSize(610, 55));
    // (3, 3) and (604, 50) are the first and last pixels of the area a tick fills, and (300, 2)
    // lies just above it. The background must therefore reach beyond what the tick repaints.
    for (const QPoint at : {QPoint(3, 3), QPoint(20, 40), QPoint(604, 50), QPoint(300, 2)})
      EXPECT_EQ(picture.pixelColor(at), theme::kMaroon) << at.x() << "," << at.y();
    // The cells worked out here from the faces themselves.
    const auto cell = [&d](const QString& family, const QString& text, int top) {
      QFont font(family);
      font.setPointSize(16);
      const QFontMetrics metrics(font, &d.Canvas->Picture());
      const int width = metrics.horizontalAdvance(text);
      // 305 is the middle of the 610 pixel window, and the half width is rounded down: widths of
      // 40 and 41 both start at 285.
      return QRect(305 - width / 2, top, width, metrics.height());
    };
    const QRect word = cell("DejaVu Sans Mono", "WWW", 4);
    const QRect translation = cell("DejaVu Serif", "illicit", 27);
    const QRect white = PixelsOf(picture, theme::kWhite);
    const QRect lime = PixelsOf(picture, theme::kLime);
    // An ASSERT inside the steps returns from the lambda only, so the code after InShow still
    // runs. Here it keeps the checks on position from working with an empty box.
    ASSERT_FALSE(white.isEmpty());
    ASSERT_FALSE(lime.isEmpty());
    EXPECT_TRUE(word.contains(white)) << "word ink outside its cell";
    EXPECT_TRUE(translation.contains(lime)) << "translation ink outside its cell";
    // Centred on 305: the ink is spread over most of the measured width.
    EXPECT_GT(white.width(), word.width() * 2 / 3);
    EXPECT_NEAR(white.center().x(), 305, 4);
    EXPECT_NEAR(lime.center().x(), 305, 4);
  });
}

TEST(WordShowWindows, HiddenLanguagesLeaveOnlyTheBackgroundWhileTheClockRuns) {
  ShowRun r(Entries{{"Haus", "house"}});
  r.InShow([&] {
    TColorForm& p = r.Panel();
    // The language labels are switches: lime means shown, green hidden. The click at the end of
    // this test turns the word's language on again.
    ClickLabelOf(p.Label8);
    ClickLabelOf(p.Label9);
    EXPECT_EQ(LabelColour(p.Label8), theme::kGreen);
    EXPECT_EQ(LabelColour(p.Label9), theme::kGreen);
    r.StartStop();
    r.clockTimer->Fire(3);
    r.wordTimer->Fire();
    // With both languages hidden the tick still clears the strip, but no text cell is added to the
    // repainted region.
    EXPECT_EQ(r.Display().Canvas->LastRepaint(), QRegion(kStripFill));
    EXPECT_TRUE(PixelsOf(r.Display().Canvas->Picture(), theme::kYellow).isEmpty());
    EXPECT_TRUE(PixelsOf(r.Display().Canvas->Picture(), theme::kAqua).isEmpty());
    // Seconds are written without a leading zero, so three clock ticks give "0:3".
    EXPECT_EQ(p.Label17->text(), "0:3");
    ClickLabelOf(p.Label8);
    EXPECT_EQ(LabelColour(p.Label8), theme::kLime);
  });
}

TEST(WordShowWindows, ShowStopsAtTheFirstWordTickOnceTheMinutesEqualTheTotal) {
  ShowRun r;
  r.InShow([&] {
    TColorForm& p = r.Panel();
    r.ChooseTime("01");
    r.StartStop();
    // After 59 seconds the minutes are still 0, so the word tick that follows finds them different
    // from the total of 1 and the show goes on.
    r.clockTimer->Fire(59);
    r.wordTimer->Fire();
    EXPECT_EQ(r.Caption(), " STOP");
    EXPECT_EQ(p.Label17->text(), "0:59");
    // The sixtieth second brings the minutes to 1. The word tick after it is the one that compares
    // them with the total, stops both timers and empties the clock.
    r.clockTimer->Fire();
    r.wordTimer->Fire();
    EXPECT_EQ(r.Caption(), "START");
    EXPECT_FALSE(r.wordTimer->active);
    EXPECT_FALSE(r.clockTimer->active);
    EXPECT_EQ(p.Label17->text(), "");

    // A total lowered below the minutes shown runs on until STOP.
    r.ChooseTime("03");
    r.StartStop();
    EXPECT_EQ(r.Caption(), " STOP");
    // 120 seconds make 2 minutes, below the total of 3. Once the total drops to 1 the minutes have
    // already passed it, and because the test is for equality, 2 against 1 never ends the show.
    // Changing it to "at least" would break this case.
    r.clockTimer->Fire(120);
    r.ChooseTime("01");
    r.wordTimer->Fire(3);
    EXPECT_EQ(r.Caption(), " STOP");
    EXPECT_EQ(p.Label17->text(), "2:0");
    r.StartStop();
    EXPECT_EQ(r.Caption(), "START");
    EXPECT_FALSE(r.wordTimer->active);
    EXPECT_FALSE(r.clockTimer->active);
    // START again counts from nothing.
    r.StartStop();
    // Gives "0:1" and not "2:1": the seconds of the stopped show must not carry over.
    r.clockTimer->Fire();
    r.wordTimer->Fire();
    EXPECT_EQ(p.Label17->text(), "0:1");
  });
}

TEST(WordShowWindows, ClocksAreEmptiedAtTheEndOfAFullScreenShowAndAtTheNextShow) {
  ShowRun r;
  r.InShow([&] {
    TScreenForm& d = r.Display();
    TColorForm& p = r.Panel();
    r.FullScreen(true);
    r.ChooseTime("01");
    r.StartStop();
    r.clockTimer->Fire(60);
    r.wordTimer->Fire();
    EXPECT_EQ(r.Caption(), "START");
    EXPECT_EQ(d.Label2->text(), "");
    EXPECT_EQ(p.Label17->text(), "");

    // A show left while its clocks run...
    r.StartStop();
    // Five seconds under a total of one minute keep the show running, so "main" leaves it with
    // time on both clocks. The reset must then come from leaving or from opening the next show,
    // not from the normal end.
    r.clockTimer->Fire(5);
    r.wordTimer->Fire();
    EXPECT_EQ(d.Label2->text(), "0:5");
    EXPECT_EQ(p.Label17->text(), "0:5");
    p.Image63->Click();
  });
  // ...leaves no time on either clock for the next one.
  r.InShow([&] {
    EXPECT_EQ(r.Display().Label2->text(), "");
    EXPECT_EQ(r.Panel().Label17->text(), "");
  });
}

TEST(WordShowWindows, SoundCheckedWithNoVoiceChosenStaysSilentAtEveryTick) {
  ShowRun r(Entries{{"House", "dom"}, {"cat", "kot"}});
  r.run.speech->voices = {"first"};
  r.settings().Set(Settings::kVoice, " ");
  r.InShow([&] {
    TColorForm& p = r.Panel();
    EXPECT_FALSE(p.CheckBox2->isEnabled());
    // The interval box offers "Sound" again whether a voice is chosen or not.
    r.ChooseInterval("750");
    r.ChooseInterval("1000");
    ASSERT_TRUE(p.CheckBox2->isEnabled());
    p.CheckBox2->click();
    ASSERT_TRUE(p.CheckBox2->isChecked());
    // Whatever the start said before stays all there is.
    const auto said = [&r] { return (r.run.prompt->messages + r.run.prompt->errors).join(" | ").toStdString(); };
    // Compared as a snapshot because opening the list may already have produced messages; only new
    // ones count as a complaint about the missing voice.
    const std::string before = said();
    r.StartStop();
    // Three ticks over two entries also cover the return to the first one, so a message shown at
    // any of them would be noticed.
    r.wordTimer->Fire(3);
    EXPECT_EQ(said(), before);
  });
  EXPECT_TRUE(r.run.speech->texts.empty());
}

TEST(WordShowWindows, EntriesCycleAndAPositionBeyondTheListStartsAtTheFirst) {
  ShowRun r;
  r.Position() = 40;  // left there by a show of a longer list
  r.InShow([&] {
    r.StartStop();
    std::vector<int> next;
    // The position is counted from 1 and names the entry that comes next. 40 lies beyond the three
    // entries, so the first tick shows entry 1 and leaves 2; the third tick shows entry 3 and
    // wraps to 1.
    for (int i = 0; i < 5; ++i) {
      r.wordTimer->Fire();
      next.push_back(r.Position());
    }
    EXPECT_EQ(next, (std::vector<int>{2, 3, 1, 2, 3}));
  });
  EXPECT_EQ(r.Position(), 3);  // kept for the next show
}

TEST(WordShowWindows, FullScreenTickErasesOnlyThePreviousPairAndShowsTheClock) {
  ShowRun r(Entries{{"house", "dom"}, {"cat", "kot"}});
  r.InShow([&] {
    TScreenForm& d = r.Display();
    TColorForm& p = r.Panel();
    r.FullScreen(true);
    const QSize screen = d.ScreenSize();
    EXPECT_EQ(d.size(), screen);
    EXPECT_TRUE(p.Label6->isVisible());
    EXPECT_TRUE(p.CheckBox3->isEnabled());
    r.StartStop();
    r.clockTimer->Fire(67);
    r.wordTimer->Fire();
    // With a screen 800 pixels high, s is 40 and the middle row 400. The word's top is 400 - 53 =
    // 347, since 40 * 4 / 3 multiplies before it divides, and the translation's top is 400 + 20 =
    // 420.
    const int s = screen.height() / 20;
    const auto placed = [&](TextLine line, const QString& text, QPoint at) { return Cell(d, line, text, s, at); };
    const int w1 = d.MeasureText(TextLine::Word, ToAnsi("house"), s);
    const int w2 = d.MeasureText(TextLine::Translation, ToAnsi("dom"), s);
    const int middle = screen.width() / 2;
    const QRect word = placed(TextLine::Word, "house", {middle - w1 / 2, screen.height() / 2 - s * 4 / 3});
    const QRect translation = placed(TextLine::Translation, "dom", {middle - w2 / 2, screen.height() / 2 + s / 2});
    // The first tick has no earlier pair to erase, so this fixed rectangle is expected instead, as
    // in the random placement test.
    const QRect firstErase(5, 30, 45, 20);
    EXPECT_EQ(d.Canvas->LastRepaint(), QRegion(firstErase) + word + translation);
    EXPECT_EQ(d.Label2->text(), "1:7");
    EXPECT_EQ(p.Label17->text(), "1:7");

    // The next tick erases what the first one covered, and no more.
    const int left = std::min(word.left(), translation.left()) - 4;
    // The erased area starts 4 pixels left of the wider text and ends 1 pixel past its right side.
    // With s = 40 it runs from row 346 over 154 rows, to two text sizes below the translation's
    // top. It must cover the old pair entirely, because a full screen tick does not clear the
    // whole screen.
    const QRect covered(left, word.top() - 1, std::max(w1, w2) + 5, translation.top() + 2 * s - (word.top() - 1));
    r.wordTimer->Fire();
    const int w3 = d.MeasureText(TextLine::Word, ToAnsi("cat"), s);
    const int w4 = d.MeasureText(TextLine::Translation, ToAnsi("kot"), s);
    const QRect word2 = placed(TextLine::Word, "cat", {middle - w3 / 2, word.top()});
    const QRect translation2 = placed(TextLine::Translation, "kot", {middle - w4 / 2, translation.top()});
    EXPECT_EQ(d.Canvas->LastRepaint(), QRegion(covered) + word2 + translation2);
    // What the first tick drew is gone: all the ink is the second pair's.
    EXPECT_TRUE(translation2.contains(PixelsOf(d.Canvas->Picture(), theme::kAqua)));
    EXPECT_TRUE(word2.contains(PixelsOf(d.Canvas->Picture(), theme::kYellow)));
  });
}

TEST(WordShowWindows, RandomPlacementDrawsWhereTheCoreSays) {
  ShowRun r(Entries{{"house", "dom"}});
  r.InShow([&] {
    TScreenForm& d = r.Display();
    r.FullScreen(true);
    ClickLabelOf(r.Panel().Label6);
    EXPECT_EQ(LabelColour(r.Panel().Label6), theme::kLime);
    EXPECT_EQ(LabelColour(r.Panel().Label5), theme::kGreen);
    // Seeding comes last before START, so that the display and the second generator below give the
    // same numbers. Any extra draw between here and the placing of the pair would put the two out
    // of step.
    d.Random().Reseed(7);
    r.StartStop();
    r.wordTimer->Fire();
    SeededRandom same(7);
    const QSize screen = d.ScreenSize();
    const auto measure = [&d](TextLine line, const AnsiString& text, int size) { return d.MeasureText(line, text, size); };
    // The expected pair comes from the same core function, given the same texts, screen and
    // measuring as the display. If the display changes the arguments it passes, these have to
    // follow.
    const wordshow::FullScreenPair pair =
        wordshow::PlaceFullScreen({screen.width(), screen.height()}, ToAnsi("house"), 6, ToAnsi("dom"), 4,
                                  wordshow::Placement::Random, measure, same);
    const QRect word = Cell(d, TextLine::Word, "house", pair.WordSize, {pair.WordX, pair.WordY});
    const QRect translation = Cell(d, TextLine::Translation, "dom", pair.TranslationSize,
                                   {pair.TranslationX, pair.TranslationY});
    EXPECT_EQ(d.Canvas->LastRepaint(), QRegion(5, 30, 45, 20) + word + translation);
  });
}

TEST(WordShowWindows, PanelIsDraggedByItsBackgroundAndTheDisplayStaysInTheCorner) {
  ShowRun r;
  r.InShow([&] {
    const struct {
      QWidget* window;
      QPoint grab;
      QPoint moved;
    } cases[] = {
        {&r.Panel(), QPoint(262, 100), QPoint(30, 20)},  // between the clock and "main"
        {&r.Display(), QPoint(300, 20), QPoint(0, 0)},   // the picture takes the press
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.window->objectName().toStdString());
      // sendEvent delivers straight to the widget it is given without looking for the one under
      // the mouse, so the test finds that child itself and maps the point into its coordinates.
      QWidget* under = c.window->childAt(c.grab);
      ASSERT_NE(under, nullptr);
      const QPoint before = c.window->pos();
      const QPointF local = under->mapFrom(c.window, c.grab);
      const QPointF start = under->mapToGlobal(local);
      QMouseEvent press(QEvent::MouseButtonPress, local, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(under, &press);
      // A move event names no button of its own; the held left button is given in the set of
      // pressed buttons. Local and global positions are shifted by the same (30, 20).
      QMouseEvent move(QEvent::MouseMove, local + QPointF(30, 20), start + QPointF(30, 20), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(under, &move);
      QMouseEvent release(QEvent::MouseButtonRelease, local + QPointF(30, 20), start + QPointF(30, 20),
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(under, &release);
      // Objects given to deleteLater would otherwise stay until control returns to the event loop.
      // Delivering these events here finishes them before the position is read and the next window
      // is tried.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(c.window->pos(), before + c.moved);
    }
  });
}

TEST(WordShowWindows, HideAndShowTradeThePanelForTheDisplaysShowLabel) {
  ShowRun r;
  r.InShow([&] {
    TScreenForm& d = r.Display();
    TColorForm& p = r.Panel();
    r.FullScreen(true);
    p.CheckBox3->click();
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(p.CheckBox3->isChecked());
    EXPECT_TRUE(d.Label1->isVisible());
    EXPECT_TRUE(d.Label1->isEnabled());
    ClickLabelOf(d.Label1);
    EXPECT_TRUE(p.isVisible());
    EXPECT_FALSE(d.Label1->isVisible());
    EXPECT_FALSE(d.Label1->isEnabled());
    // A second click keeps the box checked and hides the panel again.
    p.CheckBox3->click();
    EXPECT_TRUE(p.CheckBox3->isChecked());
    EXPECT_FALSE(p.isVisible());
    // The panel must be back before the checks below: a label in a hidden window is never visible,
    // so Label6 would pass without proving anything.
    ClickLabelOf(d.Label1);

    r.FullScreen(false);
    EXPECT_EQ(d.size(), QSize(610, 55));
    EXPECT_FALSE(p.Label6->isVisible());
    EXPECT_FALSE(p.CheckBox3->isEnabled());
  });
}

TEST(WordShowWindows, ColourLabelsTakeTheChosenColourAndCancellingKeepsIt) {
  ShowRun r(Entries{{"Haus", "house"}});
  // The answers are used up in the order of the clicks below, and the invalid QColor stands for a
  // cancelled dialog.
  r.run.prompt->colours = {theme::kMaroon, QColor(), theme::kWhite};
  r.InShow([&] {
    TScreenForm& d = r.Display();
    TColorForm& p = r.Panel();
    ClickLabelOf(p.Label11);  // maroon
    // The window takes its new colour at once.
    EXPECT_EQ(d.Canvas->Picture().pixelColor(300, 20), theme::kMaroon);
    ClickLabelOf(p.Label12);  // cancelled
    ClickLabelOf(p.Label14);  // white
    r.StartStop();
    r.wordTimer->Fire();
    EXPECT_FALSE(PixelsOf(d.Canvas->Picture(), theme::kYellow).isEmpty());
    EXPECT_FALSE(PixelsOf(d.Canvas->Picture(), theme::kWhite).isEmpty());
    EXPECT_TRUE(PixelsOf(d.Canvas->Picture(), theme::kAqua).isEmpty());
    EXPECT_EQ(d.Canvas->Picture().pixelColor(10, 10), theme::kMaroon);
  });
  EXPECT_EQ(r.settings()[16], "128");
  EXPECT_EQ(r.settings()[17], "65535");
  EXPECT_EQ(r.settings()[18], "16777215");
}

TEST(WordShowWindows, ColourLinesAreReadAtShowWithTextThatIsNoColourFallingBack) {
  // 16777215 is 0xFFFFFF, the highest value accepted; one more falls back to navy. The whole line
  // has to be a number, so "12x" is not read as 12.
  const struct {
    const char* line;
    const char* written;  // the line after a show that changed nothing
  } cases[] = {
      {"255", "255"},         {"16777215", "16777215"}, {"", "8388608"},   {" ", "8388608"},
      {"navy", "8388608"},    {"16777216", "8388608"},  {"-1", "8388608"}, {"12x", "8388608"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("line 16 \"") + c.line + "\"");
    ShowRun r;
    r.settings().Set(16, c.line);
    // "0" is a real colour, black, and must not be taken for a missing value. The bad line beside
    // it falls back on its own, to aqua, without touching the others.
    r.settings().Set(17, "0");
    r.settings().Set(18, "bad");
    r.InShow([&] {
      const QColor expected = ToQColor(Colour{static_cast<std::uint32_t>(std::stoul(c.written))});
      EXPECT_EQ(r.Display().Canvas->Picture().pixelColor(300, 20), expected);
    });
    EXPECT_EQ(r.settings()[16], c.written);
    EXPECT_EQ(r.settings()[17], "0");
    EXPECT_EQ(r.settings()[18], "16776960");
  }
}

TEST(WordShowWindows, ColourLinesReachTheSettingsFileWhenTheProgramEnds) {
  ShowRun r;
  // Three different channels show the byte order in the file: red 0x11 ends up lowest, giving
  // 0x332211.
  r.run.prompt->colours = {QColor(0x11, 0x22, 0x33)};
  r.InShow([&] { ClickLabelOf(r.Panel().Label11); });
  r.run.Close();
  const auto lines = ReadTextLines(r.run.dir.Data("Vocab.ini"));
  ASSERT_TRUE(lines);
  // The lines are read by index up to 18, so a shorter file has to end the test here.
  ASSERT_GT(lines->size(), 18u);
  EXPECT_EQ((*lines)[16], std::to_string(0x332211));
  EXPECT_EQ((*lines)[17], "65535");
  EXPECT_EQ((*lines)[18], "16776960");
}

TEST(WordShowWindows, WordShowButtonClosesTheVocabularyAndMainComesBackAfterTheShow) {
  ShowRun r;
  FakeVocabularyWindow* vocabulary = FakeVocabularyWindow::Install(*r.run.context);
  TMainForm& main = r.run.Main();
  // Each value is set to the opposite of what the checks in the show expect, so every check proves
  // that pressing WORD SHOW changed something.
  r.run.context->VocabularyOpen = true;
  main.Image55->SetEnabled(false);
  main.Image55->SetCaptionColour(theme::kBlack);
  r.settings().Set(Settings::kMainVisible, "0");
  main.move(123, 45);
  r.run.context->Main.QuitRequested = 1;
  r.InShow([&] {
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(r.Panel().isVisible());
    // The order counts: the vocabulary is saved before it is closed.
    EXPECT_EQ(vocabulary->calls, (QStringList{"save", "close"}));
    EXPECT_FALSE(r.run.context->VocabularyOpen);
    EXPECT_EQ(r.settings()[Settings::kMainVisible], "1");
    EXPECT_TRUE(main.Image55->IsEnabled());
    EXPECT_EQ(LabelColour(main.Image55->Caption()), theme::kLime);
    EXPECT_EQ(r.run.context->Main.QuitRequested, 0);
    r.FullScreen(true);
    r.StartStop();
    // "main" ends the show: the display, then the panel.
    r.Panel().Image63->Click();
    EXPECT_FALSE(r.Display().isVisible());
    EXPECT_FALSE(r.Panel().isVisible());
  });
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(r.settings()[Settings::kLeft], "123");
  EXPECT_EQ(r.settings()[Settings::kTop], "45");
  EXPECT_FALSE(r.wordTimer->active);
  EXPECT_FALSE(r.clockTimer->active);
  EXPECT_EQ(r.wordTimer->interval, 1000);

  // The next show starts idle on the strip.
  r.InShow([&] {
    EXPECT_EQ(r.Caption(), "START");
    EXPECT_FALSE(r.Panel().CheckBox1->isChecked());
    EXPECT_EQ(r.Display().size(), QSize(610, 55));
    // The vocabulary was already closed by the first show, so pressing WORD SHOW again must not
    // save or close it a second time.
    EXPECT_EQ(vocabulary->calls, (QStringList{"save", "close"}));
  });
}

TEST(WordShowWindows, DisplayShowsTheVocabularyWindowWhenItIsInUse) {
  ShowRun r;
  FakeVocabularyWindow* vocabulary = FakeVocabularyWindow::Install(*r.run.context);
  r.run.context->VocabularyOpen = true;
  bool ran = false;
  // The steps have to be registered before ShowModal, which does not return until the display is
  // closed; closing it inside them is what lets the test go on. The display is opened directly
  // because the WORD SHOW button would first close the vocabulary.
  WhenVisible(&r.Display(), [&] {
    ran = true;
    r.Display().close();
  });
  r.Display().ShowModal();
  EXPECT_TRUE(ran);
  EXPECT_EQ(vocabulary->calls, QStringList{"show"});
}

TEST(WordShowWindows, PanelTakesTheMouseWhileTheDisplayIsModal) {
  ShowRun r;
  r.InShow([&] {
    // Through the window system, where Qt drops the input of blocked windows.
    HotSpot* start = r.Panel().Image31->Spot();
    QWindow* panel = r.Panel().windowHandle();
    ASSERT_NE(panel, nullptr);
    // Calling Click() on the control would skip the blocking of input by modal windows. A click
    // sent to the native window goes through it, so the caption changes only if the panel is
    // exempt.
    QTest::mouseClick(panel, Qt::LeftButton, {}, start->mapTo(&r.Panel(), start->rect().center()));
    EXPECT_EQ(r.Caption(), " STOP");
  });
}

}  // namespace
}  // namespace zelto::test
