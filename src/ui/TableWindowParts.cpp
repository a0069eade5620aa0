/*
 * Places a window by the right edge of the primary screen and builds push buttons that carry a
 * model's caption.
 */
#include "ui/TableWindowParts.h"

#include "core/Controls.h"
#include "ui/GraphicalButton.h"
#include "ui/WindowLayout.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace tabulark {

void placeAtTheRight(QWidget* window, bool bottom) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize frame = window->frameGeometry().size().expandedTo(window->size());
  // QRect::right() is one less than the true edge, hence the + 1: an area 1920 wide from 0 and a
  // frame of 400 give 1520. A frame wider than the area starts at its left edge.
  const int left = std::max(area.left(), area.right() + 1 - frame.width());
  const int top = bottom ? std::max(area.top(), area.bottom() + 1 - frame.height() - 40) : area.top() + 40;
  window->move(left, top);
}

QPushButton* addModelButton(QWidget* parent, const char* name, const ButtonModel& model) {
  auto* button = new GraphicalButton(kTableWindowButton, parent);
  button->setText(model.caption);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(model.caption);
  setGothicFont(button, 12);
  button->setAutoDefault(false);
  button->setMinimumHeight(25);
  return button;
}

}  // namespace tabulark
