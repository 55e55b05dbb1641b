/*
 * Checks how the show's colours travel between packed integers, their red, green and blue parts,
 * and the text lines of the settings. ReadColours starts from the defaults and replaces a role's
 * colour only when that role's line holds a valid number. WriteColours stores all three roles as
 * decimal text, which ReadColours must turn back into the same colours.
 */
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "core/wordshow/ShowColours.h"

namespace zelto::wordshow {
namespace {

// Red sits in the lowest byte and blue in the highest, the reverse of the usual web notation:
// 0x123456 has red 0x56, green 0x34 and blue 0x12.
TEST(WordShowColours, SettingsIntegersAreBlueGreenRedFromTheTop) {
  struct Case {
    std::uint32_t value;
    int red, green, blue;
  };
  const Case cases[] = {
      {8388608, 0, 0, 128},     // navy, the background's default
      {65535, 255, 255, 0},     // yellow, the word's
      {16776960, 0, 255, 255},  // aqua, the translation's
      {0x0000FF, 255, 0, 0},
      {0x123456, 0x56, 0x34, 0x12},
      {0xFFFFFF, 255, 255, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Colour colour{c.value};
    EXPECT_EQ(colour.Red(), c.red);
    EXPECT_EQ(colour.Green(), c.green);
    EXPECT_EQ(colour.Blue(), c.blue);
    EXPECT_EQ(Colour::FromRgb(c.red, c.green, c.blue), colour);
  }
  EXPECT_EQ(kNavy.Value, 8388608u);
  EXPECT_EQ(kYellow.Value, 65535u);
  EXPECT_EQ(kAqua.Value, 16776960u);
}

// Valid values run from 0 to 16777215 (0xFFFFFF). Zero is a real colour, black, not a missing one,
// and "12ab" is refused whole instead of being read as 12.
TEST(WordShowColours, EachLineReplacesOnlyItsOwnColourWhenItHoldsOne) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> colour;  // nothing: the line's default stays
  };
  const Case cases[] = {
      {"", std::nullopt},        {" ", std::nullopt},     {"0", 0u},
      {"255", 255u},             {"16777215", 0xFFFFFFu}, {"16777216", std::nullopt},
      {"-1", std::nullopt},      {"abc", std::nullopt},   {"12ab", std::nullopt},
      {"99999999999", std::nullopt},
  };
  const ColourRole roles[] = {ColourRole::Background, ColourRole::Word, ColourRole::Translation};
  const ShowColours defaults;
  for (const Case& c : cases) {
    for (ColourRole role : roles) {
      SCOPED_TRACE(std::string(c.text) + " in line " + std::to_string(ColourLine(role)));
      Settings settings;
      settings.Set(ColourLine(role), c.text);
      ShowColours expected;
      // Only this role changes, so comparing the whole struct also shows that the other two kept
      // their defaults.
      if (c.colour) expected[role] = Colour{*c.colour};
      EXPECT_EQ(ReadColours(settings), expected);
    }
  }
  EXPECT_EQ(ColourLine(ColourRole::Background), 16);
  EXPECT_EQ(ColourLine(ColourRole::Word), 17);
  EXPECT_EQ(ColourLine(ColourRole::Translation), 18);
  EXPECT_EQ(defaults.Background, kNavy);
  EXPECT_EQ(defaults.Word, kYellow);
  EXPECT_EQ(defaults.Translation, kAqua);
}

TEST(WordShowColours, WrittenAsDecimalIntegersThatReadBack) {
  Settings settings;
  WriteColours(settings, ShowColours{});
  EXPECT_EQ(settings[16], "8388608");
  EXPECT_EQ(settings[17], "65535");
  EXPECT_EQ(settings[18], "16776960");

  const ShowColours chosen{Colour{0}, Colour::FromRgb(1, 2, 3), Colour{0xFFFFFF}};
  WriteColours(settings, chosen);
  // 3 * 65536 + 2 * 256 + 1 = 197121.
  EXPECT_EQ(settings[17], "197121");
  EXPECT_EQ(ReadColours(settings), chosen);
}

}  // namespace
}  // namespace zelto::wordshow
