/*
 * Builds at compile time one table of the word show's captions and hints, indexed by the numeric
 * value of the id, and answers each lookup with a reference into it.
 */
#include "wordshow/WordShowTexts.h"

#include <array>

namespace zelto {

namespace {

using T = WordShowText;

constexpr std::array<BiText, static_cast<std::size_t>(T::Count)> kTexts = [] {
  // Starts value-initialised: an id added to the enum without its own line below still compiles
  // and keeps a default BiText.
  std::array<BiText, static_cast<std::size_t>(T::Count)> t{};
  auto set = [&t](T id, BiText text) { t[static_cast<std::size_t>(id)] = text; };
  set(T::WindowTitle, Single("Zelto5"));
  set(T::TimeCaption, Single("Time (min)"));
  set(T::IntervalCaption, Single("Interv. (ms)"));
  set(T::LanguageCaption, Single("Lang."));
  set(T::StyleCaption, Single("Style"));
  set(T::ColourCaption, Single("Colour"));
  set(T::Centre, Single("Centre"));
  set(T::Random, Single("Rand."));
  set(T::Background, Single("Bgnd."));
  set(T::Language1, Single("Lang 1"));
  set(T::Language2, Single("Lang 2"));
  set(T::FullScreen, Single("Full Screen"));
  set(T::Sound, Single("Sound"));
  set(T::Hide, Single("Hide"));
  set(T::HideHint, Single("Hide Control Panel"));
  set(T::Show, Single("Show"));
  set(T::ShowHint, Single("Show Control Panel"));
  set(T::Main, Single("main"));
  set(T::BackToMainWindow, Single("Back to main window"));
  set(T::FastHint, Single("Fast: no sound"));
  return t;
}();

}  // namespace

// The index is not checked, so id must be below Count, which is the table's size and no text.
const BiText& TextOf(WordShowText id) { return kTexts[static_cast<std::size_t>(id)]; }

}  // namespace zelto
