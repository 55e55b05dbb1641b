/*
 * Adds the title bar parts to a framed window: rule and emblem are handed to its background image,
 * while the title and the two buttons become child widgets placed from the window's current width.
 */
#include "ui/WindowChrome.h"

#include <QPainter>

#include "ui/Theme.h"

namespace zelto {

namespace {

constexpr int kTitleRuleY = 30;
const QRectF kEmblem(18, 6, 20, 20);
constexpr int kTitleLeft = 44;

PictureButton* ChromeButton(FramedWindow& window, const ButtonNames& names, int left, theme::Glyph glyph,
                            const QString& hint) {
  // The hot spot is the picture's rectangle inset by 2 pixels on every side.
  auto* button = new PictureButton(&window, names, QRect(left, 5, 44, 19), QRect(left + 2, 7, 40, 15),
                                   theme::Face::Chrome, {}, glyph);
  // The caption passed above is empty, so the hint also serves as the button's accessible name.
  button->Spot()->setText(hint);
  button->SetHint(hint);
  return button;
}

}  // namespace

WindowChrome AddWindowChrome(FramedWindow& window, const ChromeSetup& setup) {
  window.Image1->AddTitleRule(kTitleRuleY);
  window.Image1->AddDecoration([](QPainter& p) { theme::PaintEmblem(p, kEmblem); });
  WindowChrome chrome;
  chrome.title = MakeLabel(&window, "Label17", setup.title, QRect(kTitleLeft, 6, setup.titleWidth, 20),
                           theme::kTitleColour, theme::InterfaceFont(13, true));
  // The width is read once, so the window needs its final size before this call. At 800 wide,
  // minimise spans 698 to 742 and close 746 to 790.
  const int right = window.width();
  chrome.minimise = ChromeButton(window, setup.minimise, right - 102, theme::Glyph::Minimise, setup.minimiseHint);
  chrome.close = ChromeButton(window, setup.close, right - 54, theme::Glyph::Close, setup.closeHint);
  return chrome;
}

}  // namespace zelto
