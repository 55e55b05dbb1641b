// The languages a word list can name ("En", "Ru", ...; the codes the editor
// chooses keyboard layouts by), and how other trainers' files name them: a
// locale ("en", "pt_BR", "sr@latin") or a name in English, in the language
// itself or in Russian.
#pragma once

#include <string_view>

namespace zelto::exchange {

struct Language {
  std::string_view code;     // as a word list keeps it
  std::string_view locale;   // ISO 639-1
  std::string_view english;
  std::string_view native;   // UTF-8
  std::string_view russian;  // UTF-8
};

// The list's code for a locale or a language name, compared without regard
// to the case of Latin letters; empty when the program does not know it.
std::string_view CodeOfLanguage(std::string_view localeOrName);

// The language of a list's code (exact case), or nullptr.
const Language* LanguageOfCode(std::string_view code);

}  // namespace zelto::exchange
