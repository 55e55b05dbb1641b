// The word box: its pool of short words, the cubes and their geometry,
// moving cubes, solving and scoring, and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ExerciseList.h"
#include "core/exercises/WordBox.h"

namespace zelto {
namespace {

using test::ChiSquare;
using test::ExerciseList;

// Bundles a word list, a seeded random source and the session under test. The session is built
// from the other two, so it has to stay declared after them: members are initialised in order of
// declaration.
struct Box {
  const WordBoxState& state() const { return session.State(); }
  const WordBoxScreen& screen() const { return session.Screen(); }
  // Reads the score out of the word list itself, so the tests see what the session stored there
  // and not only what its screen shows.
  std::uint16_t Score(std::uint16_t entry) const { return data.Score(entry, slot::kWordBox); }

  // Clicks the upper-row cubes that spell `text`, taking the first or the
  // last cube of each letter; returns the effects of the last click.
  Effects Compose(const std::string& text, bool lastOfEach = false) {
    Effects effects;
    for (const char letter : text) {
      // Looked up again for every letter, because each click removes a cube and the ones behind it
      // move up.
      const auto& remaining = state().RemainingLetters;
      const auto at = lastOfEach ? remaining.rfind(letter) : remaining.find(letter);
      EXPECT_NE(at, std::string::npos) << "no cube " << letter;
      if (at == std::string::npos) break;
      // Aims 11 pixels into the cube: with a pitch of 24, the cube at index 2 is clicked at x =
      // 59. Each click overwrites the effects, so the caller gets those of the completing click,
      // the one that can carry AutoRead.
      effects = session.ClickSourceRow(static_cast<int>(at) * kCubePitch + 11);
    }
    return effects;
  }

  ExerciseList data;
  SeededRandom random{11};
  WordBoxSession session{data.list, random};
};

// ---- Pool ----------------------------------------------------------------------------

TEST(WordBoxPool, OnlyWordsShorterThan25CharactersTakePart) {
  Box box;
  box.data.Add("a" + std::string(23, 'x'));  // 24 characters
  box.data.Add("b" + std::string(24, 'x'));  // 25
  box.data.Add("c");
  box.data.Add("d" + std::string(60, 'x'));
  box.data.Add("e and f");
  box.session.Show();
  EXPECT_EQ(box.state().BoxPool, (std::vector<std::uint16_t>{1, 3, 5}));
  EXPECT_EQ(box.screen().WordsTotal, 3);
  EXPECT_EQ(box.screen().Progress.Columns.size(), 3u);
  EXPECT_FALSE(box.screen().Complete);

  // Whatever is drawn, the long words never come.
  for (int i = 0; i < 40; ++i) {
    // No word is solved between the presses, so all three pool words stay open and each press is a
    // new draw.
    box.session.PressStart();
    EXPECT_NE(box.state().Session.CurrentEntry, 2);
    EXPECT_NE(box.state().Session.CurrentEntry, 4);
  }
}

TEST(WordBoxPool, A24CharacterWordFillsTheRowExactly) {
  Box box;
  const std::string word = "abcdefghijklmnopqrstuvwx";
  box.data.Add(word);
  box.session.Show();
  box.session.PressStart();
  const auto& remaining = box.state().RemainingLetters;
  ASSERT_EQ(remaining.size(), 24u);
  // 23 * 24 = 552 is the left edge of the last cube. Its right edge, 575, equals kCubeRowWidth, so
  // a longer word would run out of the row.
  EXPECT_EQ(CubeAt(23), (CubeRect{552, 0, 575, 23}));
  EXPECT_EQ(CubeAt(static_cast<int>(remaining.size()) - 1).Right, kCubeRowWidth);
  EXPECT_TRUE(HandCursorAt(kCubeRowWidth - 1, remaining.size()));

  const char last = remaining.back();
  // x = 574 still belongs to the cube at index 23, so this click must move the last letter and
  // leave 23 cubes.
  box.session.ClickSourceRow(kCubeRowWidth - 1);
  EXPECT_EQ(box.state().ComposedLetters, std::string(1, last));
  EXPECT_EQ(box.state().RemainingLetters.size(), 23u);
}

// An empty pool counts as complete even though the list has entries. The start button is disabled,
// and a PressStart that arrives all the same must neither choose an entry nor lay out cubes.
TEST(WordBoxPool, OnlyLongWordsOpenCompleteWithABlankPicture) {
  Box box;
  box.data.Add(std::string(25, 'a'));
  box.data.Add(std::string(30, 'b'));
  const Effects effects = box.session.Show();
  EXPECT_FALSE(effects.Beep);
  EXPECT_EQ(box.screen().WordsTotal, 0);
  EXPECT_TRUE(box.screen().Complete);
  EXPECT_FALSE(box.screen().StartEnabled);
  EXPECT_FALSE(box.screen().Progress.Background);
  EXPECT_TRUE(box.screen().Progress.Columns.empty());
  box.session.PressStart();
  EXPECT_EQ(box.state().Session.CurrentEntry, 0);
  EXPECT_TRUE(box.state().RemainingLetters.empty());
}

TEST(WordBoxPool, WordsDoneCountOnlyTheWordsOfThePool) {
  // Long words learnt in this slot belong to no word box session: they must
  // not make the box look finished while its own words are open.
  Box box;
  box.data.Add("a" + std::string(30, 'x'));
  box.data.Add("b" + std::string(30, 'x'));
  box.data.Add("cat");
  box.data.Add("dog");
  // Entries 1 and 2 are learnt in this very slot but are 31 characters long. A count over the
  // whole list would give 2 done out of 2 pool words and close the box before "cat" or "dog" was
  // asked.
  box.data.Learn(slot::kWordBox, {1, 2});
  box.session.Show();
  EXPECT_EQ(box.state().DoneCount, 0);
  EXPECT_EQ(box.screen().WordsDone, 0);
  EXPECT_FALSE(box.screen().Complete);
  box.session.PressStart();
  EXPECT_TRUE(box.state().Session.CurrentEntry == 3 || box.state().Session.CurrentEntry == 4);

  // The list is changed behind the session's back, so Show runs again before the count is read.
  // With entry 3 learnt only entry 4 is open, which makes the random draw certain.
  box.data.Learn(slot::kWordBox, {3});
  box.session.Show();
  EXPECT_EQ(box.screen().WordsDone, 1);
  box.session.PressStart();
  EXPECT_EQ(box.state().Session.CurrentEntry, 4);
}

// The pool is 1, 3, 4, 5, since entry 2 is too long, and entry 4 is already learnt. The walk must
// skip 4 and start over after 5.
TEST(WordBoxPool, WalksThePoolInEitherOrder) {
  Box box;
  box.data.Add("ant");
  box.data.Add("b" + std::string(30, 'x'));
  box.data.Add("cow");
  box.data.Add("dog");
  box.data.Add("eel");
  box.data.Learn(slot::kWordBox, {4});
  box.session.ClickOrder(WalkOrder::Alphabetical);
  box.session.Show();
  std::vector<std::uint16_t> asked;
  for (int i = 0; i < 5; ++i) {
    box.session.PressStart();
    asked.push_back(box.state().Session.CurrentEntry);
  }
  EXPECT_EQ(asked, (std::vector<std::uint16_t>{1, 3, 5, 1, 3}));
  // The last entry asked is 3, which stands second in the pool 1, 3, 4, 5.
  EXPECT_EQ(box.state().Session.WalkPosition, 2);  // a position in the pool, not an entry number

  // Choosing the order again restarts the walk: going on from entry 3 would have given 5, but 1
  // comes.
  box.session.ClickOrder(WalkOrder::Alphabetical);
  box.session.PressStart();
  EXPECT_EQ(box.state().Session.CurrentEntry, 1);

  // The random draw spreads evenly over the open words of the pool.
  std::map<std::uint16_t, int> counts;
  box.session.ClickOrder(WalkOrder::Random);
  for (std::uint64_t seed = 1; seed <= 6000; ++seed) {
    // A fresh seed for each round makes every draw the first one of its generator. The seeds are
    // fixed, so the counts repeat from run to run.
    box.random.Reseed(seed);
    box.session.PressStart();
    ++counts[box.state().Session.CurrentEntry];
  }
  // Exactly three keys means that the learnt entry 4 was never drawn and that each open word was.
  // About 2000 draws per word are expected.
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_LT(ChiSquare({counts[1], counts[3], counts[5]}), 13.8);  // df 2, p = 0.001
}

// ---- Cubes ------------------------------------------------------------------------------

TEST(WordBoxCubes, Geometry) {
  EXPECT_EQ(CubeAt(0), (CubeRect{0, 0, 23, 23}));
  EXPECT_EQ(CubeAt(1), (CubeRect{24, 0, 47, 23}));
  struct Offset {
    char letter;
    int offset;
  };
  for (const Offset o : {Offset{'I', 7}, Offset{'W', 2}, Offset{'J', 5}, Offset{'A', 4},
                         Offset{' ', 4}, Offset{'i', 4}, Offset{'\xC6', 4}}) {
    EXPECT_EQ(CubeLetterOffset(o.letter), o.offset) << o.letter;
  }
  struct Cursor {
    int x;
    std::size_t cubes;
    bool hand;
    int index;
  };
  // The index is x divided by the pitch of 24: 71 gives 2, 72 gives 3 and is past a row of three.
  // Negative x needs its own check, because integer division turns -1 / 24 into 0, which would hit
  // the first cube. The pixel between two cubes, such as 23, belongs to the cube on its left.
  const Cursor cursors[] = {
      {0, 3, true, 0},   {23, 3, true, 0},   {24, 3, true, 1},   {71, 3, true, 2},
      {72, 3, false, -1}, {-1, 3, false, -1}, {-24, 3, false, -1}, {0, 0, false, -1},
      {574, 24, true, 23}, {575, 24, true, 23}, {576, 24, false, -1},
  };
  for (const Cursor& c : cursors) {
    EXPECT_EQ(HandCursorAt(c.x, c.cubes), c.hand) << c.x << " over " << c.cubes;
    EXPECT_EQ(CubeIndexAt(c.x, c.cubes), c.index) << c.x << " over " << c.cubes;
  }
}

TEST(WordBoxCubes, ClicksBesideTheCubesChangeNothing) {
  Box box;
  box.data.Add("lamp");
  box.session.Show();
  // Before PressStart both rows are empty, so even an x inside the first cube's place must do
  // nothing.
  box.session.ClickSourceRow(5);  // no word yet
  box.session.ClickAnswerRow(5);
  EXPECT_TRUE(box.state().ComposedLetters.empty());
  box.session.PressStart();
  const std::string shuffled = box.state().RemainingLetters;
  // With four cubes the row ends at x = 96, so 96 and 106 lie just past it. The answer row is
  // still empty, so the same clicks miss there too.
  for (const int x : {4 * kCubePitch, 4 * kCubePitch + 10, 500, -1, -30}) {
    box.session.ClickSourceRow(x);
    box.session.ClickAnswerRow(x);
    EXPECT_EQ(box.state().RemainingLetters, shuffled) << x;
    EXPECT_TRUE(box.state().ComposedLetters.empty()) << x;
  }
  // A click on the answer row takes that cube back to the end of the upper row.
  box.session.ClickSourceRow(0);
  // The row closes up after the first click, so a second click at the same x takes what was the
  // second cube.
  box.session.ClickSourceRow(0);
  const std::string composed = box.state().ComposedLetters;
  // Two cubes lie in the answer row, at indexes 0 and 1; index 2 is the first free place.
  box.session.ClickAnswerRow(2 * kCubePitch);
  EXPECT_EQ(box.state().ComposedLetters, composed);
  box.session.ClickAnswerRow(0);
  EXPECT_EQ(box.state().ComposedLetters, composed.substr(1));
  // The cube goes behind the letters still waiting, not back to its old place: from a shuffled
  // "PLMA", taking P and L and returning P leaves "MAP".
  EXPECT_EQ(box.state().RemainingLetters, shuffled.substr(2) + composed[0]);
}

TEST(WordBoxCubes, TheWordIsUpperCasedAndSpokenInLowerCase) {
  struct Case {
    const char* word;
    const char* cubes;
    const char* spoken;
  };
  // Upper and lower case follow the Cyrillic code page: \xE4 becomes \xC4 and \xE9 becomes \xC9,
  // each lowered by 0x20. Blanks pass through unchanged.
  const Case cases[] = {
      {"London", "LONDON", "london"},
      {"\xE4\xEE\xEC", "\xC4\xCE\xCC", "\xE4\xEE\xEC"},  // Cyrillic
      {"caf\xE9 au lait", "CAF\xC9 AU LAIT", "caf\xE9 au lait"},
  };
  for (const Case& c : cases) {
    Box box;
    box.data.Add(c.word);
    box.session.Show();
    box.session.PressStart();
    EXPECT_EQ(box.state().Word, c.cubes);
    // The order of the cubes is random, so both strings are sorted and compared as collections of
    // letters.
    std::string sortedCubes = box.state().RemainingLetters, sortedWord = c.cubes;
    std::sort(sortedCubes.begin(), sortedCubes.end());
    std::sort(sortedWord.begin(), sortedWord.end());
    EXPECT_EQ(sortedCubes, sortedWord) << c.word;  // spaces are cubes too
    EXPECT_EQ(box.session.SpokenWord(), c.spoken);
    EXPECT_EQ(box.Compose(c.cubes).AutoRead, c.spoken);
    EXPECT_EQ(box.screen().Status, StatusLine::Ok) << c.word;
  }
}

// Four different letters have 4! = 24 orders, so 24000 shuffles should give about 1000 of each.
// Repeated letters would merge some orders and spoil the count.
TEST(WordBoxCubes, ShuffleIsAUniformPermutation) {
  Box box;
  box.data.Add("abcd");
  box.session.Show();
  box.session.PressStart();
  std::map<std::string, int> counts;
  for (std::uint64_t seed = 1; seed <= 24000; ++seed) {
    box.random.Reseed(seed);
    box.session.ShuffleLetters();
    ++counts[box.state().RemainingLetters];
  }
  // Every order must turn up, otherwise the statistic below would leave out the empty classes.
  ASSERT_EQ(counts.size(), 24u);
  std::vector<int> values;
  for (const auto& [permutation, count] : counts) values.push_back(count);
  EXPECT_LT(ChiSquare(values), 49.7);  // df 23, p = 0.001
}

// ---- Solving and scoring ---------------------------------------------------------------------

TEST(WordBoxSolving, EitherOfTwoEqualLettersMayBeUsed) {
  // "NOON" has each letter twice. Taking the first and then the last matching cube shows that the
  // solution is judged by the spelled text, not by which cube was used.
  for (const bool lastOfEach : {false, true}) {
    Box box;
    box.data.Add("noon");
    box.session.Show();
    box.session.PressStart();
    const Effects effects = box.Compose("NOON", lastOfEach);
    EXPECT_EQ(box.screen().Status, StatusLine::Ok) << lastOfEach;
    EXPECT_EQ(effects.AutoRead, "noon");
    EXPECT_EQ(box.Score(1), 1) << lastOfEach;
    EXPECT_TRUE(box.screen().RightPicture);
  }
}

TEST(WordBoxSolving, AFullRowThatDoesNotSpellTheWordIsNoSolve) {
  Box box;
  box.data.Add("tops");
  box.session.Show();
  box.session.PressStart();
  // "STOP" uses up all the cubes of "TOPS", so an empty upper row alone must not count as solved;
  // the order of the letters decides.
  box.Compose("STOP");
  EXPECT_TRUE(box.state().RemainingLetters.empty());
  EXPECT_NE(box.screen().Status, StatusLine::Ok);
  EXPECT_EQ(box.state().SolvedCount, 0);
  EXPECT_EQ(box.Score(1), 0);
}

TEST(WordBoxSolving, SolvingAgainAfterTakingACubeBackScoresNothing) {
  Box box;
  box.data.Add("ice cream");
  box.session.Show();
  box.session.PressStart();
  EXPECT_TRUE(box.screen().InstructionVisible);
  EXPECT_EQ(box.Compose("ICE CREAM").AutoRead, "ice cream");
  EXPECT_FALSE(box.screen().InstructionVisible);
  EXPECT_EQ(box.state().SolvedCount, 1);
  EXPECT_EQ(box.Score(1), 1);
  // One point gives a column of height 15; a later test sees 47 at three points.
  EXPECT_EQ(box.screen().Progress.Columns[0].Height, 15);

  // "ICE CREAM" has nine cubes, blank included, so index 8 is the M. Putting it back solves the
  // word again and raises SolvedCount, but a word scores once per PressStart.
  box.session.ClickAnswerRow(8 * kCubePitch);
  EXPECT_EQ(box.state().RemainingLetters, "M");
  EXPECT_EQ(box.session.ClickSourceRow(0).AutoRead, "ice cream");
  EXPECT_EQ(box.state().SolvedCount, 2);
  EXPECT_EQ(box.screen().Status, StatusLine::Ok);
  EXPECT_EQ(box.Score(1), 1);

  // The blank is a cube of its own: put last, it spells another text.
  box.session.ClickAnswerRow(3 * kCubePitch);
  EXPECT_EQ(box.state().RemainingLetters, " ");
  EXPECT_TRUE(box.session.ClickSourceRow(0).AutoRead.empty());
  EXPECT_EQ(box.state().ComposedLetters, "ICECREAM ");
  EXPECT_EQ(box.state().SolvedCount, 2);
  // From "ICECREAM " the cube at index 3 is taken six times. The row closes up each time, so C, R,
  // E, A, M and the blank go up in that order and "ICE" stays.
  for (int i = 0; i < 6; ++i) box.session.ClickAnswerRow(3 * kCubePitch);
  EXPECT_EQ(box.state().RemainingLetters, "CREAM ");
  box.Compose(" CREAM");
  EXPECT_EQ(box.state().SolvedCount, 3);
  EXPECT_EQ(box.Score(1), 1);
  // The score is 1 and a word is done only at 3, so three solves of one showing do not add to
  // DoneCount.
  EXPECT_EQ(box.state().DoneCount, 0);
}

TEST(WordBoxSolving, HintForfeitsTheScore) {
  Box box;
  box.data.Add("Milk");
  box.session.Show();
  box.session.ShowHint();  // before any word: shows nothing, costs nothing
  EXPECT_TRUE(box.screen().Hint.empty());
  // The list has one word, so each PressStart in this test asks it again.
  box.session.PressStart();
  box.session.ShowHint();
  EXPECT_EQ(box.screen().Hint, "MILK");
  box.Compose("MILK");
  EXPECT_EQ(box.screen().Status, StatusLine::Ok);
  // After a hint the solve still gives the Ok status, but neither the picture nor the point.
  EXPECT_FALSE(box.screen().RightPicture);
  EXPECT_EQ(box.Score(1), 0);

  box.session.PressStart();  // the next word clears the hint and may score
  EXPECT_TRUE(box.screen().Hint.empty());
  EXPECT_EQ(box.screen().Status, StatusLine::Hidden);
  box.Compose("MILK");
  EXPECT_EQ(box.Score(1), 1);
}

TEST(WordBoxSolving, WordsDoneRiseAtScoreThreeAndTheLastOneCompletes) {
  Box box;
  box.data.Add("ant");
  box.data.Add("bee");
  box.data.Add("cat");
  // The starting scores leave 0, 1 and 2 points missing for entries 1, 2 and 3, so exactly three
  // solves complete the box. The walk skips entry 1 and begins with 2.
  box.data.Learn(slot::kWordBox, {1});
  box.data.SetScore(2, slot::kWordBox, 2);
  box.data.SetScore(3, slot::kWordBox, 1);
  box.session.ClickOrder(WalkOrder::Alphabetical);
  box.session.Show();
  EXPECT_EQ(box.screen().WordsDone, 1);

  box.session.PressStart();
  ASSERT_EQ(box.state().Session.CurrentEntry, 2);
  box.Compose("BEE");
  EXPECT_EQ(box.screen().WordsDone, 2);
  EXPECT_FALSE(box.screen().Complete);

  box.session.PressStart();
  ASSERT_EQ(box.state().Session.CurrentEntry, 3);
  box.Compose("CAT");
  // Going from 1 to 2 is not enough, so the count stays at 2 and the word is asked again.
  EXPECT_EQ(box.Score(3), 2);
  EXPECT_EQ(box.screen().WordsDone, 2);

  // Only entry 3 is still open, so the walk has to return to it.
  box.session.PressStart();
  box.Compose("CAT");
  EXPECT_EQ(box.screen().WordsDone, 3);
  EXPECT_TRUE(box.screen().Complete);
  EXPECT_FALSE(box.screen().StartEnabled);
  // Completion takes the place of the usual praise: the picture that follows a normal solve stays
  // off.
  EXPECT_FALSE(box.screen().RightPicture);
  EXPECT_EQ(box.screen().Progress.Columns[2].Height, 47);

  // Shown again: complete at once, without a beep.
  EXPECT_FALSE(box.session.Show().Beep);
  EXPECT_TRUE(box.screen().Complete);
  EXPECT_EQ(box.screen().WordsDone, 3);
}

TEST(WordBoxSolving, InstructionAccompaniesTheFirstFourWordsOfAShowing) {
  Box box;
  box.data.Add("ox");
  box.data.Add("yak");
  box.session.Show();
  EXPECT_FALSE(box.screen().InstructionVisible);
  // Two words with three points each need six solves. Whichever word is drawn, completion comes
  // with the sixth, so every pass below sees an open word.
  for (int solved = 0; solved < 6; ++solved) {
    box.session.PressStart();
    EXPECT_EQ(box.screen().InstructionVisible, solved < 4) << solved;
    EXPECT_TRUE(box.screen().StartCaptionNext);
    box.Compose(box.state().Word);
    if (box.screen().Complete) break;
  }
  // Show sets the count of solved words back to 0, and the instruction depends on the words solved
  // in one showing.
  box.session.Show();
  EXPECT_EQ(box.state().SolvedCount, 0);
}

}  // namespace
}  // namespace zelto
