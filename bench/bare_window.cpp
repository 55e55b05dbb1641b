// The yardstick for start-up: a bare Qt Widgets window of the main window's
// size that ends as soon as it is first painted, as the program does under
// ZELTO_EXIT_AFTER_FIRST_FRAME.
#include <QApplication>
#include <QPaintEvent>
#include <QWidget>
#include <cstdlib>

namespace {

class Window final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Window window;
  window.resize(650, 326);
  window.show();
  return QApplication::exec();
}
