// The icon bar: the small bar at the top right of the screen that a window
// minimises to. Its restore button shows the window named by RestoreTarget
// again.
#pragma once

#include "FramedWindow.h"
#include "Widgets.h"

namespace zelto {

class AppContext;

class TIconForm : public FramedWindow {
  Q_OBJECT

 public:
  explicit TIconForm(AppContext& context);

  // 1 main window, 2 word list editor, 3 multiple choice, 4 flash card,
  // 5 spelling, 6 analyzer, 7 reader, 8 word box.
  int RestoreTarget = 1;

  QWidget* Image2;  // the bar at rest; a press on it drags the bar
  HotSpot* Image3;  // restore

  void Image3MouseDown();
  void Image3MouseUp();

 protected:
  void FormClose() override;

 private:
  AppContext& ctx_;
};

}  // namespace zelto
