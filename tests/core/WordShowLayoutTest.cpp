#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/wordshow/ShowLayout.h"
#include "WordShowFakes.h"

namespace zelto::wordshow {
namespace {

using test::FakeWidth;
using test::ScriptedRandom;

TEST(WordShowLayout, WordIntervalIsAHundredPerCharacterOverFifteenHundred) {
  EXPECT_EQ(WordInterval(6), 2100);  // a word of 5 letters
  EXPECT_EQ(WordInterval(1), 1600);
  EXPECT_EQ(WordInterval(31), 4600);
}

TEST(WordShowLayout, StripPointSizeStepsDownPastFortySixtyAndEighty) {
  const std::pair<int, int> cases[] = {{1, 16},  {40, 16}, {41, 14}, {46, 14}, {60, 14},
                                       {61, 12}, {80, 12}, {81, 10}, {200, 10}};
  for (auto [length, size] : cases) EXPECT_EQ(StripPointSize(length), size) << length;
}

TEST(WordShowLayout, StripCentresOnThreeHundredAndFive) {
  const std::pair<int, int> cases[] = {{0, 305}, {100, 255}, {101, 255}, {610, 0}};
  for (auto [width, left] : cases) EXPECT_EQ(StripLeft(width), left) << width;
}

TEST(WordShowLayout, FullScreenCentreStartsBothAtATwentiethOfTheHeight) {
  ScriptedRandom random;
  // 1000 x 800: sizes 40; the word 4 wide per point, the translation 6 wide.
  const FullScreenPair p = PlaceFullScreen({1000, 800}, "abcd", 5, "abc", 4, Placement::Centre,
                                           FakeWidth, random);
  EXPECT_EQ(p.WordSize, 40);
  EXPECT_EQ(p.TranslationSize, 40);
  EXPECT_EQ(p.WordWidth, 80);
  EXPECT_EQ(p.TranslationWidth, 120);
  EXPECT_EQ(p.WordX, 460);
  EXPECT_EQ(p.TranslationX, 440);
  EXPECT_EQ(p.WordY, 400 - 53);  // (40 * 4) div 3 above the middle
  EXPECT_EQ(p.TranslationY, 420);
  EXPECT_EQ(p.Covered, (Rect{436, 346, 436 + 120 + 5, 420 + 80}));
  EXPECT_TRUE(random.bounds.empty());
}

TEST(WordShowLayout, FullScreenShrinksOnlyTheTextWiderThanTheRoom) {
  ScriptedRandom random;
  const AnsiString longText(60, 'x');
  struct Case {
    AnsiString word, translation;
    int wordSize, translationSize;
  };
  // Room 900. 60 letters at 40 points are 1200 wide as a word and 2400 as a
  // translation; sized again to 900 div 61 = 14.
  const Case cases[] = {
      {longText, "ab", 14, 40},
      {"ab", longText, 40, 14},
      {longText, longText, 14, 14},
      {AnsiString(45, 'x'), AnsiString(22, 'x'), 40, 40},  // 900 and 880 wide: they fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " / " + c.translation);
    const int l1 = static_cast<int>(c.word.size()) + 1;
    const int l2 = static_cast<int>(c.translation.size()) + 1;
    for (Placement placement : {Placement::Centre, Placement::Random}) {
      const FullScreenPair p =
          PlaceFullScreen({1000, 800}, c.word, l1, c.translation, l2, placement, FakeWidth, random);
      EXPECT_EQ(p.WordSize, c.wordSize);
      EXPECT_EQ(p.TranslationSize, c.translationSize);
      EXPECT_EQ(p.WordWidth, FakeWidth(TextLine::Word, c.word, c.wordSize));
      EXPECT_EQ(p.TranslationWidth, FakeWidth(TextLine::Translation, c.translation, c.translationSize));
      // The translation's line is placed by the word's size; the erased area
      // reaches two of the translation's sizes below it.
      if (placement == Placement::Centre) EXPECT_EQ(p.TranslationY, 400 + c.wordSize / 2);
      else EXPECT_EQ(p.TranslationY, p.WordY + 2 * c.wordSize);
      EXPECT_EQ(p.Covered.Bottom, p.TranslationY + 2 * c.translationSize);
    }
  }
}

TEST(WordShowLayout, FullScreenRandomDrawsTheLeftThenTheTopAndCentresThePairOnTheWider) {
  ScriptedRandom random({30, 200});
  const FullScreenPair p = PlaceFullScreen({1000, 800}, "abcd", 5, "abc", 4, Placement::Random,
                                           FakeWidth, random);
  // Widest 120: the left in 0 .. 1000 - 120 - 101, the top in 0 .. 800 - 266 - 1.
  EXPECT_EQ(random.bounds, (std::vector<std::uint32_t>{780, 534}));
  const int left = 30 + 50;
  const int centre = 60 + left;
  EXPECT_EQ(p.WordX, centre - 40);
  EXPECT_EQ(p.TranslationX, centre - 60);
  EXPECT_EQ(p.WordY, 245);
  EXPECT_EQ(p.TranslationY, 245 + 80);
  EXPECT_EQ(p.Covered, (Rect{left - 4, 244, left - 4 + 125, 325 + 80}));
}

TEST(WordShowLayout, FullScreenRandomPairWithNoRoomLeftStartsAtFifty) {
  // A translation exactly as wide as the room (1000) is not shrunk and leaves
  // the left edge a range that ends below 0.
  ScriptedRandom random({7, 3});
  const FullScreenPair p = PlaceFullScreen({1100, 800}, "a", 2, AnsiString(25, 'x'), 26,
                                           Placement::Random, FakeWidth, random);
  EXPECT_EQ(p.TranslationWidth, 1000);
  EXPECT_EQ(random.bounds, (std::vector<std::uint32_t>{1, 534}));
  EXPECT_EQ(std::min(p.WordX, p.TranslationX), 50);
  EXPECT_EQ(p.WordY, 48);
}

TEST(WordShowLayout, FullScreenBackgroundAndFrame) {
  EXPECT_EQ(FullScreenBackground({1280, 1024}), (Rect{3, 3, 1273, 1017}));
  EXPECT_EQ(FullScreenFrame({1280, 1024}), (Rect{0, 0, 1279, 1023}));
}

}  // namespace
}  // namespace zelto::wordshow
