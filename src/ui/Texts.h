// Texts the learner sees, in both interface languages. Each subsystem keeps
// its texts in one table (<Subsystem>Texts.cpp): an enum names the entries,
// TextOf(id) returns one, and Tr(id, language) gives it in the interface
// language. No window spells a Russian text of its own.
#pragma once

#include <QString>

namespace zelto {

// One text, UTF-8. A text the program shows the same in both languages
// (an English-only dialog, a Russian-only hint) has no Russian form and is
// written with Single(), so that a test can tell it from a forgotten one.
// A caption that moves with the language carries its left edge per language.
struct BiText {
  const char* english;
  const char* russian;
  int leftEnglish = -1;
  int leftRussian = -1;
};

constexpr BiText Single(const char* text) { return {text, nullptr}; }
constexpr BiText Both(const char* english, const char* russian) { return {english, russian}; }
constexpr BiText Caption(const char* english, int leftEnglish, const char* russian, int leftRussian) {
  return {english, russian, leftEnglish, leftRussian};
}

constexpr bool IsSingle(const BiText& text) { return text.russian == nullptr; }

// The text in the interface language (0 English, 1 Russian).
QString Tr(const BiText& text, int interfaceLanguage);
// The caption's left edge in the interface language (-1: not given).
int LeftOf(const BiText& text, int interfaceLanguage);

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
int LeftOf(Id id, int interfaceLanguage) {
  return LeftOf(TextOf(id), interfaceLanguage);
}

}  // namespace zelto
