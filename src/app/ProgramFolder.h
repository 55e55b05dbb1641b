// The folder the program keeps its files under: the one it is started in.
#pragma once

#include <QString>

namespace zelto {

struct ProgramFolder {
  QString path;     // empty when the folder cannot be used
  QString refusal;  // then the learner's message, in the interface language
};

// The current folder, when Qt reaches it under its own name. Qt keeps file
// paths as text, and a folder name whose bytes are not UTF-8 would become a
// look-alike path (U+FFFD for each such byte): nothing would be read from
// the real folder and everything would be written into a second one beside
// it. Such a folder, and a current folder that is gone, are refused.
ProgramFolder FindProgramFolder();

}  // namespace zelto
