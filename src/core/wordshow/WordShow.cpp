/*
 * Keeps the state of a word show and works out at each tick what is drawn, spoken and put on the
 * clocks. ClockTick advances the elapsed time; WordTick picks an entry, lays it out for the strip
 * or the full screen and ends the show once the elapsed minutes equal the chosen total. Both do
 * nothing until PressStartStop sets the running flag. The options stay in the object after Close,
 * while the colours go out to the settings and are read again by Show.
 */
#include "core/wordshow/WordShow.h"

#include "core/exercises/SessionRules.h"

namespace zelto::wordshow {

std::string ClockText(int minutes, int seconds) {
  return std::to_string(minutes) + ":" + std::to_string(seconds);
}

void WordShow::Show(const Settings& settings) {
  SetFullScreen(false);
  colours_ = ReadColours(settings);
  // WordTick may have replaced the interval with one derived from a word, so the box's value is
  // put back.
  interval_ = kIntervalChoices[options_.IntervalIndex].Value;
  PanelShown(settings);
}

void WordShow::PanelShown(const Settings& settings) {
  soundEnabled_ = settings[Settings::kVoice] != " ";
}

void WordShow::Close(Settings& settings) {
  Stop();
  interval_ = kClosedInterval;
  WriteColours(settings, colours_);
}

void WordShow::ChooseTime(int index) {
  if (index < 0 || index >= static_cast<int>(kTimeChoices.size())) return;
  options_.TimeIndex = index;
  options_.TotalMinutes = kTimeChoices[index].Value;
}

void WordShow::ChooseInterval(int index) {
  if (index < 0 || index >= static_cast<int>(kIntervalChoices.size())) return;
  options_.IntervalIndex = index;
  interval_ = kIntervalChoices[index].Value;
  // Of the box's items only 1000 leaves fast mode off; 750 already turns it on.
  options_.FastMode = interval_ < kFastBelow;
  soundEnabled_ = !options_.FastMode;
}

void WordShow::SetFullScreen(bool on) { fullScreen_ = on; }

void WordShow::PressStartStop() {
  if (running_) {
    Stop();
    return;
  }
  running_ = true;
  // The clock is zeroed at the start and not at the stop, so the elapsed time can still be read
  // after a show.
  elapsedMinutes_ = 0;
  elapsedSeconds_ = 0;
}

void WordShow::ClockTick() {
  if (!running_) return;
  // Seconds stay in 0..59: the tick after 2:59 carries into the minutes and reads "3:0".
  if (elapsedSeconds_ == 59) {
    ++elapsedMinutes_;
    elapsedSeconds_ = 0;
  } else {
    ++elapsedSeconds_;
  }
}

DisplayFrame WordShow::Frame(Size screen) const {
  DisplayFrame frame;
  frame.RandomVisible = fullScreen_;
  frame.HideEnabled = fullScreen_;
  if (fullScreen_) {
    frame.Client = screen;
    frame.Frame = FullScreenFrame(screen);
    frame.Background = FullScreenBackground(screen);
  } else {
    frame.Client = {kStripWidth, kStripHeight};
    frame.Frame = kStripFrame;
    frame.Background = kStripBackground;
  }
  return frame;
}

TickResult WordShow::WordTick(const TVoc& list, int& position, Size screen, const MeasureText& measure) {
  TickResult tick;
  if (!running_ || list.EntryCount == 0) return tick;
  // Entries count from 1. The range is checked before the cast to 16 bits, which could otherwise
  // turn a large position into a different entry.
  if (position < 1 || position > list.EntryCount) position = 1;

  const WordEntry entry = list.GetEntry(static_cast<std::uint16_t>(position));
  const int wordLength = static_cast<int>(TrimBlanks(entry.word).size()) + 1;
  const int translationLength = static_cast<int>(TrimBlanks(entry.translation).size()) + 1;
  // A word of five letters has length 6 here and stays for 6 * 100 + 1500 = 2100 ms. In fast mode
  // the chosen interval is left alone.
  if (!options_.FastMode) interval_ = WordInterval(wordLength);

  tick.Shown = true;
  tick.Entry = static_cast<std::uint16_t>(position);
  tick.Background = colours_.Background;
  tick.Word = {options_.ShowLanguage1, entry.word, 0, 0, 0, 0, colours_.Word};
  tick.Translation = {options_.ShowLanguage2, entry.translation, 0, 0, 0, 0, colours_.Translation};
  const std::string clock = ClockText(elapsedMinutes_, elapsedSeconds_);

  if (!fullScreen_) {
    tick.Fill = kStripBackground;
    tick.Word.PointSize = StripPointSize(wordLength);
    tick.Word.Width = measure(TextLine::Word, entry.word, tick.Word.PointSize);
    tick.Word.X = StripLeft(tick.Word.Width);
    tick.Word.Y = kStripWordTop;
    tick.Translation.PointSize = StripPointSize(translationLength);
    tick.Translation.Width = measure(TextLine::Translation, entry.translation, tick.Translation.PointSize);
    tick.Translation.X = StripLeft(tick.Translation.Width);
    tick.Translation.Y = kStripTranslationTop;
  } else {
    // The previous pair's area must be taken before EraseRect is overwritten below; otherwise the
    // old texts would stay on the screen.
    tick.Fill = options_.EraseRect;
    const FullScreenPair pair = PlaceFullScreen(screen, entry.word, wordLength, entry.translation,
                                                translationLength, options_.Style, measure, random_);
    tick.Word.PointSize = pair.WordSize;
    tick.Word.Width = pair.WordWidth;
    tick.Word.X = pair.WordX;
    tick.Word.Y = pair.WordY;
    tick.Translation.PointSize = pair.TranslationSize;
    tick.Translation.Width = pair.TranslationWidth;
    tick.Translation.X = pair.TranslationX;
    tick.Translation.Y = pair.TranslationY;
    options_.EraseRect = pair.Covered;
    tick.DisplayClock = clock;
  }

  if (!entry.word.empty() && !options_.FastMode && soundChecked_) tick.Speak = cp1251::ToLower(entry.word);

  // Moved on before the end check, so the next show goes on with the following entry. In a list of
  // 3, position 3 goes to 1.
  position = position + 1 > list.EntryCount ? 1 : position + 1;
  tick.PanelClock = clock;

  // Only equality ends the show: a total lowered below the minutes already
  // shown lets it run on until STOP.
  if (elapsedMinutes_ == options_.TotalMinutes) {
    Stop();
    tick.Ended = true;
    // An empty string clears the label, while an unset optional leaves it as it is; this applies
    // on the strip too.
    tick.DisplayClock = std::string();
    tick.PanelClock.clear();
  }
  return tick;
}

}  // namespace zelto::wordshow
