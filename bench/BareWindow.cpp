// The floor the program's start-up is measured against: a Qt Widgets application in the
// Fusion style that shows one empty 1000 × 700 window with a title, and nothing else.

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(1000, 700);
  window.show();
  return QApplication::exec();
}
