// Which keyboard layout suits a word list language, and how the layout
// identifiers the lists are known by map onto X keyboard layouts.
#pragma once

#include <optional>
#include <string_view>

namespace zelto {

struct LayoutCode {
  std::string_view code;        // a word list's language code, exact case
  std::string_view identifier;  // the keyboard layout identifier
};

// The layout of the transcription field, and of every language not listed.
inline constexpr std::string_view kUsEnglishLayout = "00000409";

// The language codes a list may carry and the layout loaded for each.
inline constexpr LayoutCode LayoutCodeTable[] = {
    {"En", "00000409"}, {"De", "00000407"}, {"Ru", "00000419"}, {"Fr", "0000040c"}, {"It", "00000410"},
    {"Es", "0000080a"}, {"Uk", "00000422"}, {"Pt", "00000816"}, {"Ba", "00000409"}, {"Ni", "00000413"},
    {"Gr", "00000408"}, {"Tr", "0000041f"}, {"Pl", "00000415"}, {"Cz", "00000405"}, {"Ro", "00000418"},
    {"Hu", "0000040e"}, {"Da", "00000406"},
};

// The identifier for a language code compared with its letter case, or none
// when the table lacks the code.
std::optional<std::string_view> LayoutForCode(std::string_view code);

// The X keyboard layout name ("us", "ru", ...) an identifier stands for, or
// none for an identifier outside the table.
std::optional<std::string_view> XkbLayoutName(std::string_view identifier);

// The keyboard group (0-based) holding an X layout among the groups the
// user configured, read from the root window's _XKB_RULES_NAMES value: five
// NUL-separated fields (rules, model, layouts, variants, options) whose
// third is a comma list such as "us,ru". A layout with a variant
// ("ru(phonetic)") counts as that layout. None when it is not configured.
std::optional<int> XkbGroupOf(std::string_view rulesNames, std::string_view layout);

}  // namespace zelto
