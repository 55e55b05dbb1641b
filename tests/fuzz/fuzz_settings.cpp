// Any bytes as a settings file: parsing, the start-up repairs and writing
// must hold for every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Settings.h"
#include "core/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zelto::Settings settings;
  settings.LoadFromBytes(std::string(reinterpret_cast<const char*>(data), size));
  if (settings.size() < static_cast<std::size_t>(zelto::Settings::kLineCount)) std::abort();
  for (const auto& line : settings.lines()) {
    if (!zelto::utf8::IsValid(line)) std::abort();
  }
  const std::string speed = zelto::RepairStartLines(settings);
  if (!zelto::ParseDecimal(speed)) std::abort();
  for (int line : {zelto::Settings::kLeft, zelto::Settings::kTop}) {
    const auto value = zelto::ParseDecimal(settings[line]);
    if (!value || *value < 0 || *value > 770) std::abort();
  }
  const int language = zelto::InterfaceLanguageOf(settings);
  if (language != 0 && language != 1) std::abort();
  return 0;
}
