/*
 * Turns the HTML of exported fields into plain text and takes media references out of them.
 * HtmlToText works in two passes: the first drops tags and folds white space into a buffer where
 * "\n" marks the breaks, the second cuts that buffer into lines, decodes the references in each
 * and trims it. DecodeEntities does the decoding for the second pass and also works alone: it asks
 * Reference about each "&" and copies the "&" as it stands when the answer is a length of 0. No
 * function here keeps state between calls.
 */
#include "core/exchange/Html.h"

#include <algorithm>
#include <cstdint>

#include "core/Utf8.h"

namespace zelto::exchange {

namespace {

// A reference's name without its "&" and ";", and its code point. Names are matched by exact case,
// since "Auml" and "auml" are different letters, so each case needs its own row.
struct NamedCharacter {
  std::string_view name;
  char32_t cp;
};

// The names found in exported cards: markup, spacing, quotation marks and
// dashes, and the Latin-1 letters and signs of European languages.
constexpr NamedCharacter kNames[] = {
    {"amp", '&'},       {"lt", '<'},         {"gt", '>'},         {"quot", '"'},       {"apos", '\''},
    {"nbsp", 0xA0},     {"ensp", 0x2002},    {"emsp", 0x2003},    {"thinsp", 0x2009},  {"shy", 0xAD},
    {"ndash", 0x2013},  {"mdash", 0x2014},   {"hellip", 0x2026},  {"bull", 0x2022},    {"middot", 0xB7},
    {"lsquo", 0x2018},  {"rsquo", 0x2019},   {"sbquo", 0x201A},   {"ldquo", 0x201C},   {"rdquo", 0x201D},
    {"bdquo", 0x201E},  {"laquo", 0xAB},     {"raquo", 0xBB},     {"lsaquo", 0x2039},  {"rsaquo", 0x203A},
    {"copy", 0xA9},     {"reg", 0xAE},       {"trade", 0x2122},   {"deg", 0xB0},       {"plusmn", 0xB1},
    {"times", 0xD7},    {"divide", 0xF7},    {"euro", 0x20AC},    {"pound", 0xA3},     {"cent", 0xA2},
    {"yen", 0xA5},      {"sect", 0xA7},      {"para", 0xB6},      {"iexcl", 0xA1},     {"iquest", 0xBF},
    {"ordf", 0xAA},     {"ordm", 0xBA},      {"sup1", 0xB9},      {"sup2", 0xB2},      {"sup3", 0xB3},
    {"frac12", 0xBD},   {"frac14", 0xBC},    {"frac34", 0xBE},    {"micro", 0xB5},     {"not", 0xAC},
    {"Agrave", 0xC0},   {"Aacute", 0xC1},    {"Acirc", 0xC2},     {"Atilde", 0xC3},    {"Auml", 0xC4},
    {"Aring", 0xC5},    {"AElig", 0xC6},     {"Ccedil", 0xC7},    {"Egrave", 0xC8},    {"Eacute", 0xC9},
    {"Ecirc", 0xCA},    {"Euml", 0xCB},      {"Igrave", 0xCC},    {"Iacute", 0xCD},    {"Icirc", 0xCE},
    {"Iuml", 0xCF},     {"ETH", 0xD0},       {"Ntilde", 0xD1},    {"Ograve", 0xD2},    {"Oacute", 0xD3},
    {"Ocirc", 0xD4},    {"Otilde", 0xD5},    {"Ouml", 0xD6},      {"Oslash", 0xD8},    {"Ugrave", 0xD9},
    {"Uacute", 0xDA},   {"Ucirc", 0xDB},     {"Uuml", 0xDC},      {"Yacute", 0xDD},    {"THORN", 0xDE},
    {"szlig", 0xDF},    {"agrave", 0xE0},    {"aacute", 0xE1},    {"acirc", 0xE2},     {"atilde", 0xE3},
    {"auml", 0xE4},     {"aring", 0xE5},     {"aelig", 0xE6},     {"ccedil", 0xE7},    {"egrave", 0xE8},
    {"eacute", 0xE9},   {"ecirc", 0xEA},     {"euml", 0xEB},      {"igrave", 0xEC},    {"iacute", 0xED},
    {"icirc", 0xEE},    {"iuml", 0xEF},      {"eth", 0xF0},       {"ntilde", 0xF1},    {"ograve", 0xF2},
    {"oacute", 0xF3},   {"ocirc", 0xF4},     {"otilde", 0xF5},    {"ouml", 0xF6},      {"oslash", 0xF8},
    {"ugrave", 0xF9},   {"uacute", 0xFA},    {"ucirc", 0xFB},     {"uuml", 0xFC},      {"yacute", 0xFD},
    {"thorn", 0xFE},    {"yuml", 0xFF},      {"OElig", 0x152},    {"oelig", 0x153},    {"Scaron", 0x160},
    {"scaron", 0x161},  {"Yuml", 0x178},     {"fnof", 0x192},     {"circ", 0x2C6},     {"tilde", 0x2DC},
    {"larr", 0x2190},   {"rarr", 0x2192},    {"uarr", 0x2191},    {"darr", 0x2193},    {"harr", 0x2194},
};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The character of the reference at text[at] ("&...;") and its length, or
// a length of 0 when it is none the table or the number rules know.
std::pair<char32_t, std::size_t> Reference(std::string_view text, std::size_t at) {
  // A semicolon more than 12 bytes on counts as none, so that a plain "&" in a sentence is not
  // paired with distant punctuation.
  const std::size_t semicolon = text.find(';', at + 1);
  // The longest name of the table, or a number of up to eight digits.
  if (semicolon == std::string_view::npos || semicolon - at > 12) return {0, 0};
  const std::string_view body = text.substr(at + 1, semicolon - at - 1);
  // The length takes in "&" and ";" so that the caller can skip the whole reference: "&#233;" has
  // its semicolon 5 bytes on, the body "#233" and a length of 6.
  const std::size_t length = semicolon - at + 1;
  // A bare "&#;" has a body of one character, so it falls through to the names and matches none.
  if (body.size() >= 2 && body[0] == '#') {
    const bool hex = body[1] == 'x' || body[1] == 'X';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    // The limit of eight digits also keeps the sum below within 32 bits: the largest hex value,
    // FFFFFFFF, just fits.
    if (digits.empty() || digits.size() > 8) return {0, 0};
    std::uint32_t value = 0;
    for (const char c : digits) {
      if (hex ? !IsHexDigit(c) : !IsAsciiDigit(c)) return {0, 0};
      // Setting bit 0x20 brings A-F to lower case. For "&#xE9;" the digits give 14, then 14 * 16 +
      // 9 = 233, which is U+00E9.
      const std::uint32_t digit = IsAsciiDigit(c) ? static_cast<std::uint32_t>(c - '0')
                                                  : static_cast<std::uint32_t>((c | 0x20) - 'a' + 10);
      value = value * (hex ? 16 : 10) + digit;
    }
    const bool character = value != 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    // A number that is no character still returns its full length, so the reference is replaced as
    // a whole instead of staying in the text.
    return {character ? static_cast<char32_t>(value) : char32_t{0xFFFD}, length};
  }
  for (const auto& named : kNames) {
    if (named.name == body) return {named.cp, length};
  }
  return {0, 0};
}

// The tag's name in lower case: "br" for "<br/>", "/div" for "</div >".
std::string TagName(std::string_view tag) {
  std::string name;
  // The tag starts with its "<", so the name begins at index 1. It ends at the first character
  // that is neither letter nor digit, which leaves attributes out; "<!--" yields an empty name,
  // which breaks no line.
  std::size_t i = 1;
  if (i < tag.size() && tag[i] == '/') name += tag[i++];
  while (i < tag.size() && (IsAsciiLetter(tag[i]) || IsAsciiDigit(tag[i]))) {
    name += static_cast<char>(tag[i] | (IsAsciiLetter(tag[i]) ? 0x20 : 0));
    ++i;
  }
  return name;
}

// Expects the lower-case name TagName gives. Of the block tags just the closing ones are listed,
// so "<p>a</p><p>b</p>" gets one break after each paragraph.
bool BreaksLine(const std::string& name) {
  static constexpr std::string_view kBreaking[] = {"br",  "/div", "/p",  "/li", "/tr", "/h1", "/h2", "/h3",
                                                   "/h4", "/h5",  "/h6", "/ul", "/ol", "/table", "hr", "/blockquote"};
  return std::find(std::begin(kBreaking), std::end(kBreaking), name) != std::end(kBreaking);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

}  // namespace

std::string DecodeEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the source, and decoded characters are not read again: "&amp;lt;" becomes the
  // text "&lt;", not "<".
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      const auto [cp, length] = Reference(text, i);
      if (length > 0) {
        utf8::Append(out, cp);
        // The loop's own ++i steps over the last byte of the reference, hence the 1 less.
        i += length - 1;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string HtmlToText(std::string_view html) {
  // First the markup: tags out, breaks as "\n", white space of the source
  // as single blanks; references are decoded afterwards, so that "&lt;b&gt;"
  // stays the text "<b>".
  std::string flat;
  flat.reserve(html.size());
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    // A "<" counts as a tag's start just before a letter, "/", "!" or "?", so "a < b" and "<3"
    // keep theirs. One without a later ">" is also copied as text.
    if (c == '<' && i + 1 < html.size() &&
        (IsAsciiLetter(html[i + 1]) || html[i + 1] == '/' || html[i + 1] == '!' || html[i + 1] == '?')) {
      const std::size_t end = html.find('>', i + 1);
      if (end != std::string_view::npos) {
        // The slice ends before the ">". Tags that break no line leave nothing behind, not even a
        // blank, so "<b>c</b>at" reads "cat".
        if (BreaksLine(TagName(html.substr(i, end - i)))) flat += '\n';
        i = end;
        continue;
      }
    }
    if (IsSpace(c)) {
      // No blank is added at the very start, after another blank or after a break. One can still
      // precede a "\n"; the trimming of each line below removes it.
      if (!flat.empty() && flat.back() != ' ' && flat.back() != '\n') flat += ' ';
      continue;
    }
    flat += c;
  }
  std::string out;
  std::size_t start = 0;
  // With <= the last line is handled even when no "\n" follows it. After a final "\n" start equals
  // the size, which gives one empty line that is dropped.
  while (start <= flat.size()) {
    std::size_t end = flat.find('\n', start);
    if (end == std::string::npos) end = flat.size();
    std::string line = DecodeEntities(std::string_view(flat).substr(start, end - start));
    // A no-break space is a blank to the reader.
    for (std::size_t at; (at = line.find("\xC2\xA0")) != std::string::npos;) line.replace(at, 2, " ");
    // Trimming comes after decoding, so that no-break spaces at the edges go too; inside a line
    // each one stays as a blank of its own.
    const auto first = line.find_first_not_of(' ');
    if (first != std::string::npos) {
      // The break is written before a line that has text, not after it, so none leads or trails:
      // "cat\n\n\ndog\n" becomes "cat\ndog".
      if (!out.empty()) out += '\n';
      out += line.substr(first, line.find_last_not_of(' ') - first + 1);
    }
    start = end + 1;
  }
  return out;
}

std::string WithoutSoundReferences(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  // Copies the text between references and moves i past each "]". Blanks around a reference stay:
  // "cat [sound:cat.mp3]" leaves "cat " with its blank.
  for (std::size_t at; (at = text.find("[sound:", i)) != std::string_view::npos;) {
    const std::size_t end = text.find(']', at);
    // A reference that is not closed stays as written, since the append after the loop takes
    // everything from i on.
    if (end == std::string_view::npos) break;
    out.append(text.substr(i, at - i));
    i = end + 1;
  }
  out.append(text.substr(i));
  return out;
}

}  // namespace zelto::exchange
