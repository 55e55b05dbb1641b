// The system's keyboard layouts as the word list editor switches them: a
// layout is loaded by its identifier ("00000419") without becoming active,
// a loaded layout is activated for typing later, and the learner's own
// layout is put back when the editor is left.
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
  // Puts back the layout that was active before the first activation since
  // the last restore; nothing when no layout was activated since. Where an
  // activation holds for the whole desktop and not only for this program,
  // this gives the learner's other programs their layout back.
  virtual void Restore() = 0;
};

// The layouts of the X session the program runs in; on any other platform
// (Wayland, offscreen) one that loads nothing.
std::unique_ptr<KeyboardLayouts> CreateSystemKeyboardLayouts();

}  // namespace zelto
