// What of an entry is read aloud: the text up to and including its first
// "(", so that notes in brackets behind a word ("to run (ran, run)") are not
// read. A text without "(" is read whole.
#pragma once

#include <string>
#include <string_view>

namespace zelto {

// Works on Windows-1251 and on UTF-8 alike: "(" is one byte in both and never
// part of a longer character.
std::string SpeechCut(std::string_view text);

}  // namespace zelto
