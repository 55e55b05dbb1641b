// zelto-e2e-x: the input of the end-to-end tests that xdotool cannot make
// reliable on a busy machine.
//
//   zelto-e2e-x keymap
//       Binds the Cyrillic letters to spare key codes. xdotool binds a letter
//       missing from the keymap for the moment of its key press only and takes
//       it back at once: a program that reads the key later (any busy moment)
//       finds no letter there and loses it. Bound once before the program
//       starts, every letter stays readable.
//   zelto-e2e-x double-click X Y [WINDOW]
//       Two clicks at X, Y (screen coordinates) sent in one go, so that the
//       server gives them one time stamp however late this process runs.
//       With WINDOW (an id), waits up to a minute until that window's name
//       has been changed and changed back (word capture's signal, taken by
//       the program), double-clicking again while nothing has changed for
//       five seconds; exits 1 otherwise.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Usage() {
  std::fprintf(stderr, "usage: zelto-e2e-x keymap | double-click X Y [WINDOW]\n");
  return 2;
}

// The 33 letters: 0x6c0..0x6df lower case with their capitals 0x20 above,
// and yo (0x6a3, capital 0x6b3).
std::vector<std::pair<KeySym, KeySym>> CyrillicLetters() {
  std::vector<std::pair<KeySym, KeySym>> letters;
  for (KeySym lower = 0x6c0; lower <= 0x6df; ++lower) letters.emplace_back(lower, lower + 0x20);
  letters.emplace_back(0x6a3, 0x6b3);
  return letters;
}

int BindCyrillic(Display* display) {
  int first = 0, last = 0, perCode = 0;
  XDisplayKeycodes(display, &first, &last);
  KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
  auto bound = [&](KeySym sym) {
    for (int i = 0; i < (last - first + 1) * perCode; ++i) {
      if (map[i] == sym) return true;
    }
    return false;
  };
  // A key is spare when it has no symbol or only vendor symbols (media and
  // launch keys, 0x1008xxxx) that no test types.
  auto spare = [&](int code) {
    for (int j = 0; j < perCode; ++j) {
      const KeySym sym = map[(code - first) * perCode + j];
      if (sym != NoSymbol && (sym & 0xFFFF0000) != 0x10080000) return false;
    }
    return true;
  };
  // Vendor keys from the top down, then keys without symbols, always
  // leaving one of those to xdotool for any other character it has to bind
  // for a moment.
  std::vector<int> codes;
  int keepFree = 0;
  for (int code = first; code <= last; ++code) {
    bool empty = true;
    for (int j = 0; j < perCode; ++j) empty = empty && map[(code - first) * perCode + j] == NoSymbol;
    if (empty && !keepFree) {
      keepFree = code;
    } else if (spare(code)) {
      codes.insert(empty ? codes.end() : codes.begin(), code);
    }
  }
  std::size_t next = 0;
  for (const auto& [lower, upper] : CyrillicLetters()) {
    if (bound(lower)) continue;
    if (next == codes.size()) {
      std::fprintf(stderr, "no spare key code left for the Cyrillic letters\n");
      XFree(map);
      return 1;
    }
    KeySym syms[2] = {lower, upper};
    XChangeKeyboardMapping(display, codes[next++], 2, syms, 1);
  }
  XFree(map);
  XSync(display, False);
  return 0;
}

std::string NameOf(Display* display, Window window) {
  char* name = nullptr;
  std::string text;
  if (XFetchName(display, window, &name) && name) text = name;
  if (name) XFree(name);
  return text;
}

void SendDoubleClick(Display* display, int x, int y) {
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  for (int i = 0; i < 2; ++i) {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
  }
  XSync(display, False);
}

// Changes of the window's name seen until the deadline or the count.
int NameChanges(Display* display, std::chrono::steady_clock::time_point deadline, int wanted) {
  int changes = 0;
  while (changes < wanted && std::chrono::steady_clock::now() < deadline) {
    if (!XPending(display)) {
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      ::poll(&fd, 1, 100);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == PropertyNotify && event.xproperty.atom == XA_WM_NAME) ++changes;
  }
  return changes;
}

int DoubleClick(Display* display, int x, int y, Window watched) {
  if (!watched) {
    SendDoubleClick(display, x, y);
    return 0;
  }
  XSelectInput(display, watched, PropertyChangeMask);
  XSync(display, False);
  // The name is set by the capture library and set back by the program:
  // two changes, whenever this process gets to read them. A double-click
  // that changed nothing for a while came before the library was watching
  // and is made again.
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::minutes(1);
  int changes = 0;
  while (changes == 0 && Clock::now() < deadline) {
    SendDoubleClick(display, x, y);
    changes = NameChanges(display, std::min(deadline, Clock::now() + std::chrono::seconds(5)), 2);
  }
  if (changes == 1) changes += NameChanges(display, deadline, 1);
  const std::string name = NameOf(display, watched);
  if (changes < 2 || name == "CAPTURE") {
    std::fprintf(stderr, "the window's name changed %d times and reads \"%s\"\n", changes, name.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  int result = 0;
  if (std::strcmp(argv[1], "keymap") == 0 && argc == 2) {
    result = BindCyrillic(display);
  } else if (std::strcmp(argv[1], "double-click") == 0 && (argc == 4 || argc == 5)) {
    const Window watched = argc == 5 ? static_cast<Window>(std::strtoul(argv[4], nullptr, 0)) : 0;
    result = DoubleClick(display, std::atoi(argv[2]), std::atoi(argv[3]), watched);
  } else {
    result = Usage();
  }
  XCloseDisplay(display);
  return result;
}
