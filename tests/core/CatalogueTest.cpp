// The catalogue of word lists and the lists offered beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "TempDir.h"

namespace zelto {
namespace {

using Rows = std::vector<std::string>;

// Rows go in one at a time through Insert, so a case may give them unsorted: {"Zoo", "apple"}
// already stands as apple, Zoo before the tested Insert, and Mango lands on row 1.
Catalogue Of(const Rows& names) {
  Catalogue c;
  for (const auto& n : names) c.Insert(n);
  return c;
}

TEST(Catalogue, InsertKeepsRowsSortedIgnoringCaseAndDuplicates) {
  const struct {
    const char* what;
    Rows given;
    std::string added;
    Rows expected;
    // What Insert must return: the new row's index, counted from 0, in the list as it stands
    // afterwards. With equal names it is the later one, so a second "Basics" reports 1.
    std::size_t row;
  } cases[] = {
      {"into an empty catalogue", {}, "Verbs", {"Verbs"}, 0},
      {"case is ignored", {"animals", "Verbs"}, "Basics", {"animals", "Basics", "Verbs"}, 1},
      {"lower case first would be wrong", {"Zoo", "apple"}, "Mango", {"apple", "Mango", "Zoo"}, 1},
      {"a duplicate goes after its equals", {"Basics", "Verbs"}, "Basics", {"Basics", "Basics", "Verbs"}, 1},
      {"equal but for case goes after", {"basics"}, "BASICS", {"basics", "BASICS"}, 1},
      {"a prefix sorts first", {"Verbs 2"}, "Verbs", {"Verbs", "Verbs 2"}, 0},
      {"Cyrillic ignoring case", {"\xd0\xb0\xd0\xb1", "\xd0\xb2"}, "\xd0\x91",  // аб, в; Б
       {"\xd0\xb0\xd0\xb1", "\xd0\x91", "\xd0\xb2"}, 1},
      {"Latin before Cyrillic", {"\xd0\x94\xd0\xbe\xd0\xbc"}, "Zoo", {"Zoo", "\xd0\x94\xd0\xbe\xd0\xbc"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Catalogue catalogue = Of(c.given);
    EXPECT_EQ(catalogue.Insert(c.added), c.row);
    EXPECT_EQ(catalogue.Rows(), c.expected);
  }
}

TEST(Catalogue, RemoveTakesOneRowAndIgnoresRowsPastTheEnd) {
  Catalogue catalogue = Of({"a", "b", "b", "c"});
  catalogue.RemoveAt(2);
  EXPECT_EQ(catalogue.Rows(), (Rows{"a", "b", "c"}));
  // Three rows are left, so index 3 is the first one past the end. The call must change nothing
  // and must not throw.
  catalogue.RemoveAt(3);
  EXPECT_EQ(catalogue.Rows(), (Rows{"a", "b", "c"}));
  catalogue.RemoveAt(0);
  EXPECT_EQ(catalogue.Rows(), (Rows{"b", "c"}));
}

TEST(Catalogue, LoadSortsSkipsEmptyLinesAndSaveWritesTheRowsInOrder) {
  test::TempDir dir;
  // The lines are unsorted, mix CR LF with a lone LF and hold an empty line, so one file checks
  // all that Load has to even out.
  dir.WriteFile("Data/Vocab.lst", "Verbs\r\n\r\nbasics\nAnimals\r\n");
  // The file was written under its literal name, so this also holds kFileName to "Vocab.lst".
  auto catalogue = Catalogue::Load(dir.Data(Catalogue::kFileName));
  ASSERT_TRUE(catalogue);
  EXPECT_EQ(catalogue->Rows(), (Rows{"Animals", "basics", "Verbs"}));
  catalogue->Insert("Colours");
  catalogue->Save(dir.Data(Catalogue::kFileName));
  // Save ends every row with CR LF, the last one too, even though "basics" was read with a lone
  // LF.
  EXPECT_EQ(dir.ReadFile("Data/Vocab.lst"), "Animals\r\nbasics\r\nColours\r\nVerbs\r\n");
}

TEST(Catalogue, LoadOfAMissingFileIsEmptyOptional) {
  test::TempDir dir;
  // No value, rather than a catalogue without rows, lets a caller tell a missing file from an
  // empty one.
  EXPECT_FALSE(Catalogue::Load(dir.Data("Vocab.lst")));
}

TEST(Catalogue, SaveIntoAMissingFolderThrowsAndWritesNothing) {
  test::TempDir dir;
  const std::string path = dir.path() + "/no such folder/Vocab.lst";
  EXPECT_THROW(Of({"a"}).Save(path), FileError);
  EXPECT_FALSE(dir.Exists("no such folder/Vocab.lst"));
}

// Insert ignores case when it orders rows, but Contains matches the exact whole name. The offered
// lists below depend on that difference.
TEST(Catalogue, ContainsComparesWithCase) {
  const Catalogue catalogue = Of({"Basics"});
  EXPECT_TRUE(catalogue.Contains("Basics"));
  EXPECT_FALSE(catalogue.Contains("basics"));
  EXPECT_FALSE(catalogue.Contains("Basic"));
}

TEST(Catalogue, AvailableListsAreExactlyTheListFilesTheCatalogueLacks) {
  const Catalogue catalogue = Of({"Basics", "verbs"});
  const Rows files = {
      "Basics.gls",     // in the catalogue
      "Verbs.gls",      // the catalogue has it in another case: offered
      "Extra.gls",      // offered
      ".notes.gls",     // a hidden name is a name
      "Upper.GLS",      // the program opens only ".gls"
      "Vocab.lst",      // not a list
      ".gls",           // no name
      "Tab\there.gls",  // not a file name the program accepts
      "archive.gls.bak",
      "a.gls",
  };
  // The names come without ".gls" and sorted ignoring case, not in the order of the files: "a" is
  // last in the input but precedes "Extra". "Verbs" stays because the catalogue's "verbs" is a
  // different name.
  EXPECT_EQ(AvailableLists(files, catalogue), (Rows{".notes", "a", "Extra", "Verbs"}));
}

}  // namespace
}  // namespace zelto
