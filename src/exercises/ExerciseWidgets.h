// Pictures the exercise windows share: the progress picture, the effect bar
// of the success rate, and the completion panel.
#pragma once

#include <QLabel>
#include <QWidget>

#include "core/exercises/SessionRules.h"

namespace zelto {

// The 150 × 48 progress picture: a purple background and one black column
// per entry, its height by the entry's score, drawn exactly to the pixel.
class ProgressView : public QWidget {
 public:
  ProgressView(QWidget* parent, const QString& name, const QPoint& at);
  void SetPicture(ProgressPicture picture);
  const ProgressPicture& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ProgressPicture picture_;
};

// The 7 × 48 effect bar: red, with lime rising from the bottom by the
// success rate.
class EffectBar : public QWidget {
 public:
  EffectBar(QWidget* parent, const QString& name, const QPoint& at);
  void SetLimeHeight(int height);
  int LimeHeight() const { return limeHeight_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int limeHeight_ = 0;
};

// The counters of a session in the window's top band: "Learnt", "Correct" and
// "Complete" with their values, the effect bar and the progress picture.
struct CounterBand {
  QLabel* LearntCaption;    // Label11
  QLabel* CorrectCaption;   // Label14
  QLabel* CompleteCaption;  // Label16
  QLabel* Learnt;           // Label12
  QLabel* Correct;          // Label13
  QLabel* Complete;         // Label15
  EffectBar* Bar;           // Image15
  ProgressView* Progress;
};

class FrameBackground;

CounterBand BuildCounterBand(QWidget* form, FrameBackground* background);
void ShowCounterView(const CounterBand& band, const CounterView& view);
void SetCounterCaptions(const CounterBand& band, int interfaceLanguage);
// The status line's words and colour for a session's status (its
// visibility is the caller's).
void ShowStatusLine(QLabel* label, StatusLine status);

// The entry count beside the fixed caption "records" in the title bar.
QLabel* BuildRecordCount(QWidget* form);

}  // namespace zelto
