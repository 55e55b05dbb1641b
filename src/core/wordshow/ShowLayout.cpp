#include "core/wordshow/ShowLayout.h"

#include <algorithm>

namespace zelto::wordshow {

int WordInterval(int wordLengthPlusOne) { return wordLengthPlusOne * 100 + 1500; }

int StripPointSize(int lengthPlusOne) {
  if (lengthPlusOne <= 40) return 16;
  if (lengthPlusOne <= 60) return 14;
  if (lengthPlusOne <= 80) return 12;
  return 10;
}

int StripLeft(int width) { return kStripCentre - width / 2; }

Rect FullScreenBackground(Size screen) { return {3, 3, screen.Width - 7, screen.Height - 7}; }

Rect FullScreenFrame(Size screen) { return {0, 0, screen.Width - 1, screen.Height - 1}; }

namespace {

// The starting size, or the size that fits the room by the text's length
// when the text is wider than the room; the width comes back measured at the
// size returned.
int FitSize(Size screen, TextLine line, const AnsiString& text, int lengthPlusOne,
            const MeasureText& measure, int& width) {
  const int room = screen.Width - 100;
  int size = screen.Height / 20;
  width = measure(line, text, size);
  if (room < width) {
    size = room / std::max(lengthPlusOne, 1);
    width = measure(line, text, size);
  }
  return size;
}

// A uniform draw in 0..high. A pair too wide to leave room has only 0; it is
// still one draw, so that the top is drawn from the same place in the stream.
int DrawUpTo(RandomSource& random, int high) {
  return static_cast<int>(random.Between(0, static_cast<std::uint32_t>(std::max(high, 0))));
}

}  // namespace

FullScreenPair PlaceFullScreen(Size screen, const AnsiString& word, int wordLengthPlusOne,
                               const AnsiString& translation, int translationLengthPlusOne,
                               Placement placement, const MeasureText& measure, RandomSource& random) {
  FullScreenPair p;
  p.WordSize = FitSize(screen, TextLine::Word, word, wordLengthPlusOne, measure, p.WordWidth);
  p.TranslationSize = FitSize(screen, TextLine::Translation, translation, translationLengthPlusOne,
                              measure, p.TranslationWidth);
  const int widest = std::max(p.WordWidth, p.TranslationWidth);
  if (placement == Placement::Centre) {
    const int middle = screen.Width / 2;
    p.WordX = middle - p.WordWidth / 2;
    p.TranslationX = middle - p.TranslationWidth / 2;
    p.WordY = screen.Height / 2 - p.WordSize * 4 / 3;
    p.TranslationY = screen.Height / 2 + p.WordSize / 2;
  } else {
    const int left = DrawUpTo(random, screen.Width - widest - 101) + 50;
    p.WordY = DrawUpTo(random, screen.Height - screen.Height / 3 - 1) + 45;
    p.TranslationY = p.WordY + 2 * p.WordSize;
    const int centre = widest / 2 + left;
    p.WordX = centre - p.WordWidth / 2;
    p.TranslationX = centre - p.TranslationWidth / 2;
  }
  p.Covered.Left = std::min(p.WordX, p.TranslationX) - 4;
  p.Covered.Top = p.WordY - 1;
  p.Covered.Right = p.Covered.Left + widest + 5;
  p.Covered.Bottom = p.TranslationY + 2 * p.TranslationSize;
  return p;
}

}  // namespace zelto::wordshow
