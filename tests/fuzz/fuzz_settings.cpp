// Any bytes as a settings file: parsing, the start-up repairs and writing
// must hold for every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Settings.h"
#include "core/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Every load replaces the whole list, so one object serves the whole run.
  static zelto::Settings settings;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  settings.LoadFromBytes(bytes);
  if (settings.size() < static_cast<std::size_t>(zelto::Settings::kLineCount)) std::abort();
  for (const auto& line : settings.lines()) {
    if (!zelto::utf8::IsValid(line) || !zelto::Settings::IsSingleLine(line)) std::abort();
  }
  const std::string speed = zelto::RepairStartLines(settings);
  if (!zelto::ParseDecimal(speed)) std::abort();
  for (int line : {zelto::Settings::kLeft, zelto::Settings::kTop}) {
    const auto value = zelto::ParseDecimal(settings[line]);
    if (!value || *value < 0 || *value > 770) std::abort();
  }
  const int language = zelto::InterfaceLanguageOf(settings);
  if (language != 0 && language != 1) std::abort();
  // The input itself as a value: taken only when it is one line.
  const std::string value(bytes.substr(0, 64));
  if (settings.Set(zelto::Settings::kFont1, value) != zelto::Settings::IsSingleLine(value)) std::abort();
  return 0;
}
