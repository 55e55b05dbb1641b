// Which form of a counted noun a number takes in the interface's two
// languages, so that a message about "1 character" is singular.
#pragma once

#include <cstdint>

namespace zelto {

enum class CountForm {
  One,   // 1 character; 1, 21, 101 символ
  Few,   // 2-4, 22-24 символа (Russian only)
  Many,  // 5 characters; 0, 5-20, 25 символов
};

// The form for count in interfaceLanguage (0 English, 1 Russian). Russian
// goes by the last digit, except that 11-14 (also 111-114, ...) take Many.
CountForm CountFormOf(std::uint64_t count, int interfaceLanguage);

}  // namespace zelto
