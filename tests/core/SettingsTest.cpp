// The settings lines: loading, padding, start-up repairs and writing.
#include <gtest/gtest.h>

#include <vector>

#include "core/Settings.h"
#include "TempDir.h"
#include "core/TextFile.h"

namespace zelto {
namespace {

using test::TempDir;

// Exercises the numbered settings lines through loading, setting, repairing and saving. A load
// fills a short file up to 25 lines from the defaults and keeps extra ones, while a failed load
// leaves the current lines untouched. Saved files are read back to show that text and line numbers
// survive.
TEST(Settings, MissingFileFailsAndKeepsTheLines) {
  TempDir dir;
  Settings s;
  s.Set(4, "Mine");
  EXPECT_FALSE(s.LoadFromFile(dir.Data("Vocab.ini")));
  EXPECT_EQ(s[4], "Mine");
  s.WriteDefaultSettings();
  EXPECT_EQ(s.lines(), Settings::DefaultLines());
  EXPECT_EQ(s.size(), 25u);
}

TEST(Settings, ShortFileIsPaddedAndExtraLinesAreKept) {
  Settings s;
  s.LoadFromBytes("x\r\n0\r\nC:\\v.voc\r\n");
  EXPECT_EQ(s.size(), 25u);
  EXPECT_EQ(s[2], "C:\\v.voc");
  EXPECT_EQ(s[4], "DefFont");
  EXPECT_EQ(s[12], " ");
  EXPECT_EQ(s[19], "180");

  std::string text;
  // 27 lines are two more than the defaults have; both must survive, and reading past the end, at
  // 30, gives an empty string.
  for (int i = 0; i < 27; ++i) text += "L" + std::to_string(i) + "\r\n";
  s.LoadFromBytes(text);
  EXPECT_EQ(s.size(), 27u);
  EXPECT_EQ(s[26], "L26");
  EXPECT_EQ(s[30], "");
}

TEST(Settings, ReadsWindows1251AndWritesUtf8) {
  TempDir dir;
  dir.WriteFile("Data/Vocab.ini", "0\r\n1\r\n/home/\xC8\xE2\xE0\xED/User.voc\r\n");
  Settings s;
  ASSERT_TRUE(s.LoadFromFile(dir.Data("Vocab.ini")));
  EXPECT_EQ(s[2], "/home/\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD/User.voc");  // Иван
  s.SaveToFile(dir.Data("Vocab.ini"));
  const auto lines = ReadTextLines(dir.Data("Vocab.ini"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, s.lines());
  // The raw bytes are searched because ReadTextLines returns lines without their breaks, so the
  // comparison above cannot show that CR LF was written.
  EXPECT_NE(dir.ReadFile("Data/Vocab.ini").find("User.voc\r\n"), std::string::npos);
}

// A value with a line break is refused where it is set, so the file read
// back at the next start has every line at its number.
TEST(Settings, RefusesValuesWithLineBreaksAndKeepsOneValueALine) {
  TempDir dir;
  Settings s;
  s.Set(Settings::kFont1, "Serif");
  for (const char* value : {"Sans\nBold", "Sans\r\nBold", "Sans\r", "\n"}) {
    EXPECT_FALSE(s.Set(Settings::kFont1, value)) << value;
    EXPECT_FALSE(s.Set(30, value)) << value;
  }
  EXPECT_FALSE(s.Set(-1, "x"));
  EXPECT_TRUE(s.Set(Settings::kFont2, "Mono \t\x01"));
  EXPECT_EQ(s[Settings::kFont1], "Serif");
  EXPECT_EQ(s.size(), 25u);

  const auto before = s.lines();
  s.SaveToFile(dir.Data("Vocab.ini"));
  Settings reread;
  ASSERT_TRUE(reread.LoadFromFile(dir.Data("Vocab.ini")));
  EXPECT_EQ(reread.lines(), before);
}

struct RepairCase {
  int line;
  const char* value;
  const char* expected;
};

TEST(Settings, RepairsPositionAndSpeedAtStart) {
  const std::vector<RepairCase> cases = {
      {8, "abc", "10"}, {8, "800", "10"}, {8, "770", "770"}, {8, "-1", "10"}, {8, "0", "0"},
      {8, "", "10"},    {9, "-5", "10"},  {9, "560", "560"}, {9, "561", "10"}, {9, "12x", "10"},
      {19, "fast", "180"}, {19, "250", "250"}, {19, "99999999999", "180"},
  };
  for (const auto& c : cases) {
    Settings s;
    s.Set(c.line, c.value);
    const std::string speed = RepairStartLines(s);
    EXPECT_EQ(s[c.line], c.expected) << "line " << c.line << " \"" << c.value << "\"";
    if (c.line == 19) {
      EXPECT_EQ(speed, c.expected);
    }
  }
}

TEST(Settings, InterfaceLanguageIsRussianOnlyForOne) {
  const std::vector<std::pair<const char*, int>> cases = {{"1", 1}, {"0", 0}, {"x", 0}, {"2", 0}, {"", 0}};
  for (const auto& [value, expected] : cases) {
    Settings s;
    s.Set(Settings::kInterfaceLanguage, value);
    EXPECT_EQ(InterfaceLanguageOf(s), expected) << value;
  }
}

TEST(Settings, FirstStartMarkIsClearedOnce) {
  Settings s;
  EXPECT_FALSE(s.IsFirstStart());
  s.Set(0, std::string(Settings::kFirstStartMark));
  EXPECT_TRUE(s.IsFirstStart());
  s.ClearFirstStartMark();
  EXPECT_FALSE(s.IsFirstStart());
  EXPECT_EQ(s[0], "0");
}

}  // namespace
}  // namespace zelto
