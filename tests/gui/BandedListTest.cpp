// The catalogue's look: names straight on the panel beneath, the selected
// one white in a band of its own.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QSet>

#include "ui/BandedList.h"
#include "ui/Theme.h"

namespace zelto::test {
namespace {

// The colours found on one row of the image, between x0 and x1.
QSet<QRgb> ColoursOf(const QImage& image, int y0, int y1, int x0, int x1) {
  QSet<QRgb> colours;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) colours.insert(image.pixel(x, y) | 0xff000000);
  }
  return colours;
}

TEST(BandedList, TheSelectedNameIsWhiteOnItsBandAndTheOthersNavyOnThePanel) {
  QListWidget list;
  list.setFrameShape(QFrame::NoFrame);
  list.setFont(theme::InterfaceFont(12));
  list.resize(200, 120);
  MakeBandedList(list);
  list.addItems({"Common phrases", "Everyday words", "Irregular verbs"});
  list.setCurrentRow(1);

  const QColor panel(0xe8, 0xee, 0xfa);
  QImage image(list.size(), QImage::Format_RGB32);
  image.fill(panel);
  list.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

  const int row = list.visualItemRect(list.item(0)).height();
  EXPECT_EQ(row, list.fontMetrics().height() + 2);
  // The selected row: the band from end to end, white letters on it.
  const QSet<QRgb> selected = ColoursOf(image, row, 2 * row, 5, 150);
  EXPECT_TRUE(selected.contains(QColor(0x2b, 0x4f, 0x8f).rgb()));
  EXPECT_TRUE(selected.contains(QColor(Qt::white).rgb()));
  EXPECT_FALSE(selected.contains(panel.rgb()));
  // The others: the panel shows through, the letters are navy.
  for (int other : {0, 2}) {
    const QSet<QRgb> colours = ColoursOf(image, other * row, (other + 1) * row, 0, 150);
    EXPECT_TRUE(colours.contains(panel.rgb())) << other;
    EXPECT_TRUE(colours.contains(QColor(0x00, 0x00, 0x80).rgb())) << other;
    EXPECT_FALSE(colours.contains(QColor(0x2b, 0x4f, 0x8f).rgb())) << other;
  }
  // Below the last name, nothing but the panel.
  EXPECT_EQ(ColoursOf(image, 3 * row + 2, list.height() - 2, 0, 150), QSet<QRgb>{panel.rgb()});
}

}  // namespace
}  // namespace zelto::test
