// How long hints stay on screen. Qt shows a hint for a time that grows with
// the length of its text; once a time is set here, every hint of every
// window of the program stays that long instead, for as long as the owner
// of this object lives (the window that set it, which lives as long as the
// program's run).
#pragma once

#include <QObject>

namespace zelto {

class HintDisplayTime : public QObject {
 public:
  explicit HintDisplayTime(QObject* owner) : QObject(owner) {}

  void Set(int milliseconds);
  // The time set; -1 while Qt's own rule applies.
  int Milliseconds() const { return milliseconds_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int milliseconds_ = -1;
};

}  // namespace zelto
