// The floor the program's start-up is measured against: a Qt Widgets application in the
// Fusion style that shows one empty 1000 × 700 window with a title, and nothing else.
// With --label it also shows one line of Japanese text in the program's Gothic face: the
// floor of any window with text, which must load the font database and one font.

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(1000, 700);
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
    auto* label = new QLabel(QStringLiteral("度数分布表"), &window);
    label->setFont(QFont(QStringLiteral("IPAPGothic"), 12));
    label->move(16, 16);
  }
  window.show();
  return QApplication::exec();
}
