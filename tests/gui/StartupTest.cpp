// Start-up and shutdown of the program in a fresh BaseDir.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include "app/Application.h"
#include "app/StartProgram.h"
#include "GuiTestSupport.h"
#include "context/WindowLinks.h"
#include "core/vocabulary/VocabularyTable.h"
#include "shell/HelpUnit.h"
#include "shell/MainUnit.h"
#include "core/TextFile.h"

namespace zelto::test {
namespace {

// Runs the program inside an AppRun, which holds a data folder, a context and a scripted prompt,
// then checks windows, messages and written files. Files that start-up must read are put into
// Data/ before Start; settings are read back from disk after Close, which writes them. The
// WindowRegistry tests skip the start and register CountedWindow types instead, to watch when the
// context makes and destroys windows. The counters and hooks of those types are static and outlive
// a test, so the tests set them before use and clear them afterwards.
TEST(Startup, WithoutSettingsShowsTheMessageAndWritesDefaultsAtClose) {
  AppRun run;
  run.Start();
  auto& main = run.context->Get<TMainForm>();
  // Looked up with contains, because the new folder has no catalogue either and that may add a
  // message of its own.
  EXPECT_TRUE(run.prompt->messages.contains("Cannot open file Vocab.ini"));
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(main.pos(), QPoint(32, 55));
  EXPECT_EQ(main.size(), QSize(650, 326));
  EXPECT_EQ(main.windowTitle(), "Zelto5");

  run.Close();
  EXPECT_TRUE(run.quit);
  const auto lines = ReadTextLines(run.dir.Data("Vocab.ini"));
  ASSERT_TRUE(lines);
  // The file has a fixed length of 25 lines. ASSERT stops the test here, since the checks below
  // index into the vector and a shorter file would be read past its end.
  ASSERT_EQ(lines->size(), 25u);
  // Entries 4 and 5 are the two font names. What is saved is the real family the window uses,
  // which differs between machines, so it is taken from the window.
  const std::string family = main.font().family().toStdString();
  EXPECT_EQ((*lines)[4], family);
  EXPECT_EQ((*lines)[5], family);
  EXPECT_EQ((*lines)[8], "32");
  EXPECT_EQ((*lines)[12], " ");
}

// Each damaged entry is replaced on its own while good ones stay: entry 8, "abc", gives x = 10,
// but entry 9 keeps y = 560; entry 19, "fast", becomes "180"; entry 5, "DefFont", becomes the
// window's own family, but "Serif" in entry 4 is kept. The file has only 20 entries, and the save
// brings it to 25.
TEST(Startup, RepairsLinesClearsTheVoiceAndTheFirstStartMark) {
  AppRun run;
  std::string ini;
  const char* lines[] = {"FirstStart", "1", "0", "0", "Serif", "DefFont", "0", "0", "abc", "560",
                         "0", "0", "3", "0", "0", "1", " ", " ", " ", "fast"};
  for (const char* line : lines) ini += std::string(line) + "\r\n";
  run.dir.WriteFile("Data/Vocab.ini", ini);
  // The first start shows the welcome window; closed, it leaves the lines.
  WhenVisible(*run.context, WindowId::Welcome, [](QWidget* welcome) { welcome->close(); });
  run.Start();
  auto& main = run.context->Get<TMainForm>();
  EXPECT_FALSE(run.prompt->messages.contains("Cannot open file Vocab.ini"));
  EXPECT_EQ(main.pos(), QPoint(10, 560));
  EXPECT_EQ(run.context->Main.InterfaceLanguage, 1);
  EXPECT_EQ(run.context->Main.SpeechSpeed, "180");
  EXPECT_EQ(run.context->Main.Font1, "Serif");
  EXPECT_EQ(run.context->Main.Font2, main.font().family());
  EXPECT_EQ(run.context->settings[Settings::kVoice], " ");

  // Moved so that entries 8 and 9 must come from the window's place at closing and not from the
  // repaired 10 and 560.
  main.move(100, 120);
  run.Close();
  const auto saved = ReadTextLines(run.dir.Data("Vocab.ini"));
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->size(), 25u);
  // The first-start mark is gone after one complete run.
  EXPECT_EQ((*saved)[0], "0");
  EXPECT_EQ((*saved)[4], "Serif");
  EXPECT_EQ((*saved)[8], "100");
  EXPECT_EQ((*saved)[9], "120");
  EXPECT_EQ((*saved)[15], "1");
  EXPECT_EQ((*saved)[19], "180");
}

TEST(Startup, AScreenOtherThan96DpiShowsTheMessageAndEnds) {
  // The second argument is the screen resolution in dpi that the program is to find, 120 instead
  // of 96.
  AppRun run(46000.5, 120);
  run.Start();
  EXPECT_TRUE(run.prompt->messages.contains("Please change the system font before start Zelto"));
  EXPECT_TRUE(run.quit);
  // The folder had no settings file before, so this one was written by the run that refused to go
  // on.
  EXPECT_TRUE(run.dir.Exists("Data/Vocab.ini"));
}

// One run of the save question. The language is the text of settings entry 15, and the answer also
// tells whether the list file must exist afterwards. The question is compared whole.
struct SaveQuestionCase {
  const char* language;
  bool answer;
  const char* question;
};

TEST(Startup, AsksToSaveAModifiedListInTheInterfaceLanguage) {
  const SaveQuestionCase cases[] = {
      {"0", true, "Do you want to save chages in \"Verbs\"?"},
      {"1", false, "Вы хотите сохранить изменения в \"Verbs\"?"},
  };
  for (const auto& c : cases) {
    AppRun run;
    // Fifteen fixed entries, 0 to 14, come first, so that the language lands at index 15.
    run.dir.WriteFile("Data/Vocab.ini", std::string("0\r\n1\r\n0\r\n0\r\nDefFont\r\nDefFont\r\n0\r\n0\r\n32\r\n55\r\n"
                                                    "0\r\n0\r\n \r\n0\r\n0\r\n") + c.language + "\r\n");
    run.Start();
    auto& list = *run.context->ActiveWordList;
    // No list file was opened, so the name is set by hand both in the context and in the list
    // itself.
    run.context->Main.ActiveListName = "Verbs";
    list.ListName = "Verbs";
    std::string word = "go", transcription, translation = "idti";
    list.AddEntry(0, word, transcription, translation);
    // Queued before Close, because the question is asked while the program is closing.
    run.prompt->answers = {c.answer};
    run.Close();
    // Comparing the whole list also proves that the question came once and that nothing else was
    // asked.
    EXPECT_EQ(run.prompt->questions, QStringList{QString::fromUtf8(c.question)});
    EXPECT_EQ(run.dir.Exists("Data/Verbs.gls"), c.answer);
  }
}

// A yes followed by a save that fails must call off the whole close. The entry exists in memory
// alone, so ending the program here would lose it.
TEST(Startup, AFailedSaveAtCloseKeepsTheProgramAndTheList) {
  AppRun run;
  run.Start();
  auto& main = run.context->Get<TMainForm>();
  auto& list = *run.context->ActiveWordList;
  run.context->Main.ActiveListName = "Verbs";
  list.ListName = "Verbs";
  std::string word = "go", transcription, translation;
  list.AddEntry(0, word, transcription, translation);
  run.dir.WriteFile("Data/Verbs.gls/blocker", "");  // a folder where the file should go
  run.prompt->answers = {true};
  run.Close();
  EXPECT_FALSE(run.quit);
  EXPECT_EQ(run.prompt->errors.size(), 1);
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(list.EntryCount, 1);
}

// The switch is two labels with the same text, and the accessible name has to follow that text for
// screen readers. After a click only a change is required, so the same check serves both starting
// languages.
TEST(Startup, ShowsTheLanguageOfLine15OnTheSwitch) {
  const struct {
    const char* line15;
    const char* shown;
  } cases[] = {{"0", "En"}, {"1", "Ru"}};
  for (const auto& c : cases) {
    AppRun run;
    run.dir.WriteFile("Data/Vocab.ini", std::string("0\r\n1\r\n0\r\n0\r\nDefFont\r\nDefFont\r\n0\r\n0\r\n32\r\n55\r\n"
                                                    "0\r\n0\r\n \r\n0\r\n0\r\n") + c.line15 + "\r\n");
    run.Start();
    auto& main = run.Main();
    EXPECT_EQ(main.Label24->text(), c.shown);
    EXPECT_EQ(main.Label23->text(), c.shown);
    EXPECT_EQ(main.Label24->accessibleName(), c.shown);
    EXPECT_EQ(main.Label24->accessibleDescription(), "Interface Language");
    main.Label24Click();
    EXPECT_NE(main.Label24->accessibleName(), c.shown);
    EXPECT_EQ(main.Label24->accessibleName(), main.Label24->text());
  }
}

TEST(Startup, AnUnreadableCatalogueIsReportedAndStartsEmpty) {
  AppRun run;
  run.dir.WriteFile("Data/Vocab.lst/blocker", "");  // a folder where the file should be
  // A list file is present on purpose: with the catalogue unreadable, the list box must stay empty
  // and not be filled from the files found in the folder.
  run.dir.WriteFile("Data/Verbs.gls", "");
  run.Start();
  EXPECT_TRUE(run.prompt->messages.contains("Cannot open file Vocab.lst"));
  EXPECT_EQ(run.Main().ListBox1->count(), 0);
  EXPECT_TRUE(run.Main().isVisible());
}

// A save killed before its rename left its temporary file in Data/: the
// next start removes it once it is old, and leaves a young one (another
// instance's save may be under way) and every other file.
TEST(Startup, RemovesTemporaryFilesKilledSavesLeft) {
  AppRun run;
  run.WriteCatalogue({"Verbs"});
  run.dir.WriteFile("Data/Verbs.gls.tmp-Ab12Cd", "half a list");
  run.dir.WriteFile("Data/User.bak.tmp-link-4242", "a vocabulary");
  run.dir.WriteFile("Data/Vocab.ini.tmp-Young1", "a save under way");
  run.dir.WriteFile("Data/Verbs.gls.txt", "the learner's own");
  // Two conditions are tested apart. "Verbs.gls.txt" is made as old as the leftovers, so it can
  // survive only by its name; "Vocab.ini.tmp-Young1" has a temporary name but keeps its fresh
  // time, so it can survive only by its age.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {"Verbs.gls.tmp-Ab12Cd", "User.bak.tmp-link-4242", "Verbs.gls.txt"}) {
    std::filesystem::last_write_time(run.dir.Data(name), old);
  }
  run.Start();
  EXPECT_FALSE(run.dir.Exists("Data/Verbs.gls.tmp-Ab12Cd"));
  EXPECT_FALSE(run.dir.Exists("Data/User.bak.tmp-link-4242"));
  EXPECT_TRUE(run.dir.Exists("Data/Vocab.ini.tmp-Young1"));
  EXPECT_TRUE(run.dir.Exists("Data/Verbs.gls.txt"));
  EXPECT_TRUE(run.dir.Exists("Data/Vocab.lst"));
}

TEST(Startup, DraggingTheBackgroundMovesTheWindow) {
  AppRun run;
  run.Start();
  auto& main = run.Main();
  main.move(100, 80);
  QWidget* background = main.Image1;
  const QPointF grab(300, 160);
  // Taken once, in screen coordinates, while the window is at (100, 80). The second button starts
  // from the same screen point although the window has moved by then, so the drag must work with
  // differences: (100, 80) becomes (130, 100), then (160, 120).
  const QPointF start = background->mapToGlobal(grab);
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    SCOPED_TRACE(button);
    const QPoint before = main.pos();
    QMouseEvent press(QEvent::MouseButtonPress, grab, start, button, button, Qt::NoModifier);
    QApplication::sendEvent(background, &press);
    // A move event carries no button of its own; the button held down is given in the next
    // argument, as Qt does for real drags.
    QMouseEvent move(QEvent::MouseMove, grab + QPointF(30, 20), start + QPointF(30, 20), Qt::NoButton, button,
                     Qt::NoModifier);
    QApplication::sendEvent(background, &move);
    EXPECT_EQ(main.pos(), before + QPoint(30, 20));
    QMouseEvent release(QEvent::MouseButtonRelease, grab + QPointF(30, 20), start + QPointF(30, 20), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(background, &release);
    // Qt leaves deferred deletes waiting until control returns to an event loop, and the test
    // never returns to one here, so they are carried out by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the drag ends with the release
    // With no button held, a jump of (90, 90) must leave the window where the drag put it.
    QMouseEvent later(QEvent::MouseMove, grab, start + QPointF(90, 90), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(background, &later);
    EXPECT_EQ(main.pos(), before + QPoint(30, 20));
  }
}

// The windows the context has made so far, by number.
std::vector<int> MadeWindows(const AppContext& context) {
  std::vector<int> made;
  // WindowIfMade only looks, so counting the windows cannot make one. The numbers come out in
  // ascending order, which the comparisons rely on.
  for (int id = 0; id < kWindowCount; ++id) {
    if (context.WindowIfMade(static_cast<WindowId>(id))) made.push_back(id);
  }
  return made;
}

TEST(Startup, MakesTheMainWindowAloneAndEveryOtherWindowWhenFirstAskedFor) {
  AppRun run;
  run.Start();
  const int main = static_cast<int>(WindowId::Main);
  EXPECT_EQ(MadeWindows(*run.context), std::vector<int>{main});

  std::vector<int> expected{main};
  for (int id = 0; id < kWindowCount; ++id) {
    if (id == main) continue;
    SCOPED_TRACE(id);
    QWidget* first = run.context->Window(static_cast<WindowId>(id));
    ASSERT_NE(first, nullptr) << "every window has a name in the start-up list";
    EXPECT_FALSE(first->isVisible());
    // Made once: the window stays, with whatever it keeps between showings.
    EXPECT_EQ(run.context->Window(static_cast<WindowId>(id)), first);
    expected.push_back(id);
    // MadeWindows lists by number, while expected begins with the main window whatever its number
    // is, so it has to be sorted after each addition.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(MadeWindows(*run.context), expected) << "asking for one window made only that one";
  }
}

TEST(Startup, ButtonsMakeTheirWindowsAndClosingMakesNone) {
  AppRun run;
  run.Start();
  run.Main().Image16->Click();  // Help
  const int main = static_cast<int>(WindowId::Main), help = static_cast<int>(WindowId::Help);
  EXPECT_EQ(MadeWindows(*run.context), (std::vector<int>{main, help}));
  EXPECT_TRUE(run.context->Get<THelpForm>().isVisible());
  run.Close();
  EXPECT_TRUE(run.quit);
  // Ending the program asks nothing of the vocabulary window it never had.
  EXPECT_EQ(MadeWindows(*run.context), (std::vector<int>{main, help}));
}

TEST(Startup, AVocabularyShownAtStartComesRightAfterTheMainWindowsFirstFrame) {
  AppRun run;
  Settings settings;
  // With the main window set to hidden, the start brings up the vocabulary window by itself.
  settings.Set(Settings::kMainVisible, "0");
  run.dir.WriteFile("Data/Vocab.ini", "");
  settings.SaveToFile(run.dir.Data("Vocab.ini"));
  // Called directly, so that the test turns the event loop itself and can look at the state before
  // the first turn.
  StartProgram(*run.context);
  // Shown, the main window has not been painted yet: the vocabulary waits.
  EXPECT_TRUE(run.Main().isVisible());
  EXPECT_EQ(run.context->WindowIfMade(WindowId::Vocabulary), nullptr);
  // What the event loop sees between its turns: the vocabulary window made,
  // its vocabulary loaded (read on another thread meanwhile) and the window
  // shown each come in a turn of their own, so that the learner is answered
  // between them.
  enum Stage { NotMade, Made, Loaded, Shown };
  std::vector<Stage> seen;
  QTimer sampler;
  // A zero interval fires whenever the loop has nothing else waiting, which gives a sample between
  // the steps.
  sampler.setInterval(0);
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    Stage stage = NotMade;
    if (VocabularyLink* link = run.context->VocabularyWindowIfMade()) {
      stage = run.context->WindowIfMade(WindowId::Vocabulary)->isVisible() ? Shown
              : link->Table().VocabularyLoaded                          ? Loaded
                                                                        : Made;
    }
    // Only changes are recorded. Two steps done in one turn would leave a stage out, and a step
    // back would add one; both break the comparison at the end.
    if (seen.empty() || seen.back() != stage) seen.push_back(stage);
  });
  sampler.start();
  QElapsedTimer waited;
  waited.start();
  // The five seconds only keep a start that never finishes from hanging the test.
  while (run.context->WaitingForFirstFrame() && waited.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  sampler.stop();
  QWidget* vocabulary = run.context->WindowIfMade(WindowId::Vocabulary);
  ASSERT_NE(vocabulary, nullptr);
  EXPECT_TRUE(vocabulary->isVisible());
  EXPECT_TRUE(run.context->VocabularyOpen);
  EXPECT_EQ(seen, (std::vector<Stage>{NotMade, Made, Loaded, Shown}));
}

// A window that counts how often it was made and can ask the context for
// windows while it is made and while it goes.
template <WindowId Id>
class CountedWindow final : public QWidget {
 public:
  static constexpr WindowId kId = Id;
  // Each WindowId gives a separate class with its own counter and hooks, but two tests using the
  // same WindowId share them.
  static inline int made = 0;
  static inline std::function<void(AppContext&)> onMake, onGo;
  explicit CountedWindow(AppContext& context) : context_(context) {
    ++made;
    if (onMake) onMake(context);
  }
  // Runs while the context is destroying its windows, so the hook can test what the context
  // answers at that moment.
  ~CountedWindow() override {
    if (onGo) onGo(context_);
  }

 private:
  AppContext& context_;
};

TEST(WindowRegistry, MakesARegisteredWindowOnceAndOnlyWhenAskedFor) {
  using Counted = CountedWindow<WindowId::About>;
  using Asked = CountedWindow<WindowId::Msg>;
  Counted::made = Asked::made = 0;
  Counted::onMake = Counted::onGo = Asked::onMake = Asked::onGo = nullptr;
  {
    // The inner block destroys the context, and with it the About window, before the last count of
    // Asked is checked.
    AppRun run;
    run.context->Register<Counted>();
    run.context->Register<Asked>();
    EXPECT_EQ(Counted::made, 0);
    EXPECT_EQ(run.context->WindowIfMade(WindowId::About), nullptr);
    EXPECT_EQ(run.context->Window(WindowId::Help), nullptr) << "a name with no window";
    QWidget* about = run.context->Window(WindowId::About);
    EXPECT_EQ(Counted::made, 1);
    EXPECT_EQ(&run.context->Get<Counted>(), about);
    EXPECT_EQ(run.context->WindowIfMade(WindowId::About), about);
    EXPECT_EQ(Counted::made, 1);
    // A window going asks for one that was never made: nothing is made.
    Counted::onGo = [](AppContext& context) { EXPECT_EQ(context.Window(WindowId::Msg), nullptr); };
  }
  EXPECT_EQ(Asked::made, 0);
  Counted::onGo = nullptr;
}

// Selfish is the same class as Counted in the test above. The count is raised before the hook
// runs, so a total of 1 shows that the inner request was refused before a second constructor
// began. After the exception the window does not count as made.
TEST(WindowRegistry, AWindowAskingForItselfWhileMadeIsRefused) {
  using Selfish = CountedWindow<WindowId::About>;
  Selfish::made = 0;
  Selfish::onGo = nullptr;
  Selfish::onMake = [](AppContext& context) { context.Window(WindowId::About); };
  AppRun run;
  run.context->Register<Selfish>();
  EXPECT_THROW(run.context->Window(WindowId::About), std::logic_error);
  EXPECT_EQ(Selfish::made, 1);
  EXPECT_EQ(run.context->WindowIfMade(WindowId::About), nullptr);
  Selfish::onMake = nullptr;
}

TEST(Startup, WindowCaptionsCarryNoSuffixOfTheProgram) {
  // Qt appends an application display name, once one is set, to the caption
  // of every window; the dialogs' captions are complete as they are.
  const QString name = QCoreApplication::applicationName();
  // Must come before the name is set. While no display name is set, Qt returns the application
  // name in its place, so reading back "probe" proves that the configuration set none.
  ConfigureApplication();
  QCoreApplication::setApplicationName("probe");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
  // The application object is shared by the tests of this program, so its name is put back.
  QCoreApplication::setApplicationName(name);
}

}  // namespace
}  // namespace zelto::test
