// Helpers for the exercise window tests: running steps inside a mode window
// opened from the main window, and mouse and keyboard input sent straight
// to a control.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace zelto {
class PictureButton;
}

namespace zelto::test {

// Presses the main window's mode button and runs the steps once the mode
// window shows. Whatever the steps leave open is closed, so that a failed
// check never leaves the test waiting in the window's modal loop. A window
// that does not open fails the test.
void InModeWindow(PictureButton* modeButton, QWidget* window, const std::function<void()>& steps);

// A left press and release at a point of a widget, and a move there.
void PressAt(QWidget* widget, const QPoint& at);
void ReleaseAt(QWidget* widget, const QPoint& at);
void ClickAt(QWidget* widget, const QPoint& at);
void MoveTo(QWidget* widget, const QPoint& at);
// A click in the middle of a clickable label.
void ClickLabelOf(QWidget* label);

// Types text into a widget key by key; "\b" is Backspace and "\r" Enter.
void Type(QWidget* widget, const QString& keys);

}  // namespace zelto::test
