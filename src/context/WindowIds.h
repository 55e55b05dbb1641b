// Names of the program's windows, so that a window can reach another one
// through the context without knowing its class.
#pragma once

namespace zelto {

// Every window the program has. A window is made the first time it is asked
// for, so this is no creation order; Count stays last.
enum class WindowId {
  Main,
  NewGlos,
  Options,
  Help,
  About,
  Glossary,
  Training1,
  Training2,
  Spelling,
  Puzzle,
  Analyzer,
  Icon,
  Welcome,
  Msg,
  Voice,
  Screen,
  Vocabulary,
  Box,
  NewVoc,
  WordList,
  AddVoc,
  PopUp,
  Color,
  Progress,
  Count,  // not a window: the number of names above
};
inline constexpr int kWindowCount = static_cast<int>(WindowId::Count);

// The window the icon bar shows again when it closes; the numbers are the
// ones the windows are known by.
enum class RestoreTarget {
  Main = 1,
  Glossary = 2,
  Training1 = 3,
  Training2 = 4,
  Spelling = 5,
  Analyzer = 6,
  Puzzle = 7,
  Box = 8,
};

// The window a restore target names.
constexpr WindowId WindowOf(RestoreTarget target) {
  switch (target) {
    case RestoreTarget::Main: return WindowId::Main;
    case RestoreTarget::Glossary: return WindowId::Glossary;
    case RestoreTarget::Training1: return WindowId::Training1;
    case RestoreTarget::Training2: return WindowId::Training2;
    case RestoreTarget::Spelling: return WindowId::Spelling;
    case RestoreTarget::Analyzer: return WindowId::Analyzer;
    case RestoreTarget::Puzzle: return WindowId::Puzzle;
    case RestoreTarget::Box: return WindowId::Box;
  }
  return WindowId::Main;
}

}  // namespace zelto
