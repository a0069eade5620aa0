// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the program is measured against: a Qt Widgets application in the Fusion style
// that shows one empty 1000 × 700 window with a title, and nothing else.
//
//   tabulark_bare_window             the empty window (start-up)
//   tabulark_bare_window --label     with one line of Japanese text in the program's Gothic
//                                    face: the floor of any window with text, which must
//                                    load the font database and one font
//   tabulark_bare_window --actions   the label, whose text changes on every click in the
//                                    window, and a new window of 400 × 300 with a label,
//                                    opened by any key: the floor of a redraw and of a new
//                                    window, from the input event to the pixels

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QWidget>

#include <cstring>
#include <memory>
#include <vector>

namespace {

QLabel* addLabel(QWidget* window) {
  auto* label = new QLabel(QStringLiteral("度数分布表"), window);
  label->setFont(QFont(QStringLiteral("IPAPGothic"), 12));
  label->move(16, 16);
  return label;
}

class ActionWindow : public QWidget {
 public:
  ActionWindow() : label_(addLabel(this)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent*) override {
    ++clicks_;
    label_->setText(QStringLiteral("押した回数: %1").arg(clicks_));
    label_->adjustSize();
  }
  void keyPressEvent(QKeyEvent*) override {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("New window"));
    window->setFixedSize(400, 300);
    addLabel(window.get());
    window->show();
    windows_.push_back(std::move(window));
  }

 private:
  QLabel* label_;
  int clicks_ = 0;
  std::vector<std::unique_ptr<QWidget>> windows_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const bool actions = argc > 1 && std::strcmp(argv[1], "--actions") == 0;
  std::unique_ptr<QWidget> window = actions ? std::make_unique<ActionWindow>() : std::make_unique<QWidget>();
  window->setWindowTitle(QStringLiteral("Bare window"));
  window->setFixedSize(1000, 700);
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0) addLabel(window.get());
  window->show();
  return QApplication::exec();
}
