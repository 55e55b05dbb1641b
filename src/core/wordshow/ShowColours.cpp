/*
 * Ties each colour role to a field and to a settings line, and moves the colours between the two
 * as decimal text. Reading and writing walk the same list, so a role left out of kRoles would be
 * neither loaded nor saved.
 */
#include "core/wordshow/ShowColours.h"

#include <array>
#include <string>

namespace zelto::wordshow {

namespace {

constexpr std::array kRoles = {ColourRole::Background, ColourRole::Word, ColourRole::Translation};

}  // namespace

Colour& ShowColours::operator[](ColourRole role) {
  switch (role) {
    case ColourRole::Word: return Word;
    case ColourRole::Translation: return Translation;
    case ColourRole::Background: break;
  }
  // Outside the switch, so that a value beyond the enumerators still yields a valid reference.
  return Background;
}

Colour ShowColours::operator[](ColourRole role) const {
  return const_cast<ShowColours&>(*this)[role];
}

int ColourLine(ColourRole role) {
  switch (role) {
    case ColourRole::Word: return Settings::kShowWordColour;
    case ColourRole::Translation: return Settings::kShowTranslationColour;
    case ColourRole::Background: break;
  }
  return Settings::kShowBackground;
}

std::optional<Colour> ParseColour(std::string_view text) {
  const std::optional<int> value = ParseDecimal(text);
  // 16777215 still passes and 16777216 does not, so the top byte of a parsed colour is zero.
  if (!value || *value < 0 || static_cast<std::uint32_t>(*value) > kLargestColour) return std::nullopt;
  return Colour{static_cast<std::uint32_t>(*value)};
}

ShowColours ReadColours(const Settings& settings) {
  ShowColours colours;
  for (ColourRole role : kRoles) {
    // "" and " ", the lines of a file no show has written yet, are no number
    // either: they keep the default like any other text.
    if (const std::optional<Colour> colour = ParseColour(settings[ColourLine(role)])) colours[role] = *colour;
  }
  return colours;
}

void WriteColours(Settings& settings, const ShowColours& colours) {
  for (ColourRole role : kRoles) settings.Set(ColourLine(role), std::to_string(colours[role].Value));
}

}  // namespace zelto::wordshow
