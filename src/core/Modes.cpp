/*
 * Derives the allowed commands from whether a list is open and from its entry and learnt counts.
 * AvailableModes works in stages and returns early with the remaining flags still false; for a
 * list with entries it takes the exercise flags from TrainableModes.
 */
#include "core/Modes.h"

#include "core/exercises/SessionRules.h"
#include "core/store/Progress.h"

namespace zelto::modes {

namespace {

// The slot indexes LearntCount directly, so it must be one of the list's slots.
bool AllLearntIn(const TVoc& list, int slot) {
  return progress::AllLearnt(list.LearntCount[static_cast<std::size_t>(slot)], list.EntryCount);
}

}  // namespace

Trainable TrainableModes(const TVoc& list) {
  Trainable t;
  t.Training1 = !(AllLearntIn(list, slot::kChoiceForward) && AllLearntIn(list, slot::kChoiceReverse));
  t.Training2 = !AllLearntIn(list, slot::kFlashCard);
  t.Spelling = !AllLearntIn(list, slot::kSpelling);
  t.WordBox = !AllLearntIn(list, slot::kWordBox);
  return t;
}

Available AvailableModes(bool listOpen, const TVoc& list) {
  Available a;
  if (!listOpen) return a;
  a.Save = a.Delete = a.WordList = a.Analyzer = true;
  // An empty list can still be saved, deleted, edited and analyzed, but its learnt counts are not
  // consulted here.
  if (list.EntryCount == 0) return a;
  a.WordShow = true;
  const Trainable t = TrainableModes(list);
  a.Training1 = t.Training1;
  a.Training2 = t.Training2;
  a.Spelling = t.Spelling;
  a.WordBox = t.WordBox;
  return a;
}

int LargeButtonHoverCode(int buttonCode, bool listHasEntries) {
  switch (buttonCode) {
    case kWordShow:
    case kTraining1:
    case kTraining2:
    case kSpelling:
    case kWordBox:
      return listHasEntries ? buttonCode : kNoDescription;
    default:
      return buttonCode;
  }
}

}  // namespace zelto::modes
