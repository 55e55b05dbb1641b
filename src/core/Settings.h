// The settings lines of Data/Vocab.ini, addressed by line number. Every
// window reads and replaces lines in memory; the file is written at shutdown.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto {

class Settings {
 public:
  static constexpr int kLineCount = 25;

  // Line numbers with a meaning; the others are reserved.
  enum Line : int {
    kMainVisible = 1,
    kVocabularyPath = 2,
    kFont1 = 4,
    kFont2 = 5,
    kLeft = 8,
    kTop = 9,
    kVoice = 12,
    kInterfaceLanguage = 15,
    kShowBackground = 16,
    kShowWordColour = 17,
    kShowTranslationColour = 18,
    kSpeechSpeed = 19,
  };

  // Line 0 of the settings file delivered with the program holds this mark
  // until the first start has run; the program then replaces it.
  static constexpr std::string_view kFirstStartMark = "FirstStart";

  Settings();

  // Line n; lines beyond the list read as empty.
  const std::string& operator[](int n) const;
  // Replaces line n, growing the list with empty lines when needed. A value
  // holding a line break (CR or LF) is refused, as is a negative n: false,
  // and the lines stay as they were, so the file keeps one value a line.
  bool Set(int n, std::string value);
  static bool IsSingleLine(std::string_view value);
  std::size_t size() const { return lines_.size(); }
  const std::vector<std::string>& lines() const { return lines_; }

  // Replaces the list with the lines of a settings file (UTF-8 or
  // Windows-1251). A file of fewer than 25 lines gets the defaults of the
  // missing lines. False, leaving the list unchanged, when it cannot be read.
  bool LoadFromFile(const std::string& path);
  // Parses file content; the loader's pure half.
  void LoadFromBytes(std::string_view bytes);
  // Writes every line, safely. Throws FileError.
  void SaveToFile(const std::string& path) const;

  void WriteDefaultSettings();
  static const std::vector<std::string>& DefaultLines();

  bool IsFirstStart() const { return (*this)[0] == kFirstStartMark; }
  void ClearFirstStartMark();

 private:
  std::vector<std::string> lines_;
};

// Whole-string decimal integer: an optional sign followed by digits, within
// the range of a 32-bit integer.
std::optional<int> ParseDecimal(std::string_view text);

// The repairs made when the program starts: lines 8 and 9 (the shared window
// position) to "10" when not a number or out of range, line 19 (speech speed)
// to "180" when not a number. Returns the speech speed as decimal text.
std::string RepairStartLines(Settings& settings);

// 1 when line 15 asks for Russian, 0 (English) for anything else.
int InterfaceLanguageOf(const Settings& settings);

}  // namespace zelto
