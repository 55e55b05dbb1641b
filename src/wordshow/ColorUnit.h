// The word show's control panel: a small window that stays on top beside the
// display, with the show's running time and interval, the languages shown,
// the placement, the colours, full screen, sound, START / STOP and the way
// back to the main window. Its controls act on the display's show; Refresh
// shows the show's state in them.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "context/WindowIds.h"
#include "core/wordshow/ShowColours.h"
#include "ui/FramedWindow.h"
#include "ui/Widgets.h"

namespace zelto {

class AppContext;
class TScreenForm;

class TColorForm : public FramedWindow {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Color;

  explicit TColorForm(AppContext& context);

  QComboBox* ComboBox1;  // time (min)
  QComboBox* ComboBox2;  // interval (ms)
  PictureImage* Image2;  // shown for fast intervals
  ClickLabel* Label8;    // language 1 code
  ClickLabel* Label9;    // language 2 code
  ClickLabel* Label5;    // "Centre"
  ClickLabel* Label6;    // "Rand."
  ClickLabel* Label11;   // "Bgnd."
  ClickLabel* Label12;   // "Lang 1"
  ClickLabel* Label14;   // "Lang 2"
  QCheckBox* CheckBox1;  // "Full Screen"
  QCheckBox* CheckBox2;  // "Sound"
  QCheckBox* CheckBox3;  // "Hide"
  PictureButton* Image31;  // START / STOP; its caption is Label16
  PictureButton* Image63;  // "main"
  QLabel* Label17;         // the clock

  QLabel* Label16() const { return Image31->Caption(); }

  // Puts the show's state into the controls.
  void Refresh();

  void Label8Click();
  void Label9Click();
  void Label5Click();
  void Label6Click();
  void PickColour(wordshow::ColourRole role);
  void Image63MouseUp();

 protected:
  void FormShow() override;

 private:
  TScreenForm& Display() const;

  AppContext& ctx_;
};

}  // namespace zelto
