#include "core/Settings.h"

#include <charconv>

#include "core/TextFile.h"

namespace zelto {

namespace {
const std::string kEmpty;

constexpr int kMaxLeft = 770;
constexpr int kMaxTop = 560;
}  // namespace

const std::vector<std::string>& Settings::DefaultLines() {
  static const std::vector<std::string> lines = {
      "0",        // 0 reserved (first-start mark in the delivered file)
      "1",        // 1 main window shown beside the vocabulary window
      "0",        // 2 vocabulary file, "0" for none
      "0",        // 3 reserved
      "DefFont",  // 4 font for language 1
      "DefFont",  // 5 font for language 2
      "0",        // 6 reserved
      "0",        // 7 reserved
      "32",       // 8 window left
      "55",       // 9 window top
      "0",        // 10 reserved
      "0",        // 11 reserved
      " ",        // 12 speech voice, " " for none
      "0",        // 13 reserved
      "0",        // 14 reserved
      "0",        // 15 interface language
      " ",        // 16 word show background colour
      " ",        // 17 word show word colour
      " ",        // 18 word show translation colour
      "180",      // 19 speech speed
      "0",        // 20 reserved
      "0",        // 21 reserved
      "0",        // 22 reserved
      "0",        // 23 reserved
      "0",        // 24 reserved
  };
  return lines;
}

Settings::Settings() : lines_(DefaultLines()) {}

const std::string& Settings::operator[](int n) const {
  if (n < 0 || static_cast<std::size_t>(n) >= lines_.size()) return kEmpty;
  return lines_[static_cast<std::size_t>(n)];
}

bool Settings::IsSingleLine(std::string_view value) {
  return value.find_first_of("\r\n") == std::string_view::npos;
}

bool Settings::Set(int n, std::string value) {
  // A line break would shift every later line when the file is read again.
  if (n < 0 || !IsSingleLine(value)) return false;
  if (static_cast<std::size_t>(n) >= lines_.size()) lines_.resize(static_cast<std::size_t>(n) + 1);
  lines_[static_cast<std::size_t>(n)] = std::move(value);
  return true;
}

void Settings::LoadFromBytes(std::string_view bytes) {
  lines_ = SplitLines(DecodeText(bytes));
  const auto& defaults = DefaultLines();
  for (std::size_t n = lines_.size(); n < defaults.size(); ++n) lines_.push_back(defaults[n]);
}

bool Settings::LoadFromFile(const std::string& path) {
  const auto bytes = ReadFileBytes(path, 1u << 20);
  if (!bytes) return false;
  LoadFromBytes(*bytes);
  return true;
}

void Settings::SaveToFile(const std::string& path) const { WriteTextLines(path, lines_); }

void Settings::WriteDefaultSettings() { lines_ = DefaultLines(); }

void Settings::ClearFirstStartMark() {
  if (IsFirstStart()) Set(0, DefaultLines()[0]);
}

std::optional<int> ParseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string RepairStartLines(Settings& settings) {
  auto speed = ParseDecimal(settings[Settings::kSpeechSpeed]);
  if (!speed) {
    settings.Set(Settings::kSpeechSpeed, "180");
    speed = 180;
  }

  // A position that is not a number counts as 0 and is replaced; then both
  // edges are checked against the screen area the windows were laid out for.
  auto position = [&settings](int line, int maximum) {
    auto value = ParseDecimal(settings[line]);
    if (!value) {
      settings.Set(line, "10");
      value = 0;
    }
    if (*value < 0 || *value > maximum) settings.Set(line, "10");
  };
  position(Settings::kLeft, kMaxLeft);
  position(Settings::kTop, kMaxTop);
  return std::to_string(*speed);
}

int InterfaceLanguageOf(const Settings& settings) {
  return ParseDecimal(settings[Settings::kInterfaceLanguage]) == 1 ? 1 : 0;
}

}  // namespace zelto
