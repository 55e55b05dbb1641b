// The texts of the word show's two windows. Every caption of the panel is
// English in both interface languages, so each has one form.
#pragma once

#include "ui/Texts.h"

namespace zelto {

enum class WordShowText {
  WindowTitle,
  TimeCaption,
  IntervalCaption,
  LanguageCaption,
  StyleCaption,
  ColourCaption,
  Centre,
  Random,
  Background,
  Language1,
  Language2,
  FullScreen,
  Sound,
  Hide,
  HideHint,
  Show,
  ShowHint,
  Main,
  BackToMainWindow,
  FastHint,
  Count
};

const BiText& TextOf(WordShowText id);

}  // namespace zelto
