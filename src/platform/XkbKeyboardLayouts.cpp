#include "platform/XkbKeyboardLayouts.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "core/editor/KeyboardLayoutTable.h"

namespace zelto {

namespace {

// Stands in where the program has no X keyboard to switch.
class NoKeyboardLayouts final : public KeyboardLayouts {
 public:
  std::optional<Layout> Load(const std::string&) override { return std::nullopt; }
  void Activate(std::optional<Layout>) override {}
  void Restore() override {}
};

std::optional<std::string> ReadRulesNames(Display* display) {
  const Atom atom = XInternAtom(display, "_XKB_RULES_NAMES", True);
  if (atom == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), atom, 0, 1024, False, XA_STRING,
                                        &type, &format, &count, &after, &data);
  std::optional<std::string> value;
  if (status == Success && data && format == 8) value.emplace(reinterpret_cast<const char*>(data), count);
  if (data) XFree(data);
  return value;
}

}  // namespace

XkbKeyboardLayouts::XkbKeyboardLayouts(Server server) : server_(std::move(server)) {}

// A program that ends with a layout of its own locked leaves the session so.
XkbKeyboardLayouts::~XkbKeyboardLayouts() { Restore(); }

std::optional<KeyboardLayouts::Layout> XkbKeyboardLayouts::Load(const std::string& identifier) {
  const auto layout = XkbLayoutName(identifier);
  if (!layout || !server_.rulesNames) return std::nullopt;
  // Read afresh at every load: the user may have changed the layouts since.
  const auto rules = server_.rulesNames();
  if (!rules) return std::nullopt;
  return XkbGroupOf(*rules, *layout);
}

void XkbKeyboardLayouts::Activate(std::optional<Layout> layout) {
  if (!layout || !server_.lockGroup) return;
  // The group in force right before the first lock is the user's latest
  // choice, also one made after the editor was shown.
  if (!locked_) {
    locked_ = true;
    usersGroup_ = server_.lockedGroup ? server_.lockedGroup() : std::nullopt;
  }
  server_.lockGroup(*layout);
}

void XkbKeyboardLayouts::Restore() {
  if (!locked_) return;
  locked_ = false;
  if (usersGroup_) server_.lockGroup(*usersGroup_);
  usersGroup_.reset();
}

std::optional<XkbKeyboardLayouts::Server> XkbKeyboardLayouts::QtDisplayServer() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return std::nullopt;
  Server server;
  server.rulesNames = [display] { return ReadRulesNames(display); };
  server.lockGroup = [display](int group) {
    XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned int>(group));
    XFlush(display);
  };
  server.lockedGroup = [display]() -> std::optional<int> {
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
    return state.locked_group;
  };
  return server;
}

std::unique_ptr<KeyboardLayouts> CreateSystemKeyboardLayouts() {
  if (auto server = XkbKeyboardLayouts::QtDisplayServer()) return std::make_unique<XkbKeyboardLayouts>(*server);
  return std::make_unique<NoKeyboardLayouts>();
}

}  // namespace zelto
