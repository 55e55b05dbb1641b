// The spelling drill: the translation is shown and the learner types the
// word; the answer box is checked at every change and counts as soon as it
// holds the word. "Get a hint" shows the word and forfeits the score; with
// "Spell check" on, a keystroke that leaves the box disagreeing with the
// start of the word beeps and forfeits the score.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/exercises/ExerciseSession.h"

namespace zelto {

constexpr std::size_t kAnswerMaxLength = 128;  // the answer box's room

struct SpellingState {
  SessionState Session;  // WalkPosition is also the word on screen
  bool HintMode = false;
  bool SpellCheckMode = false;
};

enum class ShownWordColour { Grey, Green };
enum class AnswerColour { Navy, Red };

// Status in Label3, the instruction in Label19 above the answer box, the
// right answer's picture Image20.
struct SpellingScreen : SessionScreen {
  SpellingScreen() { Status = StatusLine::Hidden; }
  AnsiString Translation;  // Label31
  int TranslationPointSize = 12;
  AnsiString Word;  // Label32
  ShownWordColour WordColour = ShownWordColour::Grey;
  AnsiString Transcription;  // Label33: "[...]" or empty
  int WordPointSize = 12;  // Label32, Label33 and the answer box
  // The answer box's text as the session last set or saw it: the window
  // puts it into the box, without reporting that as a change, when it
  // differs.
  AnsiString AnswerText;
  bool AnswerEnabled = false;
  AnswerColour AnswerTextColour = AnswerColour::Navy;
};

class SpellingSession : public SessionOf<SpellingState, SpellingScreen> {
 public:
  SpellingSession(TVoc& list, RandomSource& random);

  Effects Show() override;
  Effects PressStart();
  // Enter in the answer box: the next word, also without an answer.
  Effects PressEnter();
  // The answer box's text after any change (keystroke, deletion, paste).
  Effects AnswerChanged(const AnsiString& boxText);
  void ToggleHint();
  void ToggleSpellCheck();
  void NextWord();

 private:
  Effects UpdateCounters();
  void ShowAnswer();
};

}  // namespace zelto
