// Keyboard layouts on X: an identifier stands for an X layout name, "load"
// finds that layout among the groups the user configured, and "activate"
// locks that group. The user's keymap is never rewritten, so a layout the
// user has not configured is simply not available.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/KeyboardLayouts.h"

namespace zelto {

class XkbKeyboardLayouts final : public KeyboardLayouts {
 public:
  // What the class needs of the X server: the root window's
  // _XKB_RULES_NAMES value (none when the server has none) and locking a
  // group. Tests give their own.
  struct Server {
    std::function<std::optional<std::string>()> rulesNames;
    std::function<void(int group)> lockGroup;
  };

  explicit XkbKeyboardLayouts(Server server);

  // The layout is the group number.
  std::optional<Layout> Load(const std::string& identifier) override;
  void Activate(std::optional<Layout> layout) override;

  // The server of the X display Qt uses, or none when Qt is not on X.
  static std::optional<Server> QtDisplayServer();

 private:
  Server server_;
};

}  // namespace zelto
