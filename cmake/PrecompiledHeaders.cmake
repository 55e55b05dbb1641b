# Precompiled headers. Qt's widget headers are most of the compile time of a
# window source, and gtest's of a short test source: each group of targets
# below compiles its headers once and every source of the group starts from
# that. A target reusing another's header must have at least the other's
# compile definitions (clang refuses a header made with a macro the user lacks),
# so each group's first target is the one with the fewest.
option(ZELTO_PCH "Precompile the Qt and gtest headers" ON)
if(NOT ZELTO_PCH)
  return()
endif()

set(zelto_pch_std <algorithm> <array> <cstdint> <functional> <memory> <optional>
    <string> <string_view> <vector>)
set(zelto_pch_qt <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDir> <QFileInfo>
    <QGuiApplication> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMouseEvent>
    <QPainter> <QPlainTextEdit> <QPointer> <QPushButton> <QScreen> <QString>
    <QStringList> <QTimer> <QWidget>)

# Applies a header to the first existing target of a group, and reuses it in
# the other existing ones.
function(zelto_share_pch)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "HEADERS;TARGETS")
  set(host "")
  foreach(target IN LISTS arg_TARGETS)
    if(NOT TARGET ${target})
      continue()
    endif()
    if(host)
      target_precompile_headers(${target} REUSE_FROM ${host})
    else()
      set(host ${target})
      target_precompile_headers(${host} PRIVATE ${arg_HEADERS})
    endif()
  endforeach()
endfunction()

# The window libraries (the Qt Multimedia module excepted: it lacks Widgets).
zelto_share_pch(HEADERS ${zelto_pch_std} ${zelto_pch_qt}
  TARGETS zelto_ui zelto_platform zelto_context zelto_shell zelto_editor zelto_exercises
          zelto_speech_windows zelto_wordshow zelto_vocabulary zelto_analyzer zelto_setup
          zelto_app)
# The window and speech tests.
zelto_share_pch(HEADERS ${zelto_pch_std} ${zelto_pch_qt} <gtest/gtest.h>
  TARGETS zelto_gui_test_support window_tests speech_tests desktop_integration_tests)
# The core tests (gtest brings the standard headers they use; naming them
# before it makes gcc 12 warn about string concatenation in one test).
zelto_share_pch(HEADERS <gtest/gtest.h>
  TARGETS core_tests)
