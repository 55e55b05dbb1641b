// The multiple-choice drill: one entry's word (or translation) and up to
// seven translations (or words) of open entries to pick from. Two directions,
// each with its own slot and its own pair of counters.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "core/exercises/ExerciseSession.h"

namespace zelto {

constexpr int kMaxChoices = 7;

struct SessionCounters {
  std::int32_t AttemptCount = 0;
  std::int32_t CorrectCount = 0;
};

struct MultipleChoiceState {
  // OrderMode, WalkPosition (the same value as CurrentEntry here),
  // CurrentScores, the current texts, ScoreLocked and SessionEntryCount. Its
  // own counters stay unused: the counters are kept per direction below.
  SessionState Session;
  int Direction = 0;  // 0: word asked, slot 0; 1: translation asked, slot 1
  std::array<SessionCounters, 2> Counters{};
  std::array<std::uint16_t, kMaxChoices> Choices{};  // entry numbers in list order
  int ChoiceCount = 0;
  int CorrectPosition = 0;  // 0-based position of the question's entry
  std::bitset<TVoc::kRecordCount> UsedInQuestion;
  bool RestartWalk = false;  // the next alphabetical draw starts at entry 1 itself
};

// Everything the window shows; it picks fonts by Direction and the texts of
// the status line, instruction and captions by interface language.
// Status in Label19, the instruction in Label5, the right answer's picture
// Image20; when Complete the choices are disabled too.
struct MultipleChoiceScreen : SessionScreen {
  std::array<bool, 2> DirectionEnabled{true, true};  // Label6, Label7
  AnsiString Question;                                // Label31
  int QuestionPointSize = 10;
  std::vector<AnsiString> ChoiceTexts;  // ListBox1, in choice order
  AnsiString Feedback;                  // Label32: the clicked choice's entry
  int FeedbackPointSize = 8;
  AnsiString FeedbackTranscription;  // Label33: "[...]", " " when none
  int TranscriptionPointSize = 8;
  bool WrongPicture = false;  // Image16
};

class MultipleChoiceSession : public SessionOf<MultipleChoiceState, MultipleChoiceScreen> {
 public:
  MultipleChoiceSession(TVoc& list, RandomSource& random);

  int Slot() const { return state_.Direction; }

  Effects Show() override;
  // A click on the label of direction d (0 or 1).
  Effects ClickDirection(int d);
  Effects SetDirection(int d);
  // START/NEXT released.
  Effects PressStart();
  // A click on the choice at 0-based position; a click beside the items
  // (position -1 or past the last item) changes nothing.
  Effects ClickChoice(int position);
  // "A-B-C" also restarts the walk at entry 1 itself.
  void ClickOrder(WalkOrder order) override;

  // The question and its choices for `learnt` entries learnt in the slot in
  // force; sets Choices, ChoiceCount, CorrectPosition and CurrentEntry.
  void BuildChoices(int learnt);
  // An open entry of the slot in force not yet used in this question, marked
  // used; 0 when none is left.
  std::uint16_t PickChoiceEntry(WalkOrder mode);

 private:
  Effects UpdateCounters();
  void ClearQuestion();
  void EnterCompletion();
};

}  // namespace zelto
