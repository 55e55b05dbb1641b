// The icon bar: the small bar at the top right of the screen that a window
// minimises to. Its restore button shows the window named by RestoreTarget
// again.
#pragma once

#include "ui/FramedWindow.h"
#include "ui/Widgets.h"
#include "context/WindowIds.h"

namespace zelto {

class AppContext;

class TIconForm : public FramedWindow {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Icon;

  explicit TIconForm(AppContext& context);

  zelto::RestoreTarget RestoreTarget = zelto::RestoreTarget::Main;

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
