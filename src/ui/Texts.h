// Texts the learner sees, in both interface languages. Each subsystem keeps
// its texts in one table (<Subsystem>Texts.cpp): an enum names the entries,
// TextOf(id) returns one, and Tr(id, language) gives it in the interface
// language. No window spells a Russian text of its own.
#pragma once

#include <QString>
#include <cstdint>

namespace zelto {

// One text, UTF-8. A text the program shows the same in both languages
// (an English-only dialog, a Russian-only hint) has no Russian form and is
// written with Single(), so that a test can tell it from a forgotten one.
// A caption that moves with the language carries its left edge per language.
// A message that counts something ("%1 characters ...") is written with
// Counted(): english and russian are then its forms for many, and it has a
// form for one (and, in Russian, one for two to four), chosen by TrCount.
struct BiText {
  const char* english;
  const char* russian;
  int leftEnglish = -1;
  int leftRussian = -1;
  const char* englishOne = nullptr;
  const char* russianOne = nullptr;
  const char* russianFew = nullptr;
};

constexpr BiText Single(const char* text) { return {text, nullptr}; }
constexpr BiText Both(const char* english, const char* russian) { return {english, russian}; }
constexpr BiText Caption(const char* english, int leftEnglish, const char* russian, int leftRussian) {
  return {english, russian, leftEnglish, leftRussian};
}
// Russian: the forms for 1 (21, 31, ...), for 2-4 (22-24, ...) and for the rest.
constexpr BiText Counted(const char* englishOne, const char* englishMany, const char* russianOne,
                         const char* russianFew, const char* russianMany) {
  return {englishMany, russianMany, -1, -1, englishOne, russianOne, russianFew};
}
// A count in a window that speaks English in both languages.
constexpr BiText CountedSingle(const char* englishOne, const char* englishMany) {
  return {englishMany, nullptr, -1, -1, englishOne};
}

constexpr bool IsSingle(const BiText& text) { return text.russian == nullptr; }
constexpr bool IsCounted(const BiText& text) { return text.englishOne != nullptr; }

// The text in the interface language (0 English, 1 Russian).
QString Tr(const BiText& text, int interfaceLanguage);
// The caption's left edge in the interface language (-1: not given).
int LeftOf(const BiText& text, int interfaceLanguage);
// A Counted() text in the form count takes in the interface language, with
// count in place of %1 (further places, %2 on, are left for arg()).
QString TrCount(const BiText& text, std::uint64_t count, int interfaceLanguage);

// Reads a subsystem's table: TextOf(id) must be declared for the enum.
template <class Id>
QString Tr(Id id, int interfaceLanguage) {
  return Tr(TextOf(id), interfaceLanguage);
}
// A text the program shows the same in both languages (a Single() text, or
// the English form of a hint that stays English).
template <class Id>
QString Fixed(Id id) {
  return Tr(TextOf(id), 0);
}
template <class Id>
QString TrCount(Id id, std::uint64_t count, int interfaceLanguage) {
  return TrCount(TextOf(id), count, interfaceLanguage);
}
template <class Id>
int LeftOf(Id id, int interfaceLanguage) {
  return LeftOf(TextOf(id), interfaceLanguage);
}

}  // namespace zelto
