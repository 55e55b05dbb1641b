// The code page, text files and the safe write.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "core/FileError.h"
#include "core/FileNames.h"
#include "core/SafeWrite.h"
#include "TempDir.h"
#include "core/TextFile.h"
#include "core/Utf8.h"

namespace zelto {
namespace {

using test::TempDir;

// Checks text and file handling at the level of bytes: conversion between UTF-8, UTF-16 and
// Windows-1251, splitting into lines, file names, and writes that replace a file whole or leave it
// alone. File tests work in a temporary folder of their own and look at content, mode and the
// number of entries left behind. Some change state of the whole process, namely the file size
// limit, a signal handler and the umask, and must put it back before other code writes files.
TEST(Cp1251, EveryByteRoundTripsThroughUnicode) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const auto back = cp1251::Encode(cp1251::Decode(all));
  EXPECT_EQ(back.text, all);
  // Byte 0x98 has no character in Windows-1251, yet it too must survive the trip uncounted.
  EXPECT_EQ(back.replaced, 0u);
}

TEST(Cp1251, CharactersWithoutAByteBecomeCountedQuestionMarks) {
  const auto r = cp1251::Encode("a\xE6\x97\xA5\xC3\xA9z\xFF");  // a 日 é z and a stray byte
  EXPECT_EQ(r.text, "a??z?");
  // The count goes by character, not by byte: the three bytes of 日 and the two of é add one each,
  // and so does the stray 0xFF.
  EXPECT_EQ(r.replaced, 3u);
}

// Every pair, written out: the analyzer's reference shares the case table,
// so only this list catches a wrong entry in it.
TEST(Cp1251, CasePairsFollowTheCodePage) {
  // Each pair is {capital, small}. These lie at varying distances; the regular ranges, with the
  // small letter 32 above, are added below.
  std::vector<std::pair<int, int>> pairs = {
      {0xA8, 0xB8} /* Ё */, {0x80, 0x90} /* Ђ */, {0x81, 0x83} /* Ѓ */, {0x8A, 0x9A} /* Љ */,
      {0x8C, 0x9C} /* Њ */, {0x8D, 0x9D} /* Ќ */, {0x8E, 0x9E} /* Ћ */, {0x8F, 0x9F} /* Џ */,
      {0xA1, 0xA2} /* Ў */, {0xA3, 0xBC} /* Ј */, {0xA5, 0xB4} /* Ґ */, {0xAA, 0xBA} /* Є */,
      {0xAF, 0xBF} /* Ї */, {0xB2, 0xB3} /* І */, {0xBD, 0xBE} /* Ѕ */};
  for (int b = 'A'; b <= 'Z'; ++b) pairs.emplace_back(b, b + 32);
  for (int b = 0xC0; b <= 0xDF; ++b) pairs.emplace_back(b, b + 32);
  int lower[256], upper[256];
  // Each byte starts as its own capital and small form, so one in no pair, such as a digit, must
  // come back unchanged.
  for (int b = 0; b < 256; ++b) lower[b] = upper[b] = b;
  for (const auto& [u, l] : pairs) {
    lower[u] = l;
    upper[l] = u;
  }
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(cp1251::ToLower(static_cast<std::uint8_t>(b)), lower[b]) << std::hex << b;
    EXPECT_EQ(cp1251::ToUpper(static_cast<std::uint8_t>(b)), upper[b]) << std::hex << b;
  }
}

TEST(Utf8, RejectsMalformedSequences) {
  // In turn: an overlong form of two bytes, one of three, a surrogate, a value above U+10FFFF, a
  // lead byte cut short and a lone continuation byte.
  for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF5\x80\x80\x80", "\xC3", "\x80"}) {
    EXPECT_FALSE(utf8::IsValid(bad)) << bad;
  }
  EXPECT_TRUE(utf8::IsValid("plain \xD0\x94\xD0\xB0 \xEF\xBF\xBD \xF0\x9F\x98\x80"));
}

// Damage is escaped byte by byte, so C0 AF gives two escapes, and well-formed text around it stays
// readable.
TEST(Utf8, PrintableShowsEveryByteOutsideUtf8AsAnEscape) {
  const struct {
    const char* bytes;
    const char* shown;
  } cases[] = {
      {"/home/\xD0\x94\xD0\xB0", "/home/\xD0\x94\xD0\xB0"},               // well-formed: as it is
      {"/tmp/\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB/Zelto5",                   // Windows-1251
       "/tmp/\\xCF\\xF0\\xEE\\xE3\\xF0\\xE0\\xEC\\xEC\\xFB/Zelto5"},
      {"a\xD0", "a\\xD0"},                                                     // cut short
      {"\xEF\xBF\xBD\xC0\xAF", "\xEF\xBF\xBD\\xC0\\xAF"},                   // a real U+FFFD, an overlong
  };
  for (const auto& c : cases) EXPECT_EQ(utf8::Printable(c.bytes), c.shown) << c.bytes;
}

TEST(TextFile, DecodesUtf8Utf16OrWindows1251LineByLine) {
  using namespace std::string_literals;
  const struct {
    const char* name;
    // A std::string because UTF-16 text holds zero bytes, at which a plain C string would end; the
    // literals that have them carry the s suffix for the same reason.
    std::string bytes;
    std::string text;  // UTF-8
  } cases[] = {
      {"UTF-8, BOM skipped", "\xEF\xBB\xBF\xD0\x94\xD0\xB0", "Да"},
      {"Windows-1251", "\xC4\xE0", "Да"},
      {"a Windows-1251 line added to UTF-8 lines", "\xD0\x94\xD0\xB0 \xE2\x82\xAC\r\n\xC4\xE0\r\nok\n",
       "Да €\r\nДа\r\nok\n"},
      {"UTF-16 little-endian", "\xFF\xFE" "\x14\x04\x30\x04\r\0\n\0" "\x3D\xD8\x00\xDE"s, "Да\r\n\xF0\x9F\x98\x80"},
      {"UTF-16 big-endian", "\xFE\xFF" "\x04\x14\x04\x30\0 "s, "Да "},
      {"UTF-16 unpaired surrogates and a lone last byte", "\xFF\xFE" "\x00\xD8" "a\0" "\x00\xDC" "b"s,
       "\xEF\xBF\xBD" "a" "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In the unpaired case D800, DC00 and the last byte, half a unit, each become one U+FFFD, and
    // the letter between them survives.
    EXPECT_EQ(DecodeText(c.bytes), c.text);
    // Straight into the code page, the same text.
    const auto direct = DecodeToCodePage(c.bytes);
    const auto encoded = cp1251::Encode(c.text);
    EXPECT_EQ(direct.text, encoded.text);
    EXPECT_EQ(direct.replaced, encoded.replaced);
  }
}

TEST(TextFile, SplitsOnEveryKindOfLineEnd) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(SplitLines(""), Lines{});
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb"), (Lines{"a", "b"}));
  // A lone CR ends a line and CR LF counts as one end, so this is "a", an empty line and "b".
  EXPECT_EQ(SplitLines("a\r\r\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(SplitLines("\r\n \r\n"), (Lines{"", " "}));
}

TEST(TextFile, WritesUtf8WithCrLf) {
  TempDir dir;
  WriteTextLines(dir.Data("out.txt"), {"one", "\xD0\x94\xD0\xB0", ""});
  // Each entry gets its own CR LF, the last one too, so the final empty string adds a bare CR LF.
  EXPECT_EQ(dir.ReadFile("Data/out.txt"), "one\r\n\xD0\x94\xD0\xB0\r\n\r\n");
}

TEST(SafeWrite, ReplacesTheFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  WriteFileSafely(dir.Data("f"), "old");
  WriteFileSafely(dir.Data("f"), "new content");
  EXPECT_EQ(dir.ReadFile("Data/f"), "new content");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() + "/Data"), {}), 1);
}

TEST(SafeWrite, AFailureHalfWayLeavesTheOldFileByteIdentical) {
  TempDir dir;
  // The old content fits under the limit of 4096 bytes set below and the new 100000 bytes do not,
  // so the write starts and then fails.
  const std::string old(3000, 'o');
  WriteFileSafely(dir.Data("f"), old);

  // Limit the size of any file this process writes: the write fails after
  // the first kilobytes, as on a full disk.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write fail with an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Lowering just the soft limit lets an ordinary user raise it back afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  try {
    WriteFileSafely(dir.Data("f"), std::string(100000, 'n'));
  } catch (const FileError& e) {
    error = e.what();
  }
  // The limit and the handler belong to the whole process, so both are put back before the checks,
  // whose output may itself go to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_NE(error.find(dir.Data("f")), std::string::npos) << error;
  EXPECT_EQ(dir.ReadFile("Data/f"), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() + "/Data"), {}), 1);
}

// Gives the permission bits with set-user-ID, set-group-ID and sticky, without the file type. It
// follows links; a failed stat is recorded as a test failure and yields 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

std::size_t FilesIn(const std::string& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// A link is written through: the file it names gets the content, the link
// stays a link, whether it is relative, a chain, or names no file yet.
TEST(SafeWrite, WritesThroughSymbolicLinks) {
  TempDir dir;
  dir.WriteFile("Real/words.gls", "old");
  std::filesystem::create_symlink("../Real/words.gls", dir.Data("words.gls"));
  std::filesystem::create_symlink("words.gls", dir.Data("again.gls"));
  std::filesystem::create_symlink(dir.path() + "/Real/later.gls", dir.Data("later.gls"));

  WriteFileSafely(dir.Data("again.gls"), "new");
  WriteFileSafely(dir.Data("later.gls"), "made");
  EXPECT_EQ(dir.ReadFile("Real/words.gls"), "new");
  EXPECT_EQ(dir.ReadFile("Real/later.gls"), "made");
  for (const char* link : {"words.gls", "again.gls", "later.gls"}) {
    // Renaming a new file onto the link's own path would turn the link into a plain file.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Data(link))) << link;
  }
  EXPECT_EQ(FilesIn(dir.path() + "/Real"), 2u);

  // A link to itself never reaches a file, so the write has to give up with an error.
  std::filesystem::create_symlink("loop", dir.Data("loop"));
  EXPECT_THROW(WriteFileSafely(dir.Data("loop"), "x"), FileError);
}

// Here writable tells whether the write should succeed. In the cases below it follows the owner's
// write bit, 0200, so a file with just that bit passes though its mode forbids reading.
struct ModeCase {
  mode_t mode;
  bool writable;
};

// The permission bits say whether the learner may replace a file (checked by
// the bits, as the superuser passes every check); a file that may be replaced
// keeps its mode.
TEST(SafeWrite, RespectsAndKeepsTheFilesMode) {
  const std::vector<ModeCase> cases = {
      {0444, false}, {0000, false}, {0400, false}, {0640, true}, {0600, true}, {0664, true}, {0200, true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = dir.Data("Vocab.ini");
    dir.WriteFile("Data/Vocab.ini", "old");
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    std::string error;
    try {
      WriteFileSafely(path, "new");
    } catch (const FileError& e) {
      error = e.what();
    }
    // The mode is checked before the chmod below changes it; that chmod is needed because an
    // ordinary user could not read back a file of mode 0000 or 0200.
    EXPECT_EQ(ModeOf(path), c.mode) << std::oct << c.mode;
    EXPECT_EQ(FilesIn(dir.path() + "/Data"), 1u) << std::oct << c.mode;
    ::chmod(path.c_str(), 0600);
    if (c.writable) {
      EXPECT_EQ(error, "") << std::oct << c.mode;
      EXPECT_EQ(dir.ReadFile("Data/Vocab.ini"), "new") << std::oct << c.mode;
    } else {
      EXPECT_EQ(error, "Cannot write file " + path + ": Permission denied") << std::oct << c.mode;
      EXPECT_EQ(dir.ReadFile("Data/Vocab.ini"), "old") << std::oct << c.mode;
    }
  }
}

TEST(SafeWrite, NewFileTakesTheUmaskWhichStaysAsItWas) {
  TempDir dir;
  for (const mode_t mask : {mode_t{027}, mode_t{002}}) {
    const mode_t previous = ::umask(mask);
    // Each mask needs a new file of its own, as a file already there would keep its mode.
    const std::string path = dir.Data("new" + std::to_string(mask));
    WriteFileSafely(path, "x");
    // The call returns the mask it replaces, so it restores the old one and shows which was in
    // force after the write.
    const mode_t after = ::umask(previous);
    EXPECT_EQ(after, mask);
    // With mask 027 the mode is 0640, with 002 it is 0664.
    EXPECT_EQ(ModeOf(path), 0666 & ~mask) << std::oct << mask;
  }
}

TEST(SafeWrite, ReportsAMissingFolder) {
  TempDir dir;
  EXPECT_THROW(WriteFileSafely(dir.path() + "/nowhere/f", "x"), FileError);
}

// A save killed before its rename leaves its temporary file; the next start
// removes such files once they are old enough not to be another instance's
// save under way, and nothing else.
TEST(SafeWrite, LeftoverTemporaryFilesAreKnownByNameAndRemovedWhenOld) {
  struct NameCase {
    const char* name;
    bool temporary;
  };
  // A temporary name ends in ".tmp-" and exactly six letters or digits, or in ".tmp-link-" and
  // digits alone; five or seven characters, a hyphen among them or a further extension rule it
  // out.
  const std::vector<NameCase> names = {
      {"Vocab.ini.tmp-Ab12Cd", true},      {"Everyday words.gls.tmp-000000", true},
      {".tmp-zZ9aA1", true},               {"User.bak.tmp-link-4242", true},
      {"Vocab.ini", false},                {"Verbs.gls", false},
      {"Notes.tmp-Ab12C", false},          {"Notes.tmp-Ab12Cde", false},
      {"Notes.tmp-Ab-2Cd", false},         {"User.bak.tmp-link-", false},
      {"User.bak.tmp-link-42x", false},    {"tmp-Ab12Cd", false},
      {"Vocab.ini.tmp-Ab12Cd.gls", false},
  };
  TempDir dir;
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const auto& c : names) {
    EXPECT_EQ(IsTemporaryFileName(c.name), c.temporary) << c.name;
    dir.WriteFile(std::string("Data/") + c.name, "x");
    std::filesystem::last_write_time(dir.Data(c.name), old);
  }
  dir.WriteFile("Data/Words.gls.tmp-Young1", "a save under way");
  // This name and the link's fit the pattern, but neither is a regular file, so both must stay.
  // The folder is aged as well, so that its age is not what keeps it.
  std::filesystem::create_directory(dir.Data("Folder.tmp-Ab12Cd"));
  std::filesystem::create_symlink("Vocab.ini", dir.Data("Link.tmp-Ab12Cd"));
  std::filesystem::last_write_time(dir.Data("Folder.tmp-Ab12Cd"), old);

  EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.path() + "/Data"), 4);
  for (const auto& c : names) EXPECT_EQ(dir.Exists(std::string("Data/") + c.name), !c.temporary) << c.name;
  EXPECT_TRUE(dir.Exists("Data/Words.gls.tmp-Young1"));
  EXPECT_TRUE(dir.Exists("Data/Folder.tmp-Ab12Cd"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Data("Link.tmp-Ab12Cd")));
  // Of any age when told so.
  EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.path() + "/Data", std::chrono::seconds(0)), 1);
  EXPECT_FALSE(dir.Exists("Data/Words.gls.tmp-Young1"));
  // A missing folder counts as nothing to remove and is no error.
  EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.path() + "/Nowhere"), 0);
}

TEST(FileNames, OnlyPlainNamesPass) {
  for (const char* good : {"Verbs", "my list", "a..b", "\xD0\x94\xD0\xB0", "x:y"}) {
    EXPECT_TRUE(IsPlainFileName(good, ".gls")) << good;
  }
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "../x", "line\nbreak", "\x7F", "\xC3"}) {
    EXPECT_FALSE(IsPlainFileName(bad, ".gls")) << bad;
  }
  // With ".gls" these make 255 and 256 bytes, and 255 is the longest name that common Linux file
  // systems take.
  EXPECT_TRUE(IsPlainFileName(std::string(251, 'x'), ".gls"));
  EXPECT_FALSE(IsPlainFileName(std::string(252, 'x'), ".gls"));
}

}  // namespace
}  // namespace zelto
