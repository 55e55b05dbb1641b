// The word show's three colours and their settings lines. A colour is kept as
// the integer the settings file holds, 0x00BBGGRR (red in the low byte), so
// that the lines read back exactly as they were written; the windows convert
// through the channel accessors.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Settings.h"

namespace zelto::wordshow {

struct Colour {
  std::uint32_t Value = 0;  // 0x00BBGGRR

  static constexpr Colour FromRgb(int red, int green, int blue) {
    return Colour{static_cast<std::uint32_t>((red & 0xFF) | (green & 0xFF) << 8 |
                                             (blue & 0xFF) << 16)};
  }
  constexpr int Red() const { return static_cast<int>(Value & 0xFF); }
  constexpr int Green() const { return static_cast<int>(Value >> 8 & 0xFF); }
  constexpr int Blue() const { return static_cast<int>(Value >> 16 & 0xFF); }

  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kNavy{0x800000};
inline constexpr Colour kYellow{0x00FFFF};
inline constexpr Colour kAqua{0xFFFF00};
inline constexpr std::uint32_t kLargestColour = 0xFFFFFF;

enum class ColourRole { Background, Word, Translation };

struct ShowColours {
  Colour Background = kNavy;
  Colour Word = kYellow;
  Colour Translation = kAqua;

  Colour& operator[](ColourRole role);
  Colour operator[](ColourRole role) const;
  friend bool operator==(const ShowColours&, const ShowColours&) = default;
};

// The settings line that keeps a role's colour (16, 17, 18).
int ColourLine(ColourRole role);

// A settings line's colour: a whole decimal integer in 0..0xFFFFFF; nothing
// for any other text.
std::optional<Colour> ParseColour(std::string_view text);

// The colours a show starts with: the defaults, each replaced by its line when
// the line holds a colour. A line that holds anything else (empty, " ", a
// damaged file) keeps its default, so the words are never painted in a colour
// nobody chose.
ShowColours ReadColours(const Settings& settings);

// Lines 16 to 18 := the colours as decimal integers.
void WriteColours(Settings& settings, const ShowColours& colours);

}  // namespace zelto::wordshow
