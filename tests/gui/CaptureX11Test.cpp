// Word capture whole on a real X server (the test runs under Xvfb with Qt's
// X11 platform): a double-click in another window's text reaches the capture
// through the library, the window's WM_NAME and the PRIMARY selection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/PromptService.h"
#include "vocabulary/WordCapture.h"

// Xlib's macros last: they clash with names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zelto {
namespace {

class RecordingPrompt final : public PromptService {
 public:
  void Message(const QString& text) override { errors.append(text); }
  bool AskYesNo(const QString&) override { return false; }
  void Error(const QString& text) override { errors.append(text); }
  void Beep() override {}
  QString OpenFileName(const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&) override { return {}; }
  QColor PickColour(const QColor&) override { return {}; }
  QStringList errors;
};

class X11Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    // A busy Xvfb turns a connection away now and then.
    for (int attempt = 0; !display && attempt < 50; ++attempt) {
      if (attempt) QTest::qWait(100);
      display = XOpenDisplay(nullptr);
    }
    ASSERT_NE(display, nullptr);
    vocabulary.setWindowTitle("ZeltoVocabularyForm");
    vocabulary.setGeometry(400, 300, 200, 100);
    vocabulary.show();
    editor.setText("apple, pear");
    editor.setGeometry(40, 40, 300, 40);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vocabulary));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  }
  void TearDown() override {
    capture.Remove();
    if (display) XCloseDisplay(display);
  }

  std::string Property(const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    std::string text;
    XGetWindowProperty(display, vocabulary.winId(), XInternAtom(display, name, False), 0, 256, False,
                       AnyPropertyType, &type, &format, &count, &after, &value);
    if (value) {
      text.assign(reinterpret_cast<const char*>(value), count);
      XFree(value);
    }
    return text;
  }

  // Clicks on the first word of the editor, as a learner's hand would.
  void ClickTheWord(int clicks) {
    const QPoint at = editor.mapToGlobal(QPoint(editor.fontMetrics().horizontalAdvance("ap") + 6,
                                                editor.height() / 2));
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
    for (int i = 0; i < clicks; ++i) {
      XTestFakeButtonEvent(display, 1, True, CurrentTime);
      XTestFakeButtonEvent(display, 1, False, CurrentTime);
    }
    XFlush(display);
  }

  Display* display = nullptr;
  QWidget vocabulary;
  QLineEdit editor;
  RecordingPrompt prompt;
  QStringList captured;
  WordCapture capture{vocabulary, prompt, [this](const QString& text) { captured.append(text); }};
};

TEST_F(X11Capture, TheSelectionComesBeforeTheClipboard) {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setText("from the clipboard", QClipboard::Clipboard);
  clipboard->setText("selected", QClipboard::Selection);
  EXPECT_EQ(WordCapture::PastedText(), "selected");
  clipboard->clear(QClipboard::Selection);
  EXPECT_EQ(WordCapture::PastedText(), "from the clipboard");
}

TEST_F(X11Capture, ADoubleClickInAnotherWindowHandsTheWordOver) {
  capture.Install();
  EXPECT_TRUE(prompt.errors.isEmpty()) << prompt.errors.join(", ").toStdString();
  // Instance and class, the names the library and the window manager go by.
  EXPECT_EQ(Property("WM_CLASS"), std::string("TVocabularyForm\0TVocabularyForm\0", 32));

  ClickTheWord(1);
  QTest::qWait(1200);
  EXPECT_TRUE(captured.isEmpty()) << "a single click captured";

  ClickTheWord(2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !captured.isEmpty(); }, 60000));
  EXPECT_EQ(captured, QStringList{"apple"});
  EXPECT_EQ(Property("WM_NAME"), "ZeltoVocabularyForm");
  EXPECT_EQ(Property("_NET_WM_NAME"), "ZeltoVocabularyForm");

  // Without the hook the same double-click changes nothing.
  capture.Remove();
  captured.clear();
  QTest::qWait(600);
  ClickTheWord(2);
  QTest::qWait(1200);
  EXPECT_TRUE(captured.isEmpty());
  EXPECT_EQ(Property("WM_NAME"), "ZeltoVocabularyForm");
}

TEST_F(X11Capture, ASignalLeftWhileHiddenIsWrittenOverAtTheNextShowing) {
  vocabulary.hide();
  // The library's signal, written behind Qt's back as the window went.
  XStoreName(display, vocabulary.winId(), "CAPTURE");
  XSync(display, False);
  // Qt skips a title equal to the one it set last.
  vocabulary.setWindowTitle("ZeltoVocabularyForm");
  vocabulary.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vocabulary));
  capture.RestoreTitle();  // as the vocabulary window does at every showing
  EXPECT_TRUE(QTest::qWaitFor([&] { return Property("WM_NAME") == "ZeltoVocabularyForm"; }, 3000))
      << Property("WM_NAME");
  EXPECT_EQ(Property("_NET_WM_NAME"), "ZeltoVocabularyForm");
  capture.CaptureTimerTick();
  EXPECT_TRUE(captured.isEmpty());
}

}  // namespace
}  // namespace zelto

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
