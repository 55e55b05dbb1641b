// Word capture's program side on the offscreen platform: the title signal
// through a stand-in title, the pasted text, the hook's coming and going,
// and the pop-up window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "GuiTestSupport.h"
#include "ScriptedTitle.h"
#include "vocabulary/PopUpUnit.h"
#include "vocabulary/WordCapture.h"

namespace zelto::test {
namespace {

// The capture object is declared last and so is destroyed first, while the window, the prompt and
// the fields its callbacks write to still exist. A field that it refers to belongs above it.
class WordCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    capture.SetTitle(std::make_unique<ScriptedTitle>(&title, &writes));
    capture.SetHookCalls({[this] { ++sets; }, [this] { ++removes; }});
    // The clipboard is shared by the whole process, so it is emptied before and after each test to
    // keep one test's text out of the next.
    QApplication::clipboard()->setText(QString());
  }
  void TearDown() override { QApplication::clipboard()->setText(QString()); }

  QWidget window;
  FakePrompt prompt;
  QStringList captured;
  QString title = "ZeltoVocabularyForm";
  QStringList writes;
  int sets = 0, removes = 0;
  WordCapture capture{window, prompt, [this](const QString& text) { captured.append(text); }};
};

struct TickCase {
  const char* name;
  QString pasted;
  QString looked;  // what the lookup field receives
  // Makes a failed case print its name instead of the raw bytes of the struct.
  friend void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }
};

class CaptureTickTest : public WordCaptureTest, public ::testing::WithParamInterface<TickCase> {};

// Three ticks show the whole exchange: nothing without the signal, one capture with it, and
// nothing again afterwards.
TEST_P(CaptureTickTest, TheSignalIsTakenOnceAndTheCleanedWordHandedOver) {
  QApplication::clipboard()->setText(GetParam().pasted);
  capture.CaptureTimerTick();
  EXPECT_TRUE(captured.isEmpty()) << "a tick without the signal captured";

  title = "CAPTURE";
  capture.CaptureTimerTick();
  EXPECT_EQ(captured, QStringList{GetParam().looked});
  // Writing the usual title back is what ends the signal. Without it the next tick would find
  // "CAPTURE" still there and take the word again.
  EXPECT_EQ(writes, QStringList{"ZeltoVocabularyForm"});

  capture.CaptureTimerTick();
  EXPECT_EQ(captured.size(), 1) << "the signal was taken twice";
}

// A signal is answered even when no usable text is left: a single character or an empty clipboard
// hands over an empty string, so the list of captures still grows by one. A hyphen turns into a
// blank, and a note in brackets is cut off with the blank before it. The case names become part of
// the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Pasted, CaptureTickTest,
    ::testing::Values(TickCase{"Comma", "apple,", "apple"},
                      TickCase{"Hyphen", "well-known", "well known"},
                      TickCase{"Note", "bank (river)", "bank"},
                      TickCase{"OneCharacter", "a", ""},
                      TickCase{"Nothing", "", ""},
                      TickCase{"Cyrillic", QString::fromUtf8("\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE,"),
                               QString::fromUtf8("\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE")},
                      // What the code page cannot hold becomes "?", then a blank.
                      TickCase{"OutsideTheCodePage", QString::fromUtf8("na\xC3\xAFve"), "na ve"},
                      TickCase{"NothingTheCodePageHolds", QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"), ""},
                      TickCase{"Lines", "\r\n  dog  \r\n", "dog"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordCaptureTest, InstallAndRemoveCallTheHookAndRunTheTimer) {
  EXPECT_FALSE(capture.Installed());
  EXPECT_FALSE(capture.CaptureTimer.isActive());
  EXPECT_EQ(capture.CaptureTimer.interval(), 500);
  // The second round shows that capture can be switched on again after removal, and that each call
  // reaches the hook exactly once.
  for (int round = 1; round <= 2; ++round) {
    capture.Install();
    EXPECT_TRUE(capture.Installed());
    EXPECT_TRUE(capture.CaptureTimer.isActive());
    EXPECT_EQ(sets, round);
    capture.Remove();
    EXPECT_FALSE(capture.Installed());
    EXPECT_FALSE(capture.CaptureTimer.isActive());
    EXPECT_EQ(removes, round);
  }
  EXPECT_TRUE(prompt.errors.isEmpty());
}

TEST_F(WordCaptureTest, TheTimerWatchesTheTitle) {
  QApplication::clipboard()->setText("apple,");
  capture.Install();
  title = "CAPTURE";
  // Waiting this way keeps the event loop running, without which the timer could not fire. The
  // wait ends at the first capture; the long limit is there for slow machines.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !captured.isEmpty(); }, 60000));
  EXPECT_EQ(captured, QStringList{"apple"});
  EXPECT_EQ(title, "ZeltoVocabularyForm");
}

TEST_F(WordCaptureTest, ARefusedHookSaysHmmmAndLeavesCaptureOn) {
  // The real library, on a display that is not there.
  const char* display = std::getenv("DISPLAY");
  // Copied into a string, because setenv may invalidate the text that getenv pointed to. The old
  // pointer is used later just to tell whether the variable was set at all.
  const std::string saved = display ? display : "";
  setenv("DISPLAY", ":987", 1);
  // A second object without SetHookCalls, so Install goes to the real hook and not to the
  // counters.
  WordCapture real(window, prompt, [this](const QString& text) { captured.append(text); });
  real.SetTitle(std::make_unique<ScriptedTitle>(&title, &writes));
  real.Install();
  // Restored right after Install, the one call that needs the false display, so that later tests
  // find the environment unchanged.
  if (display) setenv("DISPLAY", saved.c_str(), 1); else unsetenv("DISPLAY");
  EXPECT_EQ(prompt.errors, QStringList{"hmmm.."});
  // The failure is reported but not undone: capture counts as installed and its timer runs, which
  // is why Remove is still called.
  EXPECT_TRUE(real.Installed());
  EXPECT_TRUE(real.CaptureTimer.isActive());
  real.Remove();
}

TEST_F(WordCaptureTest, TheQtTitleCarriesTheSignalOffX11) {
  // Without X11 the window's own title is the channel, as it is read by default.
  QWidget other;
  other.setWindowTitle("ZeltoVocabularyForm");
  // Neither a title nor hook calls are replaced here, and the ticks are called by hand, so no hook
  // is needed.
  WordCapture plain(other, prompt, [this](const QString& text) { captured.append(text); });
  QApplication::clipboard()->setText("apple,");
  plain.CaptureTimerTick();
  EXPECT_TRUE(captured.isEmpty());
  other.setWindowTitle("CAPTURE");
  plain.CaptureTimerTick();
  EXPECT_EQ(captured, QStringList{"apple"});
  EXPECT_EQ(other.windowTitle(), "ZeltoVocabularyForm");
}

TEST(PopUpWindow, IsANavySpeckOnTopThatShrinksAtEveryShowing) {
  AppRun run;
  run.Start();
  auto* popUp = qobject_cast<TPopUpForm*>(run.context->Window(WindowId::PopUp));
  ASSERT_NE(popUp, nullptr);
  EXPECT_FALSE(popUp->isVisible());
  EXPECT_EQ(popUp->windowTitle(), " Zelto - Pop-Up");
  EXPECT_TRUE(popUp->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(popUp->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(popUp->findChildren<QWidget*>().isEmpty()) << "the pop-up has no controls";
  // The window is enlarged before it is hidden, so the second round proves that showing it sets
  // the size again and not just the first time.
  for (int showing = 0; showing < 2; ++showing) {
    popUp->show();
    EXPECT_EQ(popUp->size(), QSize(1, 2));
    const QImage picture = popUp->grab().toImage();
    // Row 1 is the last of the two rows, so the colour must fill the window down to its edge.
    EXPECT_EQ(QColor(picture.pixel(0, 1)), QColor(0, 0, 0x80));
    popUp->resize(40, 30);
    popUp->hide();
  }
}

}  // namespace
}  // namespace zelto::test
