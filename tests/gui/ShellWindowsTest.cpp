// The fonts dialog, the help window and the message window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTest>
#include <QTextEdit>

#include "GuiTestSupport.h"
#include "shell/HelpUnit.h"
#include "shell/MainUnit.h"
#include "shell/ModeForm.h"
#include "shell/MsgUnit.h"
#include "shell/OptionsUnit.h"

namespace zelto::test {
namespace {

// Drives the fonts dialog, the mode windows, the help window and the message window through their
// own controls, then checks what they show and what the run has stored. The fonts tests share this
// fixture: SetUp starts a run and borrows the dialog from its context, and WithDialog opens it
// from the main window with the test's steps waiting. Those steps end with Button1 or Button2, and
// stored fonts are compared after the dialog has closed. The other tests start a run of their own.
class FontsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    run.Start();
    dialog = &run.context->Get<TOptionsForm>();
  }
  // Runs steps in the open dialog, then the closing button.
  void WithDialog(const std::function<void()>& steps) {
    // The steps are handed over before the click that opens the dialog, so they are already
    // waiting when it appears.
    WhenVisible(dialog, steps);
    run.Main().Image19->Click();
  }
  void Pick(const QString& family) {
    const auto items = dialog->ListBox1->findItems(family, Qt::MatchExactly);
    // A family that is not installed gives an empty result, on which front() would be undefined.
    // The assertion returns from Pick alone, so the calling steps go on and still reach their
    // closing button.
    ASSERT_FALSE(items.isEmpty()) << family.toStdString();
    dialog->ListBox1->setCurrentItem(items.front());
    // Setting the current item does not send itemClicked, which Qt reserves for the mouse, so the
    // signal is sent by hand to follow the path of a real click.
    emit dialog->ListBox1->itemClicked(items.front());
  }

  AppRun run;
  // Null until SetUp. It borrows an object reached through the run's context, so it must not be
  // used after the run has ended.
  TOptionsForm* dialog = nullptr;
};

TEST_F(FontsDialog, ShowsTheDefaultFontForBothLanguagesAndOpensBesideTheMainWindow) {
  const QString family = run.Main().font().family();
  WithDialog([&] {
    EXPECT_EQ(dialog->Label3->text(), family);
    EXPECT_EQ(dialog->Label6->text(), family);
    // With the main window at (100, 100) the dialog is expected at (120, 160).
    EXPECT_EQ(dialog->pos(), run.Main().pos() + QPoint(20, 60));
    EXPECT_TRUE(dialog->CheckBox1->isChecked());
    // The selector that is on is disabled, so a click cannot turn it off and leave the pair with
    // no language chosen.
    EXPECT_FALSE(dialog->CheckBox1->isEnabled());
    EXPECT_FALSE(dialog->Edit2->isEnabled());
    dialog->Button2->click();
  });
}

TEST_F(FontsDialog, SelectorsWorkAsAPairAndAPickChangesOnlyTheSelectedLanguage) {
  const QString before = run.context->Main.Font2;
  WithDialog([&] {
    Pick("DejaVu Serif");
    EXPECT_EQ(dialog->Label3->text(), "DejaVu Serif");
    EXPECT_EQ(dialog->Edit1->font().family(), "DejaVu Serif");
    // The pick went to the language whose selector is on, so the second language still shows its
    // earlier font.
    EXPECT_EQ(dialog->Label6->text(), before);
    dialog->CheckBox2->click();
    EXPECT_TRUE(dialog->CheckBox2->isChecked());
    EXPECT_FALSE(dialog->CheckBox2->isEnabled());
    EXPECT_FALSE(dialog->CheckBox1->isChecked());
    EXPECT_TRUE(dialog->CheckBox1->isEnabled());
    EXPECT_TRUE(dialog->Edit2->isEnabled());
    EXPECT_FALSE(dialog->Edit1->isEnabled());
    Pick("DejaVu Sans Mono");
    EXPECT_EQ(dialog->Label6->text(), "DejaVu Sans Mono");
    dialog->Button1->click();
  });
  // One press of Button1 stores both picks, although they were made under different selectors.
  EXPECT_EQ(run.context->Main.Font1, "DejaVu Serif");
  EXPECT_EQ(run.context->Main.Font2, "DejaVu Sans Mono");
}

TEST_F(FontsDialog, AFaceNameWithALineBreakIsRefusedAndTheDialogStays) {
  const QString before = run.context->Main.Font1;
  WithDialog([&] {
    // The odd name is put straight on the sample box's font, past the list, so the save has to
    // check the font it finds there.
    QFont odd = dialog->Edit1->font();
    odd.setFamily("Odd\nFace");
    dialog->Edit1->setFont(odd);
    dialog->Button1->click();
    // A refusal leaves the dialog open, so the steps still have to close it with Button2.
    EXPECT_TRUE(dialog->isVisible());
    dialog->Button2->click();
  });
  EXPECT_EQ(run.context->Main.Font1, before);
  EXPECT_EQ(run.prompt->messages.filter("line break").size(), 1) << run.prompt->messages.join(" | ").toStdString();
}

TEST_F(FontsDialog, CancelChangesNothingAndKeepsTheSelectedLanguage) {
  const QString before = run.context->Main.Font2;
  WithDialog([&] {
    dialog->CheckBox2->click();
    Pick("DejaVu Serif");
    dialog->Button2->click();
  });
  EXPECT_EQ(run.context->Main.Font2, before);
  // The second opening uses the same dialog object: the selector choice outlives a cancel, the
  // picked font does not.
  WithDialog([&] {
    EXPECT_TRUE(dialog->CheckBox2->isChecked());
    EXPECT_EQ(dialog->Label6->text(), before);  // the cancelled pick is not shown again
    EXPECT_EQ(dialog->Button2->text(), "Cancel");
    dialog->Button2->click();
  });
}

TEST_F(FontsDialog, MovingThroughTheFontListWithTheKeyboardPicksTheFont) {
  WithDialog([&] {
    QListWidget* fonts = dialog->ListBox1;
    ASSERT_GE(fonts->count(), 2);
    fonts->setFocus();
    // Starting from row 0 makes the Down key land on row 1, which is why at least two fonts are
    // needed.
    fonts->setCurrentRow(0);
    QTest::keyClick(fonts, Qt::Key_Down);
    const QString picked = fonts->item(1)->text();
    EXPECT_EQ(dialog->Label3->text(), picked);
    // The list text goes through QFont as well, so both sides are compared in the form QFont gives
    // a family name.
    EXPECT_EQ(dialog->Edit1->font().family(), QFont(picked).family());
    dialog->Button2->click();
  });
}

TEST_F(FontsDialog, CaptionsFollowTheInterfaceLanguage) {
  run.Main().Label24Click();
  WithDialog([&] {
    EXPECT_EQ(dialog->Label10->text(), QString::fromUtf8("Выберите язык"));
    EXPECT_EQ(dialog->Button1->text(), QString::fromUtf8("Сохранить установки"));
    dialog->Button2->click();
  });
}

// A mode window that counts the runs of its leaving steps.
class ProbeMode : public ModeForm {
 public:
  explicit ProbeMode(AppContext& context)
      : ModeForm(context, {"ProbeForm", "ProbeMain", "Back to main window", RestoreTarget::Training1, true}) {}
  // Starts at 0 for a new window and goes up by one for each call of BeforeLeaving.
  int leavings = 0;

 protected:
  void BeforeLeaving() override { ++leavings; }
};

TEST(ModeWindow, EveryWayOfClosingRunsTheLeavingStepsOnce) {
  AppRun run;
  run.Start();
  const struct {
    const char* how;
    std::function<void(ProbeMode&)> close;
  } ways[] = {
      {"main", [](ProbeMode& m) { m.Image63->Click(); }},
      {"close button", [](ProbeMode& m) { m.Image5->Click(); }},
      {"window manager", [](ProbeMode& m) { m.close(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    // A new window for each way of closing keeps the count of one way out of the next.
    ProbeMode mode(*run.context);
    // The main window is hidden first, so finding it visible after the close shows that leaving
    // brought it back.
    run.Main().hide();
    mode.show();
    way.close(mode);
    EXPECT_FALSE(mode.isVisible());
    // A click that ran the leaving steps itself and again through the close event would give 2
    // here.
    EXPECT_EQ(mode.leavings, 1);
    EXPECT_TRUE(run.Main().isVisible());
    // Shown again, it leaves again.
    mode.show();
    mode.close();
    EXPECT_EQ(mode.leavings, 2);
  }
}

TEST(HelpWindow, ShowsTheLocalPageOrAClearPageOfOurs) {
  AppRun run;
  run.dir.WriteFile("Help/index.htm", "<html><body><h1>Local help page</h1></body></html>");
  run.Start();
  auto* help = &run.context->Get<THelpForm>();
  run.Main().Image16->Click();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), " Zelto  Help");
  EXPECT_TRUE(help->WebBrowser1->toPlainText().contains("Local help page"));
  help->close();

  // The page is removed within the same run, so the second click must look at the disk again. A
  // page kept from the first opening would still show the old heading.
  std::filesystem::remove(run.dir.path() + "/Help/index.htm");
  run.Main().Image16->Click();
  EXPECT_TRUE(help->WebBrowser1->toPlainText().contains("The help pages are missing"));
  help->close();
}

TEST(MessageWindow, ShowsItsLinesCentredUntilOk) {
  AppRun run;
  run.Start();
  auto* msg = &run.context->Get<TMsgForm>();
  EXPECT_EQ(msg->Lines(), (QStringList{"Start initialize.", "", "Please press OK and wait a moment."}));
  msg->SetLines({"", "You are now ready.", ""});
  // exec() does not return until the window closes, so the click on OK has to be arranged
  // beforehand.
  WhenVisible(msg, [msg] { msg->BitBtn1->click(); });
  EXPECT_EQ(msg->exec(), QDialog::Accepted);
  // The empty lines at both ends are kept, and the text is still there after OK.
  EXPECT_EQ(msg->Lines(), (QStringList{"", "You are now ready.", ""}));
}

}  // namespace
}  // namespace zelto::test
