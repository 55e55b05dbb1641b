// The capture library on a real X server (the test runs under Xvfb): the
// windows it marks, the clicks it reacts to, what it records, and its
// coming and going.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "CaptureHook.h"
#include "OpenDisplay.h"
#include "zelto7lib.h"

// Xlib's macros (None, Bool, Status) last: they clash with names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/record.h>

namespace zelto7 {
namespace {

using namespace std::chrono_literals;
// How long a wait for the library may take: generous, for a machine busy
// with other work; a wait ends as soon as what it waits for has happened.
constexpr auto kPatience = 60s;

// Listing /proc/self/fd opens a descriptor of its own, which is counted too. That happens on every
// call, so two counts can still be compared with each other.
std::size_t Entries(const char* folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

// Gives each test its own connection to the X server, used to make windows, read their names and
// fake input. The hook is started separately through sethook(), which takes nothing from this
// fixture, so the two meet only on the server.
class HookDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    display_ = OpenDisplay();
    ASSERT_NE(display_, nullptr) << "the hook tests need an X display (they run under xvfb-run)";
  }
  // Runs even when SetUp fails its assertion, hence the check for a null display. The hook goes
  // first, so that it no longer watches while the windows are destroyed. The click time and the
  // error callback belong to the library and not to the fixture, and would otherwise carry over
  // into the next test.
  void TearDown() override {
    removehook();
    if (!display_) return;
    zelto7_set_double_click_time(0);
    zelto7_set_error_callback(nullptr, nullptr);
    for (Window window : windows_) XDestroyWindow(display_, window);
    XCloseDisplay(display_);
  }

  // A window with a class and a name; under a frame when framed (the frame
  // as a window manager makes it, the client below carrying WM_STATE).
  Window MakeWindow(const char* className, const char* name, bool framed = false) {
    // The client window is returned even when there is a frame. None of these windows is ever
    // mapped, so the search has to find them in the window tree and not by what is on the screen.
    const Window root = DefaultRootWindow(display_);
    Window parent = root;
    if (framed) {
      parent = XCreateSimpleWindow(display_, root, 0, 0, 200, 100, 0, 0, 0);
      windows_.push_back(parent);
    }
    const Window window = XCreateSimpleWindow(display_, parent, 0, 0, 200, 100, 0, 0, 0);
    // Only children of the root are listed. Destroying a frame destroys its client as well, and a
    // second XDestroyWindow on that client would be an X error.
    if (parent == root) windows_.push_back(window);
    // The first field is the instance name, the second the class. Xlib declares both as plain char
    // pointers, hence the casts.
    XClassHint hint{const_cast<char*>("zelto5"), const_cast<char*>(className)};
    XSetClassHint(display_, window, &hint);
    XStoreName(display_, window, name);
    if (framed) {
      const Atom wmState = XInternAtom(display_, "WM_STATE", False);
      // Xlib takes 32-bit property data as an array of long, even where a long has 64 bits, and
      // the count of 2 means elements, not bytes. The values are the normal state and no icon
      // window.
      const long state[2] = {1, 0};
      XChangeProperty(display_, window, wmState, wmState, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(state), 2);
    }
    // Waits until the server has handled the requests, so that another connection already sees the
    // finished window.
    XSync(display_, False);
    return window;
  }

  // A window without a name gives an empty string. The text is copied because Xlib's buffer has to
  // be given back with XFree.
  std::string Name(Window window) {
    char* name = nullptr;
    std::string text;
    if (XFetchName(display_, window, &name) && name) text = name;
    if (name) XFree(name);
    return text;
  }

  // The name once it is no longer the starting one, or the starting one
  // after the wait.
  std::string NameAfter(Window window, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    std::string name = Name(window);
    while (name == kWindowName && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(10ms);
      name = Name(window);
    }
    return name;
  }

  // Screen -1 means the one the pointer is on. The last argument of the XTest calls is a delay in
  // milliseconds, so CurrentTime, which is 0, means at once. Each click makes two button events, a
  // press and a release.
  void Click(unsigned button = 1, int x = 100, int y = 100) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
  }
  void DoubleClick(int x = 100, int y = 100) {
    Click(1, x, y);
    Click(1, x, y);
  }

  Display* display_ = nullptr;
  std::vector<Window> windows_;
};

// Which window of a small desktop the search marks.
struct MarkCase {
  const char* name;
  const char* className;
  const char* title;
  bool framed;
  bool marked;
  // Makes a failing case print its name instead of the raw bytes of the struct.
  friend void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }
};

class MarkWindowTest : public HookDisplay, public ::testing::WithParamInterface<MarkCase> {};

// The second window, "Editor", shows that the search leaves its neighbours alone. When nothing
// matches, the return value is false and the title stays as it was.
TEST_P(MarkWindowTest, MarksOnlyTheVocabularyWindowsClient) {
  const MarkCase& c = GetParam();
  const Window other = MakeWindow("Other", "Editor");
  const Window window = MakeWindow(c.className, c.title, c.framed);
  EXPECT_EQ(MarkCaptureWindow(display_), c.marked);
  EXPECT_EQ(Name(window), c.marked ? kSignalName : c.title);
  EXPECT_EQ(Name(other), "Editor");
}

// The refused cases each spoil one condition. The class with an added X would pass a comparison of
// prefixes, and a window already called CAPTURE no longer has the name searched for, so it is not
// reported a second time.
INSTANTIATE_TEST_SUITE_P(
    Windows, MarkWindowTest,
    ::testing::Values(MarkCase{"TopLevel", "TVocabularyForm", "ZeltoVocabularyForm", false, true},
                      MarkCase{"UnderAFrame", "TVocabularyForm", "ZeltoVocabularyForm", true, true},
                      MarkCase{"WrongClass", "TVocabularyFormX", "ZeltoVocabularyForm", false, false},
                      MarkCase{"WrongTitle", "TVocabularyForm", "Zelto - Vocabulary", true, false},
                      MarkCase{"AlreadySignalled", "TVocabularyForm", "CAPTURE", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The two fields of the hint are swapped here: the class name searched for stands in the instance
// field, with the right title, and must not match.
TEST_F(HookDisplay, TheInstanceNameIsNotTheClass) {
  const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 50, 50, 0, 0, 0);
  windows_.push_back(window);
  XClassHint hint{const_cast<char*>("TVocabularyForm"), const_cast<char*>("Zelto5")};
  XSetClassHint(display_, window, &hint);
  XStoreName(display_, window, kWindowName);
  XSync(display_, False);
  EXPECT_FALSE(MarkCaptureWindow(display_));
}

TEST_F(HookDisplay, ADoubleClickSignalsTheWindowAndASingleClickDoesNot) {
  const Window window = MakeWindow("TVocabularyForm", "ZeltoVocabularyForm", true);
  sethook();
  ASSERT_NE(InstalledHook(), nullptr);

  // None of these three clicks may pair up: a click of button 3 lies between the two left ones,
  // which are also 200 pixels apart in each direction.
  Click();
  Click(3);
  Click(1, 300, 300);
  EXPECT_EQ(NameAfter(window, 300ms), kWindowName);

  // The first press is again 200 pixels from the last left click, so it starts a new pair and the
  // second click completes it. That is why exactly one capture is counted.
  DoubleClick();
  EXPECT_EQ(NameAfter(window, kPatience), kSignalName);
  EXPECT_EQ(InstalledHook()->Captures(), 1u);
}

TEST_F(HookDisplay, AWindowOfAnotherClassIsLeftAlone) {
  const Window window = MakeWindow("Other", "ZeltoVocabularyForm");
  sethook();
  ASSERT_NE(InstalledHook(), nullptr);
  DoubleClick();
  const auto end = std::chrono::steady_clock::now() + kPatience;
  // Nothing visible happens when a window is left alone, so the test waits for the proof that the
  // hook has seen everything: two clicks, each a press and a release, make four events. Checking
  // the name earlier could pass just because the hook was late.
  while (InstalledHook()->EventsSeen() < 4 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(InstalledHook()->EventsSeen(), 4u);
  EXPECT_EQ(Name(window), kWindowName);
  EXPECT_EQ(InstalledHook()->Captures(), 0u);
}

TEST_F(HookDisplay, TheDesktopsDoubleClickTimeIsHonoured) {
  const Window window = MakeWindow("TVocabularyForm", "ZeltoVocabularyForm");
  // Two clicks at least 150 ms apart: too slow for 50 ms, quick enough for
  // five seconds however busy the machine is.
  for (unsigned time : {50u, 5000u}) {
    SCOPED_TRACE(time);
    // Puts the starting name back, so that a signal seen in this round was made in this round.
    XStoreName(display_, window, kWindowName);
    XSync(display_, False);
    // Set before sethook, so the watch has the new time from its first click.
    zelto7_set_double_click_time(time);
    sethook();
    Click();
    std::this_thread::sleep_for(150ms);
    Click();
    EXPECT_EQ(NameAfter(window, time == 50 ? 300ms : kPatience), time == 50 ? kWindowName : kSignalName);
    removehook();
  }
}

TEST_F(HookDisplay, RecordsButtonsAndNeverKeys) {
  sethook();
  CaptureHook* hook = InstalledHook();
  ASSERT_NE(hook, nullptr);

  XRecordState* state = nullptr;
  // Asks the server what it records for the hook, rather than trusting the library. Record
  // contexts are known across the whole server, so this connection can query one made on another.
  ASSERT_TRUE(XRecordGetContext(display_, hook->Context(), &state));
  // Without a client the loop below would check nothing and pass.
  ASSERT_GT(state->nclients, 0u);
  for (unsigned long i = 0; i < state->nclients; ++i) {
    const XRecordClientInfo* client = state->client_info[i];
    ASSERT_EQ(client->nranges, 1u);
    const XRecordRange* range = client->ranges[0];
    // The range includes both ends. Key presses and releases have the codes 2 and 3, just below
    // ButtonPress at 4, so a range starting any lower would let keys in.
    EXPECT_EQ(range->device_events.first, ButtonPress);
    EXPECT_EQ(range->device_events.last, ButtonRelease);
    // A range from 0 to 0 selects nothing, here and for the other kinds below.
    EXPECT_EQ(range->core_requests.first, 0);
    EXPECT_EQ(range->core_requests.last, 0);
    EXPECT_EQ(range->delivered_events.first, 0);
    EXPECT_EQ(range->delivered_events.last, 0);
    EXPECT_EQ(range->errors.first, 0);
    EXPECT_EQ(range->errors.last, 0);
  }
  XRecordFreeState(state);

  // Keys typed while the watch runs never reach it; a click does.
  const KeyCode key = XKeysymToKeycode(display_, XK_a);
  for (int i = 0; i < 5; ++i) {
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
  }
  Click();
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (hook->EventsSeen() < 2 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
  // Two events have arrived by now; the pause gives any surplus one time to show up before the
  // exact count is checked.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(hook->EventsSeen(), 2u);
}

TEST_F(HookDisplay, OnAndOffAHundredTimesLeavesOneWatchOrNone) {
  const Window window = MakeWindow("TVocabularyForm", "ZeltoVocabularyForm");
  // Both counts are taken before the first sethook and compared right after the last removehook,
  // so removehook must have ended its thread and closed its connection by the time it returns.
  const std::size_t threads = Entries("/proc/self/task");
  const std::size_t files = Entries("/proc/self/fd");
  for (int i = 0; i < 100; ++i) {
    sethook();
    CaptureHook* first = InstalledHook();
    ASSERT_NE(first, nullptr);
    sethook();
    // The same pointer means that the second call kept the running watch.
    ASSERT_EQ(InstalledHook(), first) << "a second sethook made a second watch";
    removehook();
    ASSERT_EQ(InstalledHook(), nullptr);
    // Removing with no hook installed must do nothing.
    removehook();
  }
  EXPECT_EQ(Entries("/proc/self/task"), threads);
  EXPECT_EQ(Entries("/proc/self/fd"), files);

  // What is left works, once.
  sethook();
  DoubleClick();
  EXPECT_EQ(NameAfter(window, kPatience), kSignalName);
  EXPECT_EQ(InstalledHook()->Captures(), 1u);
}

// Holds its own copies, so the callback's pointers need not stay valid after it returns.
struct Failure {
  std::string text, title;
};

TEST_F(HookDisplay, WithoutADisplaySetHookSaysHmmm) {
  // Copied before setenv, which may invalidate the string that getenv returned. The fixture's own
  // connection is already open and is not affected by the change.
  const std::string display = std::getenv("DISPLAY");
  setenv("DISPLAY", ":987", 1);
  Failure failure;
  // A lambda without captures converts to a plain function pointer, so the result travels through
  // the user pointer.
  zelto7_set_error_callback(
      [](const char* text, const char* title, void* user) {
        *static_cast<Failure*>(user) = {text, title};
      },
      &failure);
  sethook();
  EXPECT_EQ(failure.text, "hmmm..");
  EXPECT_EQ(failure.title, "ERROR");
  EXPECT_EQ(InstalledHook(), nullptr);

  // With no callback set, the same message has to appear on stderr.
  zelto7_set_error_callback(nullptr, nullptr);
  ::testing::internal::CaptureStderr();
  sethook();
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(written.find("ERROR"), std::string::npos) << written;
  EXPECT_NE(written.find("hmmm.."), std::string::npos) << written;
  // Restored for the last step and for later tests in this process.
  setenv("DISPLAY", display.c_str(), 1);

  // A failed start must leave nothing behind that blocks the next one.
  sethook();
  EXPECT_NE(InstalledHook(), nullptr);
}

}  // namespace
}  // namespace zelto7
