// The one form in which a typed answer and the expected word are compared:
// ASCII letters upper-cased (other letters keep their case), commas as
// blanks, runs of blanks as one. The expected word is also trimmed and cut
// before a bracket, full stop or question mark, so that "go (went, gone)" is
// answered by "go" and "How are you?" by "how are you".
#pragma once

#include "core/Cp1251.h"

namespace zelto {

// The typed text. It is not trimmed: a leading or trailing blank makes it
// differ from the word.
AnsiString NormaliseTypedAnswer(const AnsiString& typed);

// The entry's word as the typed text must read.
AnsiString NormaliseExpectedAnswer(const AnsiString& word);

}  // namespace zelto
