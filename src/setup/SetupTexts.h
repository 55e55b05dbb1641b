// The texts of the welcome window and of what its START reports, in both
// interface languages.
#pragma once

#include <QStringList>

#include "platform/DesktopIntegration.h"
#include "ui/Texts.h"

namespace zelto {

enum class SetupText {
  WelcomeCaption,
  BannerTitle,
  BannerTagline,
  YourLanguage,
  English,
  Russian,
  InstallFonts,
  AddToStartMenu,
  CreateShortcut,
  StartButton,
  CannotOpenEnglishReadme,
  CannotOpenRussianReadme,
  ReadyToInstall,
  PressOk,
  Installed,
  WillClose,
  StartAnyTime,
  Thanks,
  CouldNotWrite,
  Count
};

const BiText& TextOf(SetupText id);

// The message shown before the desktop steps.
QStringList ReadyLines(int interfaceLanguage);
// The message shown after them: its first line gives way to one line per
// file that could not be written.
QStringList InstalledLines(int interfaceLanguage, const DesktopFailures& failures);

}  // namespace zelto
