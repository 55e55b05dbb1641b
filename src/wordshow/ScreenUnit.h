// The word show's display: a borderless strip at the top left corner of the
// screen, or the whole screen, on which the entries of the active list pass
// by one per tick of the word timer. It keeps the show (the core's WordShow)
// that its control panel steers, runs the two timers and draws what each
// tick asks for into a canvas that keeps its picture, so that a tick repaints
// only the background it fills and the two texts it draws.
#pragma once

#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "context/WindowIds.h"
#include "core/exercises/Random.h"
#include "core/wordshow/WordShow.h"
#include "ui/FramedWindow.h"
#include "ui/Widgets.h"

namespace zelto {

class AppContext;
class TColorForm;

// One of the display's two timers. The display holds them through this
// interface so that tests fire the ticks themselves and a benchmark can
// watch them.
class TickTimer {
 public:
  virtual ~TickTimer() = default;
  // Changing the interval of a running timer starts its wait again; setting
  // the interval it already has changes nothing.
  virtual void SetInterval(int milliseconds) = 0;
  virtual int Interval() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
  // Called at every tick; set by the display.
  std::function<void()> OnTick;
};

// The real timer: a precise Qt timer on the GUI thread, so that short
// intervals are not rounded to the coarse timer's 5 % slack.
class PreciseTickTimer final : public TickTimer {
 public:
  PreciseTickTimer();
  void SetInterval(int milliseconds) override;
  int Interval() const override { return timer_.interval(); }
  void Start() override { timer_.start(); }
  void Stop() override { timer_.stop(); }
  bool IsActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

// The show's colours are kept as 0x00BBGGRR integers (the settings lines'
// form); these convert at the border to Qt.
QColor ToQColor(wordshow::Colour colour);
wordshow::Colour FromQColor(const QColor& colour);

// The display's picture. What is drawn on it stays until drawn over; each
// repaint names the area that changed, and the last one is kept for tests.
class ShowCanvas : public QWidget {
 public:
  explicit ShowCanvas(QWidget* parent);

  QImage& Picture() { return picture_; }
  const QImage& Picture() const { return picture_; }
  // A fresh picture of the given size, all in one colour.
  void Reset(const QSize& size, const QColor& colour);
  // Shows the changed area of the picture.
  void Repaint(const QRegion& changed);
  const QRegion& LastRepaint() const { return lastRepaint_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QRegion lastRepaint_;
};

class TScreenForm : public FramedWindow {
  Q_OBJECT

 public:
  static constexpr WindowId kId = WindowId::Screen;

  explicit TScreenForm(AppContext& context);
  ~TScreenForm() override;

  ClickLabel* Label1;  // "Show": brings the hidden panel back
  QLabel* Label2;      // the clock, in full screen
  QLabel* Label3;      // the measuring label (hidden)
  ShowCanvas* Canvas;

  wordshow::WordShow& Show() { return show_; }
  const wordshow::WordShow& Show() const { return show_; }
  RandomSource& Random() { return random_; }
  TickTimer& WordTimer() { return *wordTimer_; }
  TickTimer& ClockTimer() { return *clockTimer_; }
  // Tests and benchmarks put their own timers in place of the precise ones.
  void UseTimers(std::unique_ptr<TickTimer> word, std::unique_ptr<TickTimer> clock);

  // What the panel's controls do to the show.
  void StartStop();                // Image31
  void ChooseTime(int index);      // ComboBox1
  void ChooseInterval(int index);  // ComboBox2
  void SetFullScreen(bool on);     // CheckBox1
  void SetColour(wordshow::ColourRole role, wordshow::Colour colour);
  void HidePanel();    // CheckBox3
  void Label1Click();  // "Show"

  void WordTimerTick();
  void ClockTimerTick();

  QSize ScreenSize() const;
  // The font a line's texts are drawn in, and a text's width in it as the
  // canvas draws it.
  QFont TextFont(wordshow::TextLine line, int pointSize) const;
  int MeasureText(wordshow::TextLine line, const AnsiString& text, int pointSize) const;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  TColorForm& Panel() const;
  // The strip or the full screen, as the show's mode says: the window's
  // place and size, and the picture painted anew in the window's colour
  // with its frame and background.
  void ApplyFrame();
  void FillBackground();
  void StopTimers();
  // Draws one text on a cell of the background colour; returns its cell.
  QRect DrawShownText(QPainter& painter, const wordshow::ShownText& text, wordshow::TextLine line,
                      const QColor& background);
  wordshow::Size Screen() const;

  AppContext& ctx_;
  SeededRandom random_;
  wordshow::WordShow show_{random_};
  std::unique_ptr<TickTimer> wordTimer_;
  std::unique_ptr<TickTimer> clockTimer_;
};

}  // namespace zelto
