/*
 * Paints a surface's image in a widget and opens a context menu over it by mouse or keyboard. The
 * image is read from the surface at each paint, so after drawing on it the owner calls update().
 * The surface and the menu model are not copied and must outlive the widget; without a menu, the
 * widget takes no focus and leaves menu events to QWidget.
 */
#include "ui/PictureBox.h"

#include "core/Controls.h"
#include "render/ImageSurface.h"
#include "ui/WindowLayout.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace tabulark {

PictureBox::PictureBox(const ImageSurface& surface, const QString& accessibleName, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  setAccessibleName(accessibleName);
  // Qt then no longer clears the background, so paintEvent() must cover the whole widget; its
  // white fill does so where the image is smaller.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setMenu(const PictureMenuModel* menu) {
  menu_ = menu;
  setToolTip(plainToolTip(menu_ != nullptr ? menu_->toolTip : QString()));
  // Reached by Tab only, so that a click on the picture leaves the focus where it was.
  setFocusPolicy(menu_ != nullptr ? Qt::TabFocus : Qt::NoFocus);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.drawImage(QPoint(0, 0), surface_.image());
  if (hasFocus()) {
    // Only while the keyboard is on the picture: a dotted frame just inside its edge.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // A one-pixel pen reaches one pixel past the rectangle's size: in a widget 100 wide the frame
    // runs from 1 to 98, one pixel inside both edges.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_ == nullptr) return QWidget::contextMenuEvent(event);
  // A menu asked for by keyboard has no useful mouse position, so it opens near the top-left
  // corner.
  const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(QPoint(10, 10));
  openMenu(at);
  event->accept();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  if (menu_ != nullptr && event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    openMenu(mapToGlobal(QPoint(10, 10)));
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  // Repaints so that the dotted frame appears now and, in focusOutEvent(), goes away again.
  update();
  QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void PictureBox::openMenu(const QPoint& globalPos) {
  QMenu menu(this);
  menu.setObjectName(objectName() + QStringLiteral("Menu"));
  setGothicFont(&menu, 10.5);
  std::vector<QAction*> actions;
  for (const MenuItemModel& item : menu_->items) {
    QAction* action = menu.addAction(item.caption);
    action->setEnabled(item.enabled);
    actions.push_back(action);
  }
  // Waits until the menu closes and gives null when it is dismissed, in which case no item is
  // clicked. The actions were added in the order of the items, so the index of one fits the other.
  const QAction* chosen = menu.exec(globalPos);
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (actions[i] != chosen) continue;
    menu_->items[i].click();
  }
}

}  // namespace tabulark
