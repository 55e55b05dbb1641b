// Keyboard layouts on X: the group a layout identifier finds among the
// user's configured layouts and the group handed to the lock, against a
// rules value the test sets; the user's group put back; and, where the X
// server in use has two groups, the same against the server.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <X11/XKBlib.h>

#include "core/editor/KeyboardLayoutTable.h"
#include "platform/XkbKeyboardLayouts.h"

namespace zelto::test {
namespace {

using namespace std::string_literals;

TEST(XkbKeyboardLayouts, LoadFindsTheConfiguredGroupAndActivateLocksIt) {
  std::optional<std::string> rules = "evdev\0pc105\0us,ru\0\0"s;
  std::vector<int> locked;
  int reads = 0;
  XkbKeyboardLayouts layouts({[&] {
                                ++reads;
                                return rules;
                              },
                              [&](int group) { locked.push_back(group); }});
  const struct {
    const char* identifier;
    int group;  // -1: no layout
  } cases[] = {
      {"00000419", 1}, {"00000409", 0}, {"00000407", -1},  // German is not configured
      {"12345678", -1},                                    // not a known identifier
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identifier);
    const auto layout = layouts.Load(c.identifier);
    EXPECT_EQ(layout.value_or(-1), c.group);
    locked.clear();
    layouts.Activate(layout);
    EXPECT_EQ(locked, c.group < 0 ? std::vector<int>{} : std::vector<int>{c.group});
  }
  EXPECT_EQ(reads, 3);  // an identifier without an X layout asks nothing

  // The groups are read afresh at every load; a server without the
  // property has no layouts.
  rules = "evdev\0pc105\0ru,us\0\0"s;
  EXPECT_EQ(layouts.Load("00000419").value_or(-1), 0);
  rules.reset();
  EXPECT_FALSE(layouts.Load("00000409").has_value());
}

TEST(XkbKeyboardLayouts, RestoreLocksTheGroupTheUserHadBeforeTheFirstLock) {
  std::optional<int> group = 2;  // the user's: German
  std::vector<int> locked;
  auto lock = [&](int g) {
    locked.push_back(g);
    group = g;
  };
  {
    XkbKeyboardLayouts layouts({[] { return std::optional<std::string>("evdev\0pc105\0us,ru,de\0\0"s); }, lock,
                                [&] { return group; }});
    const auto us = layouts.Load("00000409");
    const auto ru = layouts.Load("00000419");
    layouts.Restore();  // nothing locked yet: nothing to put back
    layouts.Activate(std::nullopt);
    layouts.Restore();
    EXPECT_EQ(locked, std::vector<int>{});

    layouts.Activate(us);
    layouts.Activate(ru);
    layouts.Restore();
    layouts.Restore();  // once only
    EXPECT_EQ(locked, (std::vector<int>{0, 1, 2}));

    // The user's own choice made since is the one the next restore keeps.
    group = 1;
    locked.clear();
    layouts.Activate(us);
    layouts.Restore();
    EXPECT_EQ(locked, (std::vector<int>{0, 1}));

    // A group that cannot be read is not guessed.
    group.reset();
    locked.clear();
    layouts.Activate(ru);
    layouts.Restore();
    EXPECT_EQ(locked, std::vector<int>{1});

    // Going with a group of its own locked, it puts the user's back.
    group = 2;
    locked.clear();
    layouts.Activate(us);
  }
  EXPECT_EQ(locked, (std::vector<int>{0, 2}));
}

TEST(XkbKeyboardLayouts, OffTheXServerNothingLoads) {
  if (QGuiApplication::platformName() == "xcb") GTEST_SKIP() << "Qt runs on X here";
  EXPECT_FALSE(XkbKeyboardLayouts::QtDisplayServer().has_value());
  const auto layouts = CreateSystemKeyboardLayouts();
  EXPECT_FALSE(layouts->Load("00000409").has_value());
  layouts->Activate(std::nullopt);
  layouts->Restore();
}

TEST(XkbKeyboardLayouts, LocksTheGroupOnTheXServer) {
  auto server = XkbKeyboardLayouts::QtDisplayServer();
  if (!server) GTEST_SKIP() << "Qt does not run on an X server here";
  const auto rules = server->rulesNames();
  if (!rules) GTEST_SKIP() << "the X server has no _XKB_RULES_NAMES";
  // The second configured layout, if it is one the table knows.
  std::optional<std::string> second;
  for (const auto& row : LayoutCodeTable) {
    const auto name = XkbLayoutName(row.identifier);
    if (name && XkbGroupOf(*rules, *name) == 1) second = std::string(row.identifier);
  }
  if (!second) GTEST_SKIP() << "the X server reports fewer than two known groups";
  Display* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
  XkbKeyboardLayouts layouts(*server);
  XkbStateRec before{};
  XkbGetState(display, XkbUseCoreKbd, &before);
  XkbLockGroup(display, XkbUseCoreKbd, 0);  // the user's group, for the test
  layouts.Activate(layouts.Load(*second));
  XkbStateRec state{};
  XkbGetState(display, XkbUseCoreKbd, &state);
  EXPECT_EQ(state.locked_group, 1);
  layouts.Restore();
  XkbGetState(display, XkbUseCoreKbd, &state);
  EXPECT_EQ(state.locked_group, 0);
  XkbLockGroup(display, XkbUseCoreKbd, before.locked_group);
  XFlush(display);
}

}  // namespace
}  // namespace zelto::test
