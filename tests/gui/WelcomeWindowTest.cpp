// The welcome window at the first start: its controls, the readme pages, the
// language, START's steps and messages, and the program's end after it. The
// desktop is the fake; the real file work has its own test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "core/TextFile.h"
#include "GuiTestSupport.h"
#include "setup/SetupTexts.h"
#include "setup/WelcomeUnit.h"
#include "shell/MainUnit.h"
#include "shell/MsgUnit.h"
#include "TextTableCheck.h"

namespace zelto::test {
namespace {

// The message tests compare whole line lists, so the empty strings are part of the expected
// layout. This message comes first, and only when at least one box is checked.
const QStringList kReadyEnglish{"", "You are now ready to install Zelto.", "", "Press OK button and wait a moment."};
const QStringList kReadyRussian{"", "Вы готовы к установке Zelto.", "", "Нажмите кнопку \"OK\" и подождите секунду."};
const QStringList kInstalledEnglish{"Zelto is successfully installed on your system !",
                                    "",
                                    "The program will be closed now to save settings.",
                                    "You can start Zelto any time.",
                                    "",
                                    "Thanks for using this software !"};
// The last line is the same English text as in kInstalledEnglish; the SetupTexts test at the end
// lists it among the single-language texts.
const QStringList kInstalledRussian{"Zelto успешно установлена !",
                                    "",
                                    "Сейчас программа будет закрыта для сохранения установок.",
                                    "Вы сможете запустить ее в любое время.",
                                    "",
                                    "Thanks for using this software !"};

// Answers every message window with OK and keeps its lines.
class MessageLog {
 public:
  // A zero-interval timer fires whenever the event loop is idle, also in the nested loop of a
  // modal window, so messages get answered while the code that opened them is still waiting. The
  // lambda keeps this and the context by reference: the log must stay where it was built and the
  // context must outlive it.
  explicit MessageLog(const AppContext& context) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this, &context] {
      auto* message = qobject_cast<TMsgForm*>(context.WindowIfMade(WindowId::Msg));
      // Most ticks find no message window, or one that is already hidden. qobject_cast passes a
      // null pointer through, so one check covers both a missing window and one of another type.
      if (!message || !message->isVisible()) return;
      shown.append(message->Lines());
      // Every line shows, above the button and inside the window.
      const QRect memo = message->Memo1->geometry();
      // The document height is that of the laid-out text, wrapped lines included. If it exceeds
      // the memo's height, the user would have to scroll to read the message.
      EXPECT_LE(message->Memo1->document()->size().height(), memo.height()) << message->Lines().join('|').toStdString();
      EXPECT_LT(memo.bottom(), message->BitBtn1->geometry().top());
      EXPECT_TRUE(message->rect().contains(message->BitBtn1->geometry()));
      // The click comes last, once the lines are recorded and the layout is checked. The tests
      // count one entry per message, so the click has to hide the window before the next tick.
      message->BitBtn1->click();
    });
    timer_.start();
  }
  // One entry per answered message, in order of appearance. After START with a box checked, entry
  // 0 is the ready text and entry 1 the result.
  QList<QStringList> shown;

 private:
  QTimer timer_;
};

// A program folder at its first start, with both readme pages.
class WelcomeRun {
 public:
  WelcomeRun() {
    run.dir.WriteFile("Data/Vocab.ini", "FirstStart\r\n1\r\n0\r\n0\r\nDefFont\r\nDefFont\r\n");
    run.WriteCatalogue({"Everyday words"});
    run.dir.WriteFile("Readme_en.htm", "<html><body><h1>English readme</h1></body></html>");
    run.dir.WriteFile("Readme_ru.htm",
                      "<html><head><meta charset=\"utf-8\"></head><body><h1>Русский readme</h1></body></html>");
  }

  // Starts the program; the action runs on the welcome window once it shows.
  void StartWith(std::function<void(TWelcomeForm&)> action) {
    // The action is registered before Start because Start returns only after the welcome window
    // has closed. Each action must therefore close the window or click START, and it may capture
    // the test's locals by reference.
    WhenVisible(*run.context, WindowId::Welcome,
                [action](QWidget* window) { action(*static_cast<TWelcomeForm*>(window)); });
    run.Start();
  }

  // Keeps the event loop running so that the closing timer can fire. The wait ends as soon as quit
  // is set; the 60000 ms are only an upper limit, and the expectation below reports when it is
  // reached.
  void WaitForTheEnd() {
    QTest::qWaitFor([this] { return run.quit; }, 60000);
    EXPECT_TRUE(run.quit) << "the program did not end after the welcome window";
  }

  // An unreadable file gives an empty list, so callers assert the size before they index into it.
  std::vector<std::string> SavedSettings() const {
    auto lines = ReadTextLines(run.dir.Data("Vocab.ini"));
    return lines ? *lines : std::vector<std::string>{};
  }

  // The order of these two members matters: messages is built from run.context, and it is
  // destroyed first, which stops its timer while the context still exists.
  AppRun run;
  MessageLog messages{*run.context};
};

class FirstStart : public ::testing::Test, public WelcomeRun {};

TEST_F(FirstStart, ShowsTheWelcomeWindowAsItIsLaidOut) {
  // Guards against an action that never runs, since the expectations inside it would then be
  // skipped without a failure.
  bool seen = false;
  StartWith([&](TWelcomeForm& welcome) {
    seen = true;
    EXPECT_TRUE(welcome.isModal());
    EXPECT_EQ(welcome.windowTitle(), " Welcome to Zelto");
    EXPECT_TRUE(welcome.WebBrowser1->toPlainText().contains("English readme"));
    EXPECT_EQ(welcome.ComboBox1->currentText(), "English");
    EXPECT_EQ(welcome.ComboBox1->count(), 2);
    EXPECT_EQ(welcome.ComboBox1->itemText(1), "Russian");
    const QList<std::pair<QCheckBox*, const char*>> boxes{
        {welcome.CheckBox1, "Install Fonts"}, {welcome.CheckBox2, "Add to Start Menu"},
        {welcome.CheckBox3, "Create Shotcut"}};
    for (const auto& [box, text] : boxes) {
      EXPECT_EQ(box->text(), text);
      EXPECT_TRUE(box->isChecked()) << text;
    }
    EXPECT_EQ(welcome.Label1->text(), "Your language");
    EXPECT_EQ(welcome.BitBtn1->text(), "START");
    EXPECT_TRUE(welcome.BitBtn1->font().bold());
    EXPECT_TRUE(welcome.BitBtn1->isEnabled());
    // Every control lies inside the window and clear of the others.
    const QList<QWidget*> controls{welcome.Image1,    welcome.WebBrowser1, welcome.Label1, welcome.ComboBox1,
                                   welcome.CheckBox1, welcome.CheckBox2,   welcome.CheckBox3, welcome.BitBtn1};
    // Starting j at i + 1 checks each pair once, 28 pairs for the 8 controls. Rectangles that
    // merely touch do not intersect, so controls may sit edge to edge.
    for (int i = 0; i < controls.size(); ++i) {
      EXPECT_TRUE(welcome.rect().contains(controls[i]->geometry())) << controls[i]->objectName().toStdString();
      for (int j = i + 1; j < controls.size(); ++j) {
        EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
            << controls[i]->objectName().toStdString() << " " << controls[j]->objectName().toStdString();
      }
    }
    welcome.close();
  });
  EXPECT_TRUE(seen);
  EXPECT_TRUE(run.prompt->messages.isEmpty());
}

TEST_F(FirstStart, ChoosingALanguageSetsItAndShowsItsReadmeAtOnce) {
  StartWith([&](TWelcomeForm& welcome) {
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // test emits it by hand.
    welcome.ComboBox1->setCurrentIndex(1);
    emit welcome.ComboBox1->activated(1);
    EXPECT_EQ(run.context->settings[Settings::kInterfaceLanguage], "1");
    EXPECT_TRUE(welcome.WebBrowser1->toPlainText().contains("Русский readme"));
    welcome.ComboBox1->setCurrentIndex(0);
    emit welcome.ComboBox1->activated(0);
    EXPECT_EQ(run.context->settings[Settings::kInterfaceLanguage], "0");
    EXPECT_TRUE(welcome.WebBrowser1->toPlainText().contains("English readme"));
    welcome.ComboBox1->setCurrentIndex(1);
    emit welcome.ComboBox1->activated(1);
    // Closed without START: nothing is installed, the choice stays.
    welcome.close();
  });
  EXPECT_TRUE(run.desktop->steps.isEmpty());
  EXPECT_TRUE(messages.shown.isEmpty());
  // However the window closed, the program ends a second later and writes
  // its settings.
  EXPECT_FALSE(run.quit);
  EXPECT_TRUE(run.Main().Timer1.isActive());
  EXPECT_EQ(run.Main().Timer1.interval(), 1000);
  WaitForTheEnd();
  const auto saved = SavedSettings();
  ASSERT_EQ(saved.size(), 25u);
  EXPECT_EQ(saved[0], "0");
  EXPECT_EQ(saved[15], "1");
}

TEST_F(FirstStart, AMissingReadmeIsReportedAndTheWindowStaysUsable) {
  // Has to happen before StartWith, because the English page is loaded before the action runs.
  std::filesystem::remove(run.dir.path() + "/Readme_en.htm");
  StartWith([&](TWelcomeForm& welcome) {
    EXPECT_EQ(run.prompt->messages, QStringList{"Cannot open file Readme_en.htm"});
    welcome.ComboBox1->setCurrentIndex(1);
    emit welcome.ComboBox1->activated(1);
    EXPECT_TRUE(welcome.WebBrowser1->toPlainText().contains("Русский readme"));
    std::filesystem::remove(run.dir.path() + "/Readme_ru.htm");
    // Choosing the same language again reads its file again, so the loss is noticed, and the page
    // shown before must not remain.
    emit welcome.ComboBox1->activated(1);
    EXPECT_EQ(run.prompt->messages.back(), "Cannot open file Readme_ru.htm");
    EXPECT_FALSE(welcome.WebBrowser1->toPlainText().contains("Русский readme"));
    // The boxes are untouched and start out checked, so START runs all 4 steps despite the missing
    // pages.
    welcome.BitBtn1->click();
  });
  EXPECT_EQ(run.desktop->steps.size(), 4);
  WaitForTheEnd();
}

// One row of the START test: language is the index in ComboBox1, the three flags set CheckBox1 to
// CheckBox3, and steps and messages are the full expected records in order.
struct StartCase {
  const char* name;
  int language;
  bool fonts, menu, desktop;
  QStringList steps;
  QList<QStringList> messages;
};

TEST_F(FirstStart, StartRunsTheCheckedStepsInOrderAndEndsTheProgram) {
  const StartCase cases[] = {
      {"all, English", 0, true, true, true, {"entries", "fonts", "menu", "desktop"}, {kReadyEnglish, kInstalledEnglish}},
      {"all, Russian", 1, true, true, true, {"entries", "fonts", "menu", "desktop"}, {kReadyRussian, kInstalledRussian}},
      {"none", 0, false, false, false, {"entries"}, {kInstalledEnglish}},
      {"desktop only", 1, false, false, true, {"entries", "desktop"}, {kReadyRussian, kInstalledRussian}},
      {"menu only", 0, false, true, false, {"entries", "menu"}, {kReadyEnglish, kInstalledEnglish}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WelcomeRun fixture;
    // Every case needs a fresh program, since each run ends in quit. This name hides the run
    // inherited from FirstStart, which is never started here.
    auto& run = fixture.run;
    fixture.StartWith([&](TWelcomeForm& welcome) {
      // No activated signal is sent here, so START itself has to work with the language the box
      // shows.
      welcome.ComboBox1->setCurrentIndex(c.language);
      welcome.CheckBox1->setChecked(c.fonts);
      welcome.CheckBox2->setChecked(c.menu);
      welcome.CheckBox3->setChecked(c.desktop);
      welcome.BitBtn1->click();
      EXPECT_FALSE(welcome.isVisible());
    });
    EXPECT_EQ(run.desktop->steps, c.steps);
    // value(0) gives an empty string if no folder was recorded, so a missing step fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(run.desktop->folders.value(0), QString::fromStdString(run.dir.path()));
    EXPECT_EQ(fixture.messages.shown, c.messages);
    fixture.WaitForTheEnd();
    const auto saved = fixture.SavedSettings();
    ASSERT_EQ(saved.size(), 25u);
    EXPECT_EQ(saved[15], c.language == 1 ? "1" : "0");
    // With the fonts step, DefFont becomes the installed family; without it, the family the main
    // window already uses. Both font lines must agree.
    const std::string font = c.fonts ? "Zelto Basic Cr" : run.Main().font().family().toStdString();
    EXPECT_EQ(saved[4], font);
    EXPECT_EQ(saved[5], font);
  }
}

TEST_F(FirstStart, FailedStepsReplaceTheFirstLineAndTheOthersStillRun) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    WelcomeRun fixture;
    auto& run = fixture.run;
    // Failures are keyed by step name, each a path with its reason. Fonts is set before entries on
    // purpose of neither order: the message follows the order in which the steps run.
    run.desktop->failures["fonts"] = {{"/home/a/.local/share/fonts/Rudade__.ttf", "No space left on device"},
                                      {"/home/a/.local/share/fonts/Zeltbc__.ttf", "No space left on device"}};
    run.desktop->failures["entries"] = {{"/p/Shortcuts/Zelto5.desktop", "Read-only file system"}};
    fixture.StartWith([&](TWelcomeForm& welcome) {
      welcome.ComboBox1->setCurrentIndex(language);
      welcome.BitBtn1->click();
    });
    EXPECT_EQ(run.desktop->steps, (QStringList{"entries", "fonts", "menu", "desktop"}));
    // Stops here on a wrong count, because shown[1] is read below.
    ASSERT_EQ(fixture.messages.shown.size(), 2);
    const QStringList installed = language ? kInstalledRussian : kInstalledEnglish;
    const QString lead = language ? "Не удалось записать " : "Could not write ";
    QStringList expected{lead + "/p/Shortcuts/Zelto5.desktop: Read-only file system",
                         lead + "/home/a/.local/share/fonts/Rudade__.ttf: No space left on device",
                         lead + "/home/a/.local/share/fonts/Zeltbc__.ttf: No space left on device"};
    // mid(1) drops the success line and keeps the other 5, so the message has 3 failure lines and
    // 8 lines in all.
    expected += installed.mid(1);
    EXPECT_EQ(fixture.messages.shown[1], expected);
    fixture.WaitForTheEnd();
  }
}

TEST(Welcome, TheNextStartShowsTheMainWindowDirectly) {
  AppRun run;
  run.dir.WriteFile("Data/Vocab.ini", "0\r\n1\r\n");
  run.Start();
  EXPECT_FALSE(run.context->Get<TWelcomeForm>().isVisible());
  EXPECT_TRUE(run.Main().isVisible());
  // The timer that ends the program must stay idle when no welcome window was shown.
  EXPECT_FALSE(run.Main().Timer1.isActive());
  EXPECT_TRUE(run.desktop->steps.isEmpty());
}

TEST(Welcome, ShownOncePerRunEvenWhenTheMainWindowShowsAgain) {
  AppRun run;
  run.dir.WriteFile("Data/Vocab.ini", "FirstStart\r\n1\r\n");
  int shown = 0;
  QTimer closer;
  closer.setInterval(0);
  // Closes the welcome window on every showing and counts it. Without this, Start would wait on
  // the modal window, and a second showing could not be told from the first.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* welcome = run.context->WindowIfMade(WindowId::Welcome);
    if (!welcome || !welcome->isVisible()) return;
    ++shown;
    welcome->close();
  });
  closer.start();
  run.Start();
  // The main window shows again after every mode window; the mark is gone
  // with the first showing, and the window is not shown twice in a run.
  run.context->settings.Set(0, "FirstStart");
  // With the mark set again by hand, only a memory kept within the run can hold the window back.
  // processEvents then gives a queued showing and the closer a chance to act before the count is
  // checked.
  run.Main().hide();
  run.Main().show();
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
}

TEST(SetupTexts, EveryTextHasBothLanguagesUnlessItIsMeantToBeSingle) {
  // The list names the texts that may lack a second language; a new text of that kind has to be
  // added here.
  ExpectBothLanguages<SetupText>(
      "setup", {" Welcome to Zelto", "Zelto 5", "vocabulary trainer", "Your language", "English", "Russian",
                "Install Fonts", "Add to Start Menu", "Create Shotcut", "START", "Cannot open file Readme_en.htm",
                "Cannot open file Readme_ru.htm", "Thanks for using this software !"});
}

}  // namespace
}  // namespace zelto::test
