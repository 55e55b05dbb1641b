// Which of the main window's commands and modes the open word list allows,
// and which description a hovered button shows.
#pragma once

#include "core/store/VocClassUnit.h"

namespace zelto::modes {

// The commands that depend on the open list; the others are always there
// (READER and voice never are).
struct Available {
  bool Save = false;
  bool Delete = false;
  bool WordList = false;
  bool Analyzer = false;
  bool WordShow = false;
  bool Training1 = false;
  bool Training2 = false;
  bool Spelling = false;
  bool WordBox = false;
};

// Everything needs an open list; the word show and the exercises need
// entries, and each exercise an entry not yet learnt in its slot (TRAINING 1
// in either of its two).
Available AvailableModes(bool listOpen, const TVoc& list);

// Whether an exercise still has something to train by the learnt counts
// alone: the rule applied again at every hover of a large button.
struct Trainable {
  bool Training1 = false;
  bool Training2 = false;
  bool Spelling = false;
  bool WordBox = false;
};
Trainable TrainableModes(const TVoc& list);

// The codes of the description table, one per button.
enum HoverCode : int {
  kNoDescription = 0,
  kWordList = 1,
  kTraining1 = 2,
  kTraining2 = 3,
  kSpelling = 4,
  kAnalyzer = 6,
  kExit = 7,
  kWordBox = 8,
  kVocabulary = 9,
  kWordShow = 10,
  kOpen = 11,
  kNew = 12,
  kSave = 13,
  kDelete = 14,
  kFonts = 15,
  kHelp = 16,
  kAbout = 17,
};

// The code a large button describes itself with: the word show and the
// exercises only while the list has entries.
int LargeButtonHoverCode(int buttonCode, bool listHasEntries);

}  // namespace zelto::modes
