/*
 * Builds the comparable forms of a typed answer and of an entry's word from the same upper-casing
 * and blank-collapsing steps.
 */
#include "core/exercises/NormaliseAnswer.h"

#include "core/exercises/SessionRules.h"

namespace zelto {

namespace {

AnsiString UpperAscii(const AnsiString& text) {
  AnsiString out = text;
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Commas become spaces, then every run of spaces becomes one space.
AnsiString CollapseBlanks(const AnsiString& text) {
  AnsiString out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ',') c = ' ';
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out.push_back(c);
  }
  return out;
}

}  // namespace

AnsiString NormaliseTypedAnswer(const AnsiString& typed) {
  return CollapseBlanks(UpperAscii(typed));
}

AnsiString NormaliseExpectedAnswer(const AnsiString& word) {
  AnsiString text = CollapseBlanks(TrimBlanks(UpperAscii(word)));
  const auto cut = text.find_first_of("(.?");
  // "go (went, gone)" has become "GO (WENT GONE)" and is cut to "GO ", which is why a second trim
  // follows. A word that starts with a bracket ends up empty.
  if (cut != AnsiString::npos) text.erase(cut);
  return TrimBlanks(text);
}

}  // namespace zelto
