// Keyboard layouts on X: an identifier stands for an X layout name, "load"
// finds that layout among the groups the user configured, and "activate"
// locks that group. The user's keymap is never rewritten, so a layout the
// user has not configured is simply not available. A locked group holds for
// the whole X session, so the group the user had before the first lock is
// kept and locked again by Restore (and when the object goes).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/KeyboardLayouts.h"

namespace zelto {

class XkbKeyboardLayouts final : public KeyboardLayouts {
 public:
  // What the class needs of the X server: the root window's
  // _XKB_RULES_NAMES value (none when the server has none), locking a group
  // and the group locked now (none when it cannot be read). Tests give
  // their own.
  struct Server {
    std::function<std::optional<std::string>()> rulesNames;
    std::function<void(int group)> lockGroup;
    std::function<std::optional<int>()> lockedGroup;
  };

  explicit XkbKeyboardLayouts(Server server);
  ~XkbKeyboardLayouts() override;

  // The layout is the group number.
  std::optional<Layout> Load(const std::string& identifier) override;
  void Activate(std::optional<Layout> layout) override;
  void Restore() override;

  // The server of the X display Qt uses, or none when Qt is not on X.
  static std::optional<Server> QtDisplayServer();

 private:
  Server server_;
  // Whether a group was locked since the last restore, and the user's group
  // read before that first lock.
  bool locked_ = false;
  std::optional<int> usersGroup_;
};

}  // namespace zelto
