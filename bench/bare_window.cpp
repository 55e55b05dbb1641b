// The yardstick for start-up: a bare Qt Widgets window of the main window's
// size that ends as soon as it is first painted, as the program does under
// ZELTO_EXIT_AFTER_FIRST_FRAME. With --text it also paints one line of text,
// so that the font system's first use (reading the font configuration) is on
// both sides of the comparison.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cstdlib>

namespace {

class Window final : public QWidget {
 public:
  bool withText = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (withText) {
      QPainter painter(this);
      painter.setFont(QFont("DejaVu Sans"));
      painter.drawText(20, 40, "Select a Word List");
    }
    QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Window window;
  window.withText = argc > 1 && QString(argv[1]) == "--text";
  window.resize(650, 326);
  window.show();
  return QApplication::exec();
}
