/*
 * Keeps the wording of the welcome window in one table, indexed by the enum's value, and builds
 * the two START messages from it as lists of lines. An empty string in such a list is a blank line
 * between paragraphs.
 */
#include "setup/SetupTexts.h"

#include <iterator>

namespace zelto {

namespace {

// The welcome window speaks English in both interface languages; only the
// messages of START follow the language chosen in it.
constexpr BiText kTexts[] = {
    Single(" Welcome to Zelto"),
    Single("Zelto 5"),
    Single("vocabulary trainer"),
    Single("Your language"),
    Single("English"),
    Single("Russian"),
    Single("Install Fonts"),
    Single("Add to Start Menu"),
    Single("Create Shotcut"),
    Single("START"),
    Single("Cannot open file Readme_en.htm"),
    Single("Cannot open file Readme_ru.htm"),
    Both("You are now ready to install Zelto.", "Вы готовы к установке Zelto."),
    Both("Press OK button and wait a moment.", "Нажмите кнопку \"OK\" и подождите секунду."),
    Both("Zelto is successfully installed on your system !", "Zelto успешно установлена !"),
    Both("The program will be closed now to save settings.",
         "Сейчас программа будет закрыта для сохранения установок."),
    Both("You can start Zelto any time.", "Вы сможете запустить ее в любое время."),
    Single("Thanks for using this software !"),
    Both("Could not write %1: %2", "Не удалось записать %1: %2"),
};
// Catches a missing or surplus row at compile time, but not two rows swapped: their order must
// follow the enum by hand.
static_assert(std::size(kTexts) == static_cast<std::size_t>(SetupText::Count));

}  // namespace

const BiText& TextOf(SetupText id) { return kTexts[static_cast<int>(id)]; }

QStringList ReadyLines(int language) {
  return {QString(), Tr(SetupText::ReadyToInstall, language), QString(), Tr(SetupText::PressOk, language)};
}

QStringList InstalledLines(int language, const DesktopFailures& failures) {
  QStringList lines;
  if (failures.isEmpty()) lines << Tr(SetupText::Installed, language);
  // The two-argument arg fills both places in one pass, so a file name containing "%2" stays as it
  // is. Two failures give 2 lines and the 5 closing ones, 7 in all; none gives 6.
  for (const auto& failure : failures) lines << Tr(SetupText::CouldNotWrite, language).arg(failure.file, failure.reason);
  lines << QString() << Tr(SetupText::WillClose, language) << Tr(SetupText::StartAnyTime, language) << QString()
        << Tr(SetupText::Thanks, language);
  return lines;
}

}  // namespace zelto
