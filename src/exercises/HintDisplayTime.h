// How long hints stay on screen, for the whole program. Qt shows a hint for
// a time that grows with the length of its text; once a time is set here,
// every hint of every window stays that long instead, until the program
// ends.
#pragma once

namespace zelto {

void SetHintDisplayTime(int milliseconds);
// The time set for the program's hints; -1 while Qt's own rule applies.
int HintDisplayTime();

}  // namespace zelto
