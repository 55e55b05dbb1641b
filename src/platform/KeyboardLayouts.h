// The system's keyboard layouts as the word list editor switches them: a
// layout is loaded by its identifier ("00000419") without becoming active,
// and a loaded layout is activated for typing later.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zelto {

class KeyboardLayouts {
 public:
  // A loaded layout; only meaningful to the object that loaded it.
  using Layout = int;

  virtual ~KeyboardLayouts() = default;
  // None when the system cannot provide the layout.
  virtual std::optional<Layout> Load(const std::string& identifier) = 0;
  // Makes a loaded layout the active one; none does nothing.
  virtual void Activate(std::optional<Layout> layout) = 0;
};

// The layouts of the X session the program runs in; on any other platform
// (Wayland, offscreen) one that loads nothing.
std::unique_ptr<KeyboardLayouts> CreateSystemKeyboardLayouts();

}  // namespace zelto
