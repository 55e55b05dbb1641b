// Where the word show puts its texts: font sizes by length, centring on the
// strip, and the full-screen sizes and placements. Widths come from the
// window, which measures with the real fonts; this file only does the
// arithmetic on them.
#pragma once

#include <functional>

#include "core/Cp1251.h"
#include "core/exercises/Random.h"

namespace zelto::wordshow {

// A rectangle as the drawing calls take it: right and bottom lie just
// outside the area.
struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
  int Width = 0;
  int Height = 0;
};

enum class TextLine { Word, Translation };

// The width in pixels of a text drawn in its line's font (the word in the
// language 1 font, the translation in the language 2 font) at a point size.
using MeasureText = std::function<int(TextLine line, const AnsiString& text, int pointSize)>;

// The strip across the top of the screen.
inline constexpr int kStripWidth = 610;
inline constexpr int kStripHeight = 55;
inline constexpr int kStripCentre = 305;
inline constexpr int kStripWordTop = 4;
inline constexpr int kStripTranslationTop = 27;
inline constexpr Rect kStripBackground{3, 3, 605, 51};
inline constexpr Rect kStripFrame{0, 0, 609, 54};

// The shown time of an entry outside fast mode, by the length of its
// trimmed word plus one.
int WordInterval(int wordLengthPlusOne);

// The strip's point size by text length plus one: 16 up to 40, 14 up to 60,
// 12 up to 80, else 10.
int StripPointSize(int lengthPlusOne);

// The left edge that centres a text of this width on the strip.
int StripLeft(int width);

// The background of the full screen and its frame.
Rect FullScreenBackground(Size screen);
Rect FullScreenFrame(Size screen);

enum class Placement { Centre, Random };

struct FullScreenPair {
  int WordSize = 0;  // point sizes
  int TranslationSize = 0;
  int WordWidth = 0;
  int TranslationWidth = 0;
  int WordX = 0, WordY = 0;
  int TranslationX = 0, TranslationY = 0;
  // What the next tick erases: the area of both texts.
  Rect Covered;
};

// Sizes and places a word and its translation on the full screen. Both start
// at a twentieth of the screen height; a text wider than the screen less 100
// pixels is sized again to that room divided by its length plus one. Random
// placement draws the left edge, then the top, from the given source.
FullScreenPair PlaceFullScreen(Size screen, const AnsiString& word, int wordLengthPlusOne,
                               const AnsiString& translation, int translationLengthPlusOne,
                               Placement placement, const MeasureText& measure, RandomSource& random);

}  // namespace zelto::wordshow
