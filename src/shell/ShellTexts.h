// The texts of the shell's windows, in both interface languages.
#pragma once

#include "ui/Texts.h"

namespace zelto {

enum class ShellText {
  // Main window.
  MainTitle,
  MainTitlePrefix,
  SelectAList,
  ActiveSuffix,
  BrandLine,
  CatalogueName,
  LanguageSwitch,
  LanguageSwitchHint,
  MinimiseHint,
  CloseHint,
  SaveQuestion,
  DeleteQuestion,
  CannotOpenSettings,
  CannotOpenCatalogue,
  ChangeSystemFont,
  FolderNotUtf8,
  FolderUnreadable,
  // The main window's button captions.
  OpenButton,
  NewButton,
  SaveButton,
  DeleteButton,
  VoiceButton,
  FontsButton,
  HelpButton,
  AboutButton,
  WordListButton,
  WordShowButton,
  Training1Button,
  Training2Button,
  WordBoxButton,
  SpellingButton,
  AnalyzerButton,
  ReaderButton,
  VocabularyButton,
  ExitButton,
  // Mode windows.
  MainButton,
  // New word list dialog.
  NewListCaption,
  NewListHeading,
  AvailableListsHeading,
  ListNameLabel,
  SelectLanguagesLabel,
  ForeignLanguageLabel,
  NativeLanguageLabel,
  CreateAddButton,
  CancelButton,
  NotAListName,
  ReplaceListFile,
  // Fonts dialog.
  FontsCaption,
  SelectLanguageLabel,
  FontListLabel,
  FontLabel,
  ForeignSampleLabel,
  NativeSampleLabel,
  SaveSelectionsButton,
  FontSample,
  FontNameRefused,
  // About box, help, message window, icon bar.
  AboutCaption,
  VersionLine,
  AboutTagline,
  AboutSummary,
  OkButton,
  HelpCaption,
  HelpMissing,
  MessageCaption,
  MessageStart1,
  MessageStart2,
  RestoreHint,
  // The catalogue's context menu.
  ProgressMenuItem,
  Count
};

const BiText& TextOf(ShellText id);


}  // namespace zelto
