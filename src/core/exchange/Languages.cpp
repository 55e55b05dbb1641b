#include "core/exchange/Languages.h"

#include <algorithm>
#include <string>

#include "core/Cp1251.h"

namespace zelto::exchange {

namespace {

// The word list's language codes that name a language of their own; "Ba",
// the one more the language boxes offer, names none a file could give.
constexpr Language kLanguages[] = {
    {"En", "en", "English", "English", "Английский"},
    {"De", "de", "German", "Deutsch", "Немецкий"},
    {"Ru", "ru", "Russian", "Русский", "Русский"},
    {"Fr", "fr", "French", "Français", "Французский"},
    {"It", "it", "Italian", "Italiano", "Итальянский"},
    {"Es", "es", "Spanish", "Español", "Испанский"},
    {"Uk", "uk", "Ukrainian", "Українська", "Украинский"},
    {"Pt", "pt", "Portuguese", "Português", "Португальский"},
    {"Ni", "nl", "Dutch", "Nederlands", "Нидерландский"},
    {"Gr", "el", "Greek", "Ελληνικά", "Греческий"},
    {"Tr", "tr", "Turkish", "Türkçe", "Турецкий"},
    {"Pl", "pl", "Polish", "Polski", "Польский"},
    {"Cz", "cs", "Czech", "Čeština", "Чешский"},
    {"Ro", "ro", "Romanian", "Română", "Румынский"},
    {"Hu", "hu", "Hungarian", "Magyar", "Венгерский"},
    {"Da", "da", "Danish", "Dansk", "Датский"},
};

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

// A name with its letters in lower case: by the code page's case tables
// (Latin and Cyrillic), or by ASCII alone for a name the code page cannot
// hold (Greek), which must then match in the case of its other letters.
std::string Folded(std::string_view utf8) {
  const auto ansi = cp1251::Encode(utf8);
  return ansi.replaced == 0 ? "1" + cp1251::ToLower(ansi.text) : "0" + LowerAscii(utf8);
}

std::string_view TrimBlanks(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

}  // namespace

std::string_view CodeOfLanguage(std::string_view localeOrName) {
  const std::string_view text = TrimBlanks(localeOrName);
  if (text.empty()) return {};
  // A locale's language: "pt_BR", "sr@latin" and "en-GB" name pt, sr and en.
  const std::string language = LowerAscii(text.substr(0, text.find_first_of("_@-.")));
  const std::string key = Folded(text);
  for (const auto& l : kLanguages) {
    if (language == l.locale || key == Folded(l.code) || key == Folded(l.english) || key == Folded(l.native) ||
        key == Folded(l.russian)) {
      return l.code;
    }
  }
  return {};
}

const Language* LanguageOfCode(std::string_view code) {
  for (const auto& l : kLanguages) {
    if (l.code == code) return &l;
  }
  return nullptr;
}

}  // namespace zelto::exchange
