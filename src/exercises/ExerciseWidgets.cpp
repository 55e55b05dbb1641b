/*
 * Builds and paints the small displays that report how a session is going. The Build functions
 * place controls at fixed window coordinates and return pointers to those that change; the Show
 * and Set functions later write a session's ready-made values into them. ProgressView and
 * EffectBar keep the last value given and repaint from it, so no score is worked out here.
 */
#include "exercises/ExerciseWidgets.h"

#include <QPainter>

#include "ui/FramedWindow.h"
#include "ui/Theme.h"
#include "ui/Widgets.h"
#include "exercises/ExercisesTexts.h"

namespace zelto {

ProgressView::ProgressView(QWidget* parent, const QString& name, const QPoint& at) : QWidget(parent) {
  setObjectName(name);
  setGeometry(QRect(at, QSize(kProgressWidth, kProgressHeight)));
  // Mouse events pass through to the widget behind, as if the picture were not there.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProgressView::SetPicture(ProgressPicture picture) {
  picture_ = std::move(picture);
  // update() only schedules a paint, so several changes in a row can end in one repaint.
  update();
}

void ProgressView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // An empty picture stays blank: the frame behind it shows through.
  if (picture_.Background) painter.fillRect(rect(), theme::kPurple);
  for (const auto& column : picture_.Columns) {
    // Right is exclusive: a column from 0 to 5 covers pixels 0 to 4. Columns hang down from the
    // top edge, and one without width or height is skipped.
    if (column.Right > column.Left && column.Height > 0) {
      painter.fillRect(QRect(column.Left, 0, column.Right - column.Left, column.Height), theme::kBlack);
    }
  }
}

EffectBar::EffectBar(QWidget* parent, const QString& name, const QPoint& at) : QWidget(parent) {
  setObjectName(name);
  setGeometry(QRect(at, QSize(kEffectBarWidth, kEffectBarHeight)));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EffectBar::SetLimeHeight(int height) {
  limeHeight_ = height;
  update();
}

void EffectBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), theme::kRed);
  // Clamped to the bar's height, while zero and below leave it all red. A height of 12 in a bar of
  // 48 fills rows 36 to 47; 60 fills the whole bar.
  const int lime = std::min(limeHeight_, kEffectBarHeight);
  if (lime > 0) painter.fillRect(QRect(0, kEffectBarHeight - lime, kEffectBarWidth, lime), theme::kLime);
}

CounterBand BuildCounterBand(QWidget* form, FrameBackground* background) {
  background->AddDecoration([](QPainter& p) {
    p.setPen(QColor(0x0a, 0x16, 0x33));
    // A one pixel outline reaches one pixel beyond the rectangle's size, so it runs from (461, 43)
    // to (612, 92) and just encloses the 150 × 48 progress picture at (462, 44).
    p.drawRect(QRect(461, 43, 151, 49));
  });
  auto caption = [form](const QString& name, int y) {
    return MakeLabel(form, name, {}, QRect(272, y, 72, 18), theme::kCaptionColour, theme::InterfaceFont(11));
  };
  auto value = [form](const QString& name, int y) {
    return MakeLabel(form, name, "0", QRect(346, y, 80, 18), theme::kWhite, theme::InterfaceFont(12, true));
  };
  // The captions stay empty until SetCounterCaptions gives them a language; the values start at
  // "0".
  CounterBand band{};
  band.LearntCaption = caption("Label11", 40);
  band.CorrectCaption = caption("Label14", 60);
  band.CompleteCaption = caption("Label16", 80);
  band.Learnt = value("Label12", 40);
  band.Correct = value("Label13", 60);
  band.Complete = value("Label15", 80);
  band.Bar = new EffectBar(form, "Image15", QPoint(432, 44));
  band.Progress = new ProgressView(form, "ProgressImage", QPoint(462, 44));
  return band;
}

void ShowCounterView(const CounterBand& band, const CounterView& view) {
  band.Learnt->setText(QString::number(view.Learnt));
  band.Correct->setText(QString::number(view.Correct));
  band.Complete->setText(QString::fromStdString(view.PercentText));
  band.Bar->SetLimeHeight(view.LimeHeight);
}

void SetCounterCaptions(const CounterBand& band, int interfaceLanguage) {
  band.LearntCaption->setText(Tr(ExerciseText::Learnt, interfaceLanguage));
  band.CorrectCaption->setText(Tr(ExerciseText::Correct, interfaceLanguage));
  band.CompleteCaption->setText(Tr(ExerciseText::Complete, interfaceLanguage));
}

void ShowStatusLine(QLabel* label, StatusLine status) {
  switch (status) {
    case StatusLine::ClickStart:
      label->setText(Fixed(ExerciseText::ClickStart));
      SetLabelColour(label, theme::kNavy);
      break;
    case StatusLine::Ok:
      label->setText(Fixed(ExerciseText::Ok));
      SetLabelColour(label, theme::kGreen);
      break;
    case StatusLine::TryAgain:
      label->setText(Fixed(ExerciseText::TryAgain));
      SetLabelColour(label, theme::kRed);
      break;
    // Both clear the words and leave the colour alone; the difference between them matters to the
    // caller, which hides the label for Hidden.
    case StatusLine::Hidden:
    case StatusLine::Empty:
      label->clear();
      break;
  }
}

QLabel* BuildRecordCount(QWidget* form) {
  MakeLabel(form, "RecordsCaption", Fixed(ExerciseText::Records), QRect(420, 8, 60, 16), theme::kCaptionColour,
            theme::InterfaceFont(11));
  // Right-aligned and ending 4 pixels before the caption, so the number stays next to the word
  // whatever its length.
  return MakeLabel(form, "Label18", {}, QRect(376, 8, 40, 16), theme::kCaptionColour, theme::InterfaceFont(11, true),
                   Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace zelto
