// The main window's fields that the other windows read and write. The
// context owns them, so a window reaches "the main window's Font1" without
// knowing the main window's class.
#pragma once

#include <QString>

namespace zelto {

struct MainFields {
  QString BaseDir;            // the current folder at start
  QString Font1;              // face for language 1 texts
  QString Font2;              // face for language 2 texts
  QString SpeechSpeed;        // words per minute of the speed tag
  int InterfaceLanguage = 0;  // 0 English, 1 Russian
  QString Language1;          // the open list's language names
  QString Language2;
  QString ActiveListName;
  int NewListCreated = 0;  // the new list dialog made a list
  int QuitRequested = 0;   // a mode window asked to end the program
  int WordShowPosition = 1;

  bool Russian() const { return InterfaceLanguage == 1; }
};

}  // namespace zelto
