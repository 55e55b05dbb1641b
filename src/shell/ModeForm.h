// A mode window: one of the 650 × 326 frameless windows the main window
// opens modally in its place. It shares the main window's screen position,
// and carries the chrome that leads away from it: back to the main window,
// minimise to the icon bar, and close (which ends the program through the
// main window).
#pragma once

#include <QString>

#include "ui/FramedWindow.h"
#include "context/WindowIds.h"
#include "ui/Widgets.h"

namespace zelto {

class AppContext;

struct ModeSetup {
  QString formName;           // object name of the window
  QString mainCaptionName;    // the "main" button's caption label
  QString mainHint;           // "Back to main window" (or "Back to main")
  RestoreTarget restoreTarget;  // what the icon bar restores
  bool writesPositionOnHide;  // whether hiding the window stores its position
};

class ModeForm : public FramedWindow {
  Q_OBJECT

 public:
  ModeForm(AppContext& context, const ModeSetup& setup);

  QLabel* Label17;         // title
  PictureButton* Image12;  // minimise (pressed Image13)
  PictureButton* Image5;   // close (pressed Image4)
  PictureButton* Image63;  // back to the main window (pressed Image62)

  zelto::RestoreTarget IconTarget() const { return setup_.restoreTarget; }

  // Navigation, as the chrome buttons do it.
  void LeaveToMain();
  void CloseProgram();
  void MinimiseToIconBar();

 protected:
  // Runs once before the window is left, whichever way: the chrome's three
  // buttons or a close from outside (the window manager).
  virtual void BeforeLeaving() {}
  // Runs first when the window is minimised to the icon bar, before
  // BeforeLeaving: a window beside which the vocabulary window stands closes
  // it here, and the icon bar's restore brings both back.
  virtual void BeforeMinimising() {}

  void showEvent(QShowEvent* event) override;
  void FormHide() override;
  void FormClose() override;

  // At show: the shared position and the title.
  void ShowFrame(const QString& title);
  bool Russian() const;
  PictureButton* AddCommandButton(const ButtonNames& names, const QRect& picture, const QString& caption,
                                  const QString& hint = {});

  AppContext& ctx_;

 private:
  // The leaving steps, at most once per showing.
  void Leave();

  ModeSetup setup_;
  bool left_ = false;
};

}  // namespace zelto
