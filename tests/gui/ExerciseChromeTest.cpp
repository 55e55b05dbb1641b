// The chrome of the exercise windows: back to the main window, closing the
// program through the main window, minimising to the icon bar and back, the
// shared window position, and the reading controls.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "exercises/BoxUnit.h"
#include "ExerciseWindowSupport.h"
#include "GlsBuilder.h"
#include "GuiTestSupport.h"
#include "shell/IconUnit.h"
#include "shell/MainUnit.h"
#include "exercises/SpellingUnit.h"
#include "exercises/Training1Unit.h"
#include "exercises/Training2Unit.h"

namespace zelto::test {
namespace {

// Fixed clock handed to AppRun and stamped on the list entry too, so a run doesn't depend on the
// day it happens.
constexpr double kNow = 46000.5;

// One row per window for the parameterised tests. The button is a pointer to member and the form a
// function because both are looked up in an AppRun that doesn't exist yet when the table is built.
struct Window {
  const char* name;
  PictureButton* TMainForm::*modeButton;
  ExerciseForm* (*form)(AppContext&);
  RestoreTarget restoreTarget;
  // True when the saved position is already updated while the window sits in the icon bar, false
  // when it still differs at that moment.
  bool writesPositionWhenHidden;
  const char* runningCaption;  // START's caption once a question is up
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in
// messages instead of the struct's raw bytes.
void PrintTo(const Window& window, std::ostream* out) { *out << window.name; }

const Window kWindows[] = {
    {"FlashCard", &TMainForm::Image37, [](AppContext& c) -> ExerciseForm* { return &c.Get<TTraining2Form>(); },
     RestoreTarget::Training2, true, "SHOW"},
    {"Spelling", &TMainForm::Image40, [](AppContext& c) -> ExerciseForm* { return &c.Get<TSpellingForm>(); },
     RestoreTarget::Spelling, true, "NEXT"},
    {"WordBox", &TMainForm::Image58, [](AppContext& c) -> ExerciseForm* { return &c.Get<TBoxForm>(); },
     RestoreTarget::Box, false, "NEXT"},
};

class ExerciseChrome : public ::testing::TestWithParam<Window> {
 protected:
  // The main window goes to (40, 30) before any mode window opens, a place the later moves to
  // (210, 140), (90, 70) and (170, 120) can't be confused with.
  void SetUp() override {
    GlsBuilder file("En", "Ru");
    file.Entry("cat", "", "kot", kNow);
    run.StartWithWords(file.Bytes());
    run.Main().move(40, 30);
  }
  ExerciseForm* form() { return GetParam().form(*run.context); }
  void InWindow(const std::function<void()>& steps) {
    InModeWindow(run.Main().*GetParam().modeButton, form(), steps);
  }
  // Settings are stored as text. std::stoi throws when there is no leading number, so an unwritten
  // position fails the test instead of passing as 0.
  QPoint SettingsPosition() const {
    return {std::stoi(run.context->settings[Settings::kLeft]), std::stoi(run.context->settings[Settings::kTop])};
  }

  AppRun run{kNow};
};

TEST_P(ExerciseChrome, OpensWhereTheMainWindowWasAndMainReturnsToItsOwnPosition) {
  InWindow([&] {
    EXPECT_FALSE(run.Main().isVisible());
    EXPECT_EQ(form()->pos(), QPoint(40, 30));
    EXPECT_EQ(form()->Label17->text(), "Zelto - Words");
    // Moving away from (40, 30) shows that the main window takes over this window's last position
    // and not its own old one.
    form()->move(210, 140);
    form()->Image63->Click();
    EXPECT_FALSE(form()->isVisible());
  });
  // These checks stand after InWindow because the mode button's click has returned by then and the
  // modal loop is over.
  EXPECT_TRUE(run.Main().isVisible());
  EXPECT_EQ(run.Main().pos(), QPoint(210, 140));
  EXPECT_EQ(SettingsPosition(), QPoint(210, 140));
  EXPECT_FALSE(run.quit);
}

TEST_P(ExerciseChrome, CloseEndsTheProgramThroughTheMainWindow) {
  InWindow([&] {
    form()->move(90, 70);
    form()->Image5->Click();
  });
  EXPECT_TRUE(run.quit);
  EXPECT_FALSE(run.Main().isVisible());
  EXPECT_EQ(SettingsPosition(), QPoint(90, 70));
}

TEST_P(ExerciseChrome, MinimiseGoesToTheIconBarAndRestoreShowsTheWindowIdleAgain) {
  auto* bar = &run.context->Get<TIconForm>();
  InWindow([&] {
    // A question must be up before minimising, otherwise the START caption checked after the
    // restore would prove nothing.
    form()->Image31->Click();
    EXPECT_EQ(form()->Label10()->text(), GetParam().runningCaption);
    form()->move(170, 120);
    // Queued before the click on Image12, since that click returns only after the bar has been
    // shown and hidden again.
    WhenVisible(bar, [&] {
      EXPECT_FALSE(form()->isVisible());
      EXPECT_FALSE(run.Main().isVisible());
      EXPECT_EQ(bar->RestoreTarget, GetParam().restoreTarget);
      // Compares two booleans: for the WordBox row the test demands that the settings do not yet
      // hold (170, 120), so an early write fails as well.
      EXPECT_EQ(SettingsPosition() == QPoint(170, 120), GetParam().writesPositionWhenHidden);
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(bar->Image3, &press);
      // Qt reports the buttons still held after the event, hence LeftButton for the press and
      // NoButton for the release.
      QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(bar->Image3, &release);
    });
    form()->Image12->Click();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(form()->isVisible());
    EXPECT_FALSE(run.Main().isVisible());
    EXPECT_EQ(form()->Label10()->text(), "START");  // shown afresh: the question is dropped
    EXPECT_TRUE(form()->Image31->IsEnabled());
  });
  // The steps leave the exercise open, so InModeWindow closes it, and that ordinary close must
  // bring the main window back.
  EXPECT_TRUE(run.Main().isVisible());
}

// The names become part of the test names, so a new row needs a unique one made of letters, digits
// or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Windows, ExerciseChrome, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& info) { return info.param.name; });

// Covers four windows, multiple choice included, in its own loop. The names here only feed
// SCOPED_TRACE and may contain spaces.
TEST(ExerciseReading, ReadButtonAndAutoReadWorkOnlyWithAVoiceChosen) {
  const struct {
    const char* name;
    PictureButton* TMainForm::*modeButton;
    ExerciseForm* (*form)(AppContext&);
  } windows[] = {
      {"multiple choice", &TMainForm::Image34, [](AppContext& c) -> ExerciseForm* { return &c.Get<TTraining1Form>(); }},
      {"flash card", &TMainForm::Image37, [](AppContext& c) -> ExerciseForm* { return &c.Get<TTraining2Form>(); }},
      {"spelling", &TMainForm::Image40, [](AppContext& c) -> ExerciseForm* { return &c.Get<TSpellingForm>(); }},
      {"word box", &TMainForm::Image58, [](AppContext& c) -> ExerciseForm* { return &c.Get<TBoxForm>(); }},
  };
  for (const bool chosen : {false, true}) {
    for (const auto& w : windows) {
      SCOPED_TRACE(std::string(w.name) + (chosen ? ", a voice chosen" : ", no voice"));
      // A new AppRun for each of the eight combinations keeps the voice setting and window state
      // of one from reaching the next.
      AppRun run{kNow};
      // A voice is installed in both passes, so the controls must follow the setting and not
      // merely the presence of a voice.
      run.speech->voices = {"first"};
      GlsBuilder file("En", "Ru");
      file.Entry("cat", "", "kot", kNow);
      run.StartWithWords(file.Bytes());
      // The setting as the voice dialog leaves it: " " when no voice is chosen.
      run.context->settings.Set(Settings::kVoice, chosen ? "0" : " ");
      ExerciseForm* form = w.form(*run.context);
      InModeWindow(run.Main().*w.modeButton, form, [&] {
        EXPECT_EQ(form->ReadButton()->IsEnabled(), chosen);
        EXPECT_EQ(LabelColour(form->ReadButton()->Caption()), chosen ? theme::kLime : theme::kBlack);
        EXPECT_EQ(form->CheckBox1->isEnabled(), chosen);
      });
    }
  }
}

// Tests the helper itself: InModeWindow must report a window that stays shut and must drop the
// waiting steps.
TEST(ModeWindowSteps, AWindowThatDoesNotOpenFailsTheTest) {
  AppRun run{kNow};
  run.Start();  // no list open: the exercise buttons open nothing
  bool ran = false;
  ::testing::TestPartResultArray failures;
  {
    // Captures the expected failure so that it doesn't fail this test. The inner scope ends the
    // capture before the assertions below, which must report normally.
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    InModeWindow(run.Main().Image40, &run.context->Get<TSpellingForm>(), [&ran] { ran = true; });
  }
  // Fatal, because the next line reads result 0.
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("did not open"), std::string::npos);
  // Gives a timer left behind by InModeWindow the chance to fire, which would set ran.
  QApplication::processEvents();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace zelto::test
