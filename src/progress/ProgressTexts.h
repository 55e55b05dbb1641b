// The texts of the progress window, in both interface languages. Its hints
// are English in both, as the other windows' hints are.
#pragma once

#include "ui/Texts.h"

namespace zelto {

enum class ProgressText {
  Title,         // "Zelto - Progress - %1"
  AsSaved,       // after the title when the open list has unsaved changes
  MainHint,
  CloseHint,
  // The exercises panel.
  ExercisesHeading,
  Learnt,
  InProgress,
  New,
  Direction,     // "%1 --> %2", the languages of the multiple choice
  SlotFigures,   // the counts and percentages beside each bar
  SlotDescription,
  NoEntries,
  Unreadable,
  // The forecast panel.
  ForecastHeading,
  ForecastName,
  ForecastTotal,
  ForecastPeak,
  NothingComesBack,
  DayName,
  DayDescription,
  DayNothing,
  DaySlot,       // one exercise's part of a day: "%1 %2"
  // The catalogue panel.
  CatalogueHeading,
  CatalogueLists,
  CatalogueEntries,
  CatalogueUnreadable,
  CatalogueLearnt,
  CatalogueName,
  ChipDescription,
  ChipUnreadable,
  ChipShown,
  SlotShare,     // one exercise's learnt share: "%1 %2%"
  Count
};

const BiText& TextOf(ProgressText id);

}  // namespace zelto
